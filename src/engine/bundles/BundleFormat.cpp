#include "engine/bundles/BundleFormat.h"

#include <algorithm>
#include <set>

#include "base/Errors.h"
#include "base/crypto/Crc32.h"

namespace Engine {
namespace {

constexpr std::string_view kSignature = "RQBUNDL1";

void AppendNumber(Bytes& out, size_t number) {
  if (number > UINT32_MAX) throw OverflowError("a file is too large for a bundle");
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(number >> shift));
}

void AppendBytes(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

void AppendText(Bytes& out, std::string_view text) {
  AppendNumber(out, text.size());
  AppendBytes(out, AsBytes(text));
}

/// Takes pieces off the front of untrusted bytes.
class Cursor {
 public:
  explicit Cursor(ByteView bytes) : rest_(bytes) {}

  ByteView Rest() const { return rest_; }

  ByteView Take(size_t size) {
    if (size > rest_.size()) throw FormatError("the bundle is cut short");
    return std::exchange(rest_, rest_.subspan(size)).first(size);
  }

  uint32_t Number() {
    const ByteView bytes = Take(4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
  }

  std::string Text() { return std::string(AsText(Take(Number()))); }

 private:
  ByteView rest_;
};

}  // namespace

BundleContents BundleContents::Of(std::string name, std::vector<ContentFile> files) {
  std::ranges::sort(files, {}, &ContentFile::Path);
  BundleContents contents{.Name = std::move(name)};
  for (ContentFile& file : files) {
    auto assets = file.ListAssets(contents.Name);
    contents.Entries.push_back({std::move(file), std::move(assets)});
  }
  return contents;
}

std::vector<std::string> BundleContents::Dependencies() const {
  std::set<std::string> names;
  for (const BundleEntry& entry : Entries) {
    for (const ContentReference& reference : entry.File.References()) names.insert(reference.Bundle);
  }
  std::erase_if(names, [&](const std::string& name) {
    return name.empty() || name == Name || name == ContentReference::kBuiltIn || name == ContentReference::kEngine;
  });
  return {names.begin(), names.end()};
}

Bytes BundleContents::Write() const {
  Bytes body;
  AppendText(body, Name);
  AppendNumber(body, Entries.size());
  for (const auto& [file, assets] : Entries) {
    AppendText(body, file.Path);
    AppendText(body, file.Options);
    AppendNumber(body, file.Data.size());
    AppendNumber(body, assets.size());
    for (const AssetListing& asset : assets) {
      AppendText(body, asset.Name);
      AppendText(body, asset.ClassName);
    }
  }
  for (const BundleEntry& entry : Entries) AppendBytes(body, entry.File.Data);

  // The check sum stands in front: behind the body it would give every bundle the same CRC.
  Bytes bytes = ToBytes(kSignature);
  AppendNumber(bytes, Crc32(body));
  AppendBytes(bytes, body);
  return bytes;
}

BundleContents BundleContents::Parse(ByteView bytes) {
  if (!AsText(bytes).starts_with(kSignature)) throw FormatError("this is not a bundle");
  Cursor cursor(bytes.subspan(kSignature.size()));
  if (const uint32_t sum = cursor.Number(); sum != Crc32(cursor.Rest())) throw FormatError("the bundle is damaged");

  // No count is trusted with an allocation: a false one runs into the end of the bytes.
  BundleContents contents{.Name = cursor.Text()};
  std::vector<uint32_t> sizes;
  for (uint32_t entries = cursor.Number(); entries > 0; --entries) {
    auto& [file, assets] = contents.Entries.emplace_back();
    file.Path = cursor.Text();
    file.Options = cursor.Text();
    sizes.push_back(cursor.Number());
    for (uint32_t count = cursor.Number(); count > 0; --count) assets.push_back({cursor.Text(), cursor.Text()});
  }
  for (size_t index = 0; index < sizes.size(); ++index) {
    const ByteView data = cursor.Take(sizes[index]);
    contents.Entries[index].File.Data.assign(data.begin(), data.end());
  }
  if (!cursor.Rest().empty()) throw FormatError("bytes follow the end of the bundle");
  return contents;
}

}  // namespace Engine
