#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "assets/handles/AssetLoadRequest.h"

namespace RQFrame {

/// Where the asset service's requests are until they complete: in the queue, on the background list, or in one of the
/// channels. A request for an asset is found by its names wherever it is, and there is at most one for each.
class LoadScheduler {
 public:
  using Request = std::shared_ptr<AssetLoadRequest>;

  enum class Place { Queue, Background, Channel };

  struct Pending {
    Request Found;
    Place Where = Place::Queue;
  };

  static constexpr size_t kChannels = 64;
  /// The first so many channels take from the background list when the queue gives them nothing.
  static constexpr size_t kBackgroundChannels = 6;

  bool TakesFromQueue = true;

  bool IsEmpty() const;
  /// `Found` is null when there is no such request.
  Pending Find(const std::string& bundle_path, const std::string& asset_name) const;

  /// Appends a request that is not pending to the queue or the background list.
  void Add(Request request, Place place);
  /// Moves a request from the background list to the end of the queue.
  void Promote(const AssetLoadRequest& request);
  /// Empties the queue and the background list.
  void DropWaiting();

  /// Null for an idle channel.
  const Request& InChannel(size_t channel) const { return channels_[channel]; }
  /// Gives an idle channel the next request that it may take, if there is one.
  void Refill(size_t channel);
  void Vacate(size_t channel);

 private:
  using List = std::list<Request>;

  struct Entry : Pending {
    List::iterator Position;  // while it waits
  };

  List queue_;
  List background_;
  std::array<Request, kChannels> channels_;
  std::unordered_map<std::string, Entry> by_names_;
};

}  // namespace RQFrame
