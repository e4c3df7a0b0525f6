/*
 * Moves asset requests from two waiting lists into numbered channels. `by_names_` follows those
 * moves for each request that names an asset, so every step that moves a request must change the
 * index along with the list or channel; `Find` reads only the index.
 */
#include "assets/service/LoadScheduler.h"

#include <algorithm>

namespace RQFrame {
namespace {

// The zero character keeps the halves apart: without it "ab" with "c" and "a" with "bc" would
// share a key.
std::string KeyOf(const std::string& bundle_path, const std::string& asset_name) {
  return bundle_path + '\0' + asset_name;
}

std::string KeyOf(const AssetLoadRequest& request) { return KeyOf(request.ResBundlePath, request.AssetName); }

}  // namespace

bool LoadScheduler::IsEmpty() const {
  return queue_.empty() && background_.empty() && std::ranges::all_of(channels_, std::logical_not());
}

LoadScheduler::Pending LoadScheduler::Find(const std::string& bundle_path, const std::string& asset_name) const {
  const auto found = by_names_.find(KeyOf(bundle_path, asset_name));
  return found == by_names_.end() ? Pending() : Pending(found->second);
}

void LoadScheduler::Add(Request request, Place place) {
  List& list = place == Place::Background ? background_ : queue_;
  const auto position = list.insert(list.end(), request);
  // Requests for a bundle alone are never joined.
  if (!request->AssetName.empty()) by_names_[KeyOf(*request)] = {{request, place}, position};
}

void LoadScheduler::Promote(const AssetLoadRequest& request) {
  Entry& entry = by_names_.at(KeyOf(request));
  // Splicing moves the node itself, so the stored position stays valid. The request must still be
  // on the background list.
  queue_.splice(queue_.end(), background_, entry.Position);
  entry.Where = Place::Queue;
}

void LoadScheduler::DropWaiting() {
  // Requests in a channel keep their entries, so `Find` still sees them while they run.
  std::erase_if(by_names_, [](const auto& named) { return named.second.Where != Place::Channel; });
  queue_.clear();
  background_.clear();
}

void LoadScheduler::Refill(size_t channel) {
  const bool from_queue = TakesFromQueue && !queue_.empty();
  // With `TakesFromQueue` false, channels 0 to 5 may still take background work, and 6 to 63 stay
  // idle.
  if (channels_[channel] || (!from_queue && (channel >= kBackgroundChannels || background_.empty()))) return;

  List& list = from_queue ? queue_ : background_;
  channels_[channel] = std::move(list.front());
  list.pop_front();
  if (const auto entry = by_names_.find(KeyOf(*channels_[channel])); entry != by_names_.end()) {
    entry->second.Where = Place::Channel;
  }
}

void LoadScheduler::Vacate(size_t channel) {
  if (const Request request = std::exchange(channels_[channel], nullptr)) by_names_.erase(KeyOf(*request));
}

}  // namespace RQFrame
