// The readers of what the servers send to keep the resources current, and of what a download leaves on the disk.

#include <bzlib.h>

#include <nlohmann/json.hpp>

#include "assets/database/DatabaseReader.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/io/Paths.h"
#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "download/fragments/FlagmentManager.h"
#include "environment/EvnServer.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/files/RQUtil.h"
#include "foundation/zip/ZipFile.h"
#include "foundation/zip/ZipWriter.h"
#include "fuzz/FuzzTarget.h"
#include "net/http/GatewayAnswer.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/game/PatchSamples.h"
#include "support/systems/TestSystem.h"
#include "update/VersionUpdateController.h"
#include "update/VersionUpdateModel.h"
#include "update/install/PatchList.h"
#include "update/patch/PatchFormat.h"

namespace RQFrame {
namespace {

using namespace Testing;

Bytes Copy(ByteView input) { return {input.begin(), input.end()}; }

/// For a reader that says no without throwing.
void RefuseUnless(bool is_accepted) {
  if (!is_accepted) throw FormatError("the reader refused the input");
}

// `lexically_normal` resolves `..` without touching the disk: `/root/a/../../b` becomes `/b` and
// breaks the promise. The slash that ends the prefix keeps out a neighbour such as `/rooted`.
void InsistBelowRoot(const std::string& path) {
  Insist(std::filesystem::path(path).lexically_normal().string().starts_with("/root/"), "paths stay in their folder");
}

// The gateway's answer.

constexpr char kAnswer[] = R"({"code":0,"data":{"version":"1.0.3_7"}})";

const FuzzTarget kGatewayAnswer(
    "gateway_answer", [] { return Seeds{ToBytes(kAnswer), GatewayAnswer::Write(kAnswer)}; },
    [](ByteView body) {
      // A 0 from `SetRemoteVersion` counts as a refusal. The seeds hold the answer both as plain
      // text and as `GatewayAnswer::Write` wraps it.
      RefuseUnless(Build::SetRemoteVersion(EvnServer::VersionIn(GatewayAnswer::Read(Copy(body)))) != 0);
    });

// The version files.

constexpr char kVersionFile[] = "PackageVersionName = 1.0.0\r\nAssemblyVersionName=1.0.0\nBuildMode =\n Release\n";
constexpr char kResourceFile[] = "\uFEFFResourceVersionName = 1.0.1\nBaseVersionName = 1.0.0\u3000";

const FuzzTarget kVersionFiles("version_files", Texts({kVersionFile, kResourceFile}), [](ByteView text) {
  const auto pairs = VersionInfo::ParsePairs(WithoutByteOrderMark(AsText(text)));
  // Values such as `Release` go through the version parser too, so it meets text that was not
  // written as a version.
  for (const auto& [key, value] : pairs) VersionInfo::ParseVersion(value);
  RefuseUnless(!pairs.empty());
});

// The version description, as a client with those two files reads it.

constexpr char kDescription[] = R"({"versionName": "1.0.2", "versionCode": 1000200, "assemblyVersion": "1.0.0",
  "updateUrl": "https://example.com", "verTitle": {"EN": "News"},
  "patchFullAssets": {"downloadUrl": "1.0.2/full.zip", "crc": 4000000000, "size": 9000},
  "patchVersions": {"1.0.1": {"downloadUrl": "1.0.2/from_1.0.1.zip", "crc": -7, "size": 90}}})";

bool InstallVersionFiles() {
  const TestSystem system;
  WriteFiles(ScratchFolder() / "package", {{"version.cfg", kVersionFile}, {"resource.cfg", kResourceFile}});
  return RunToEnd(VersionInfo::Initialize());
}

const FuzzTarget kVersionDescription("version_description", Texts({kDescription}), [](ByteView text) {
  static const bool is_installed = InstallVersionFiles();
  Insist(is_installed, "the version files have been read");
  const auto model = VersionUpdateModel::Instance();
  model->version = std::make_shared<const Json>(ParseJson(AsText(text)));
  // The model is shared by the inputs. Without the reset, an `incConfig` left by an earlier
  // description would make a refused one look accepted.
  model->incConfig.reset();
  New<VersionUpdateController>()->GetUpdateType();
  RefuseUnless(model->incConfig.has_value());
});

// The resource database, as plain text: scrambled, every change of length would change all of it.

constexpr char kDatabase[] =
    "ResourceVersion=1000100\n\nui/shop.quab|305419896|0123456789abcdef0123456789ABCDEF\nShop,120|Coin,64\r\n"
    "Android_v1|7|\n\n";

const FuzzTarget kResourceDatabase("resource_database", Texts({kDatabase, "7\nEntriesCRC=0\n"}), [](ByteView text) {
  Bytes file = Copy(text);
  // `IsSound` judges the scrambled form and the reader takes the plain one, so a copy is scrambled
  // in place and `text` left alone. The verdict is applied last, so that entries are parsed even
  // from a file that fails it.
  RQUtil::EncryptTone(file);
  const bool is_sound = DatabaseReader::IsSound(file);
  BundleDescs entries;
  DatabaseReader(AsText(text)).ReadEntries(entries, DatabaseReader::Dialect::BundleSet);
  RefuseUnless(is_sound);
});

// The resume record.

constexpr int32_t kUrlHash = 77;

std::string RecordPath() { return ScratchFolder() / "download.ccfg"; }

Seeds RecordSeeds() {
  FlagmentManager table(2500, 1000);
  // Leaves one fragment 300 bytes in, so that the seed has a download to resume part way.
  table.getFlagmentAt(1)->addDownloadCount(300);
  table.SerializeToFile(RecordPath(), kUrlHash);
  return {ReadFile(RecordPath())};
}

const FuzzTarget kResumeRecord("resume_record", RecordSeeds, [](ByteView record) {
  // The temporary stream ends with this statement, before the record is read back from the same
  // path. `Create` replaces what the previous input left there.
  FileStream(RecordPath(), FileMode::Create, FileAccess::Write).Write(record);
  FlagmentManager table(0, 0);
  RefuseUnless(table.DeserializeFromFile(RecordPath(), kUrlHash));
  while (const auto flagment = table.fetchNextFlagment()) {
    Insist(flagment->NextOffset() >= 0 && flagment->NextOffset() + flagment->Remaining() <= table.getTotalSize(),
           "a download writes inside its file");
    // Counts the rest of the fragment as downloaded, so that the next fetch moves on and the loop
    // can end. `IsComplete` then has to agree that nothing is left.
    flagment->addDownloadCount(flagment->Remaining());
  }
  Insist(table.IsComplete(), "the fragments make up the file");
});

// An update package, and its list of patches.

Bytes ZipOfLevel(int level) {
  MemoryStream file;
  ZipWriter writer(file, level);
  writer.Add("vivaVived/", {});
  writer.Add("vivaVived/../37/骰子.hone", RandomBytes(200, 1, 4));
  writer.Add("resource.cfg", AsBytes(kResourceFile));
  writer.Finish();
  return file.TakeContents();
}

const FuzzTarget kZip(
    "zip", [] { return Seeds{ZipOfLevel(0), ZipOfLevel(6)}; },
    [](ByteView input) {
      MemoryStream file(Copy(input));
      BinaryPatchUtility::GetComment(file);
      const ZipFile archive(file);
      for (const ZipEntry& entry : archive.Entries()) {
        // A name for which `PathUnder` gives no path is passed over here, but a file's contents
        // are still read, into a sink that drops them.
        if (const auto path = PathUnder("/root/", entry.Name)) InsistBelowRoot(*path);
        if (entry.IsFile()) archive.Read(entry, [](std::span<uint8_t>) {});
      }
    });

const FuzzTarget kPatchList("patch_list", Texts({"a/37/1.hone|0A1B2C3D|FFFFFFFF\r\n\nb\\..\\c/./2.hone|0|1"}),
                            [](ByteView text) {
                              for (const std::string& path :
                                   PatchList::Parse(SplitLines(AsText(text)), "/root/").OldFiles)
                                InsistBelowRoot(path);
                            });

// A patch.

const Bytes& OldFile() {
  static const Bytes file = WithZipEnd(RandomBytes(600, 1), "comment");
  return file;
}

void ApplyPatch(ByteView patch) {
  // Each call gives a new stream over its own copy, so `Apply` can open the patch more than once
  // and read from separate positions.
  const auto open = [&] { return std::make_shared<MemoryStream>(Copy(patch)); };
  for (const bool copy_zip_comment : {false, true}) {
    MemoryStream input(OldFile()), output;
    BinaryPatchUtility::Apply(input, open, output, copy_zip_comment);
  }
}

const FuzzTarget kPatch(
    "patch", [] { return Seeds{PatchBetween(OldFile(), Edited(ByteView(OldFile()).first(500), 5, 2))}; }, ApplyPatch);

// Only a patch's triples, which the fuzzer cannot reach through their compression and its check sums.

/// With the smallest block size: `Bzip2Writer`'s costs megabytes for each input.
Bytes Compressed(ByteView bytes) {
  std::string plain(AsText(bytes));
  // Incompressible input grows under bzip2. Twice the size plus 600 bytes leaves ample room, also
  // for an empty input.
  std::string block(2 * plain.size() + 600, '\0');
  auto size = static_cast<unsigned>(block.size());
  Insist(BZ2_bzBuffToBuffCompress(block.data(), &size, plain.data(), plain.size(), 1, 0, 0) == BZ_OK, "the block fits");
  return ToBytes(block.substr(0, size));
}

Seeds TripleSeeds() {
  MemoryStream triples;
  // A triple is the bytes to add from the diff block, the bytes to copy from the extra block, and
  // the move in the old file. The lengths add up to 400+50+0+0+300+250 = 1000, which is
  // `kNewSize`. The old position runs 400, 100, 200, 500 and stays inside the 600 random bytes of
  // `OldFile`.
  for (const PatchTriple triple : {PatchTriple{400, 50, -300}, {0, 0, 100}, {300, 250, 0}})
    triples.Write(triple.Encode());
  return {triples.TakeContents()};
}

const FuzzTarget kPatchTriples("patch_triples", TripleSeeds, [](ByteView triples) {
  constexpr int64_t kNewSize = 1000;
  // Serves as both the diff and the extra block. 1000 plain bytes suffice for either, since the
  // two together make up `kNewSize`. It does not depend on the input, so it is compressed once.
  static const Bytes filler = Compressed(Bytes(kNewSize, 1));
  const Bytes control = Compressed(triples);
  MemoryStream patch;
  // The header gives the compressed lengths of the first two blocks; the third is whatever
  // follows. The blocks must therefore come in the order control, diff, extra.
  patch.Write(PatchHeader{.ControlLength = std::ssize(control), .DiffLength = std::ssize(filler), .NewSize = kNewSize}
                  .Encode());
  for (const Bytes& block : {control, filler, filler}) patch.Write(block);
  ApplyPatch(patch.Contents());
});

}  // namespace
}  // namespace RQFrame
