/*
 * Parses a manifest by cutting views off the front of the text that is left, first line by line
 * and then field by field. The constructor takes the two header lines, which leaves exactly the
 * text that the checksum covers; reading the entries uses that text up. One reader therefore
 * serves for one pass.
 */
#include "assets/database/DatabaseReader.h"

#include <algorithm>

#include "base/crypto/Crc32.h"
#include "base/crypto/Encodings.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

/// Removes the text up to the next `separator`, or all of it, and gives that.
std::string_view TakeField(std::string_view& text, char separator) {
  // Without a separator the field is the whole text, and the minimum keeps the removal within it:
  // "a|b" loses two characters and leaves "b", while "a" loses just one.
  const std::string_view field = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

/// Zero for anything but 32 hexadecimal digits.
Hash128 HashOf(std::string_view digits) {
  Hash128 hash{};
  if (digits.size() == 2 * hash.size() && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos) {
    std::ranges::copy(FromHex(digits), hash.begin());
  }
  return hash;
}

RQResbundleDesc BundleOf(std::string_view line) {
  // Braced initialisers run from left to right, so each call takes the next field of the line. The
  // order here has to match the order in the file.
  return {.Name = std::string(TakeField(line, '|')),
          .CRC = Parse<uint32_t>(TakeField(line, '|')),
          .Hash = HashOf(TakeField(line, '|'))};
}

std::vector<RQAssetDesc> AssetsOf(std::string_view line) {
  std::vector<RQAssetDesc> assets;
  while (!line.empty()) {
    std::string_view entry = TakeField(line, '|');
    // A piece without exactly one comma is passed over, and a size that is no number becomes 0:
    // "a,10|bad|b,x" gives a with 10 and b with 0.
    if (std::ranges::count(entry, ',') != 1) continue;
    const std::string_view name = TakeField(entry, ',');
    assets.push_back({.AssetName = std::string(name), .MemorySize = TryParse<int32_t>(entry).value_or(0)});
  }
  return assets;
}

}  // namespace

std::string DatabaseReader::Unscramble(Bytes file) { return ToValidUtf8(AsText(RQUtil::DecryptTone(file))); }

bool DatabaseReader::IsSound(Bytes file) {
  const std::string text = Unscramble(std::move(file));
  try {
    DatabaseReader reader(text);
    BundleDescs entries;
    // The checksum has to be tested first, since ReadEntries consumes the text that it is computed
    // over.
    return reader.MatchesChecksum() && reader.ReadEntries(entries, Dialect::Database);
  } catch (const Error&) {
    return false;
  }
}

DatabaseReader::DatabaseReader(std::string_view text) : rest_(WithoutByteOrderMark(text)) {
  const std::string_view line = TakeLine();
  const size_t sign = line.find('=');
  // The number may stand alone or behind a key: "12" and "Version=12" both give 12.
  version_ = Parse<int32_t>(sign == line.npos ? line : line.substr(sign + 1));
  second_line_ = TakeLine();
}

// Damage that spares the first fields of a bundle line would otherwise read as a shorter database.
bool DatabaseReader::MatchesChecksum() const {
  // A stated checksum that does not parse gives an empty optional, which equals no CRC, so it
  // counts as a mismatch.
  return !second_line_.starts_with(kChecksumKey) ||
         TryParse<uint32_t>(second_line_.substr(kChecksumKey.size())) == Crc32(AsBytes(rest_));
}

bool DatabaseReader::ReadEntries(BundleDescs& entries, Dialect dialect) {
  entries.clear();
  // A NUL at the start of a line ends the entries just as the end of the text does.
  while (!rest_.empty() && rest_.front() != '\0') {
    const std::string_view line = TakeLine();
    if (line.empty() && dialect == Dialect::Database) continue;

    const auto entry = std::make_shared<RQResbundleDesc>();
    try {
      *entry = BundleOf(line);
    } catch (const Error& error) {
      Log::Exception(error, dialect == Dialect::Database ? Concat("[RQAssetDatabase] CreateDict ReadLine:", line) : "");
      return false;
    }
    // The line after a bundle line is taken as its assets whatever it holds. A bundle without
    // assets still needs an empty line there, or the next bundle would be swallowed as an asset
    // list.
    entry->Assets = AssetsOf(TakeLine());
    if (!entries.try_emplace(entry->Name, entry).second) {
      throw ArgumentError("the resource database lists " + entry->Name + " twice");
    }
  }
  return true;
}

std::string_view DatabaseReader::TakeLine() {
  const auto end = std::ranges::find_if(rest_, [](char letter) { return letter == '\n' || letter == '\r'; });
  const std::string_view line(rest_.begin(), end);
  rest_.remove_prefix(line.size());
  // Removing "\r" and then "\n" makes "\r\n" one line break, while either of them alone also ends
  // a line.
  if (rest_.starts_with('\r')) rest_.remove_prefix(1);
  if (rest_.starts_with('\n')) rest_.remove_prefix(1);
  return line;
}

}  // namespace RQFrame
