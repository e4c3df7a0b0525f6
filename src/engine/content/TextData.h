#pragma once

#include <string>

#include "base/containers/Bytes.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A file's content as it stands: text or any other bytes.
class TextData : public Asset {
 public:
  TextData() = default;
  explicit TextData(Bytes data) : data_(std::move(data)) {}
  explicit TextData(std::string_view text) : data_(ToBytes(text)) {}

  const Bytes& Data() const { return data_; }
  /// The bytes as UTF-8, without a byte-order mark.
  std::string Text() const;

  int64_t MemorySize() const override { return std::ssize(data_); }

 protected:
  void OnDestroyed() override { data_ = Bytes(); }

 private:
  Bytes data_;
};

}  // namespace Engine
