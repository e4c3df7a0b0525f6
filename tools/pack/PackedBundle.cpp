/*
 * Turns a bundle's contents into the bytes that a client downloads and the text by which the
 * database describes them. The constructor makes the checks and computes the checksums once; the
 * name and entry methods only format what it stored.
 */
#include "tools/pack/PackedBundle.h"

#include "base/crypto/Crc32.h"
#include "base/crypto/Encodings.h"
#include "base/crypto/Md5.h"
#include "base/io/Paths.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/RQUtil.h"
#include "tools/pack/FileTree.h"
#include "tools/pack/Layout.h"

namespace RQTool {
namespace {

using RQFrame::DefinitionCfg;

// These characters separate the fields, assets and lines of the database, so a name that holds one
// would split its entry.
void CheckFitsDatabase(const std::string& name, const std::string& where) {
  if (name.find_first_of("|,\r\n") != std::string::npos) {
    throw FormatError(where + ": the name \"" + name + "\" holds a \"|\", a \",\" or a line break");
  }
}

std::string AssetLineOf(const BundleContents& contents) {
  std::vector<std::string> listed;
  for (const auto& [file, assets] : contents.Entries) {
    size_t size = file.Data.size();  // counted once, for the main asset
    for (const AssetListing& asset : assets) {
      CheckFitsDatabase(asset.Name, JoinPath(contents.Name, file.Path));
      // A file of 500 bytes with the assets A and B is listed as "A,500|B,0", so the sizes in a
      // line add up to the bundle's data.
      listed.push_back(asset.Name + "," + NumberText(std::exchange(size, 0)));
    }
  }
  return Join(listed, "|");
}

}  // namespace

PackedBundle::PackedBundle(const BundleContents& contents) : Name(contents.Name), AssetLine(AssetLineOf(contents)) {
  CheckFitsDatabase(Name, Name);
  if (Name.ends_with(DefinitionCfg::Ext_HoneFile) || !HashedName().ends_with(DefinitionCfg::Ext_HoneFile)) {
    throw FormatError(Name + ": the client does not take a name with this ending for a bundle's; add \".quab\"");
  }
  // Checksum and hash are taken before the header is put in front, so they differ from those of
  // the whole `File`.
  const Bytes body = contents.Write();
  Crc = Crc32(body);
  Hash = ToLowerHex(Md5(body));
  File.assign(DefinitionCfg::FileHeaderSupport.begin(), DefinitionCfg::FileHeaderSupport.end());
  File.insert(File.end(), body.begin(), body.end());
}

std::string PackedBundle::HashedName() const { return RQFrame::RQUtil::toEncryptNameWithSubName(Name); }

// Relies on the hashed name having a single slash, since the checksum is put in behind it.
std::string PackedBundle::CrcName() const { return Replace(HashedName(), "/", "/" + CrcText(Crc) + "_"); }

std::string PackedBundle::DatabaseEntry(const std::string& name) const {
  return name + "|" + NumberText(Crc) + "|" + Hash + "\n" + AssetLine + "\n";
}

}  // namespace RQTool
