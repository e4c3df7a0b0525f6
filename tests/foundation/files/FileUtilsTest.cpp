/*
 * Checks FileUtils: files stored in a form chosen by their extension, checksums, folder work,
 * binary and serialised values, and zip extraction on the calling thread and in the background.
 * The tests work in a "files" folder inside the scratch folder, and log_ collects what the calls
 * report. Plain helpers such as ReadFile and ReplaceFile go around FileUtils, so stored bytes can
 * be compared with what FileUtils reads back, or be damaged on purpose. FileUtilsInThreadTest adds
 * a running system and waits for callbacks by running frames.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <set>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/FileUtils.h"
#include "foundation/zip/ZipWriter.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class FileUtilsTest : public testing::Test {
 protected:
  FileUtilsTest() { CreateFolder(At("")); }

  static std::string At(std::string_view name) { return Testing::ScratchFolder() / "files" / name; }

  // Builds an archive in memory with the entries in the given order. Finish has to come before
  // TakeContents, since a zip archive ends with its directory.
  static Bytes ZipOf(std::initializer_list<std::pair<const char*, const char*>> entries) {
    MemoryStream stream;
    ZipWriter archive(stream);
    for (const auto& [name, text] : entries) archive.Add(name, AsBytes(text));
    archive.Finish();
    return stream.TakeContents();
  }

  Testing::LogCapture log_;
};

TEST_F(FileUtilsTest, TheShortestEntriesAreZippedAtEveryLevel) {
  for (const int level : {0, 1, 9}) {
    MemoryStream stream;
    ZipWriter archive(stream, level);
    // Each entry is named after its own text, "is", "is1" and "is1234567", so a mixed-up content
    // shows in the comparison below.
    for (const char* text : {"", "1", "1234567"}) archive.Add(Concat("is", text), AsBytes(text));
    archive.Finish();
    const std::string folder = At(Concat("level", level));
    ASSERT_TRUE(FileUtils::ExtractZipFile(stream, folder, "", false));
    for (const char* text : {"", "1", "1234567"}) EXPECT_EQ(ReadFileText(folder + "/is" + text), text);
  }
}

TEST_F(FileUtilsTest, EveryKindReadsBackAndIsStoredInItsOwnForm) {
  const std::string text = "\uFEFFhello, 骰子";
  std::set<Bytes> stored;
  // Extensions are matched by case, so "a.TONE" is stored as plain text while the other three each
  // get their own form. The first name also needs its folder "new" to be made by the write.
  for (const char* name : {"new/a.tone", "a.hone", "a.ione", "a.TONE"}) {
    ASSERT_TRUE(FileUtils::WriteAllText(At(name), text));
    EXPECT_EQ(FileUtils::ReadAllText(At(name)), text);
    stored.insert(ReadFile(At(name)));
  }
  EXPECT_EQ(stored.size(), 4u);
  EXPECT_EQ(ReadFileText(At("a.TONE")), text);
  // A .hone file keeps its text readable: after 72 bytes come the eight characters RQHONE01 and
  // then the text unchanged, its byte order mark included.
  EXPECT_EQ(ReadFileText(At("a.hone")).substr(72), "RQHONE01" + text);
  EXPECT_EQ(FileUtils::ReadAllText(At("missing.tone")), "");
}

TEST_F(FileUtilsTest, WritersScrambleInPlaceUnlessTheDataIsAlreadyStoredForm) {
  Bytes data = ToBytes("some bytes");
  FileUtils::WriteAllData(At("a.tone"), data);
  // The caller's buffer was scrambled by the call and now equals the stored bytes, so it no longer
  // holds the plain text.
  EXPECT_EQ(ReadFile(At("a.tone")), data);
  // The extra name marks the data as already being in .tone form. It is written as it stands; a
  // second scrambling would keep the next line from reading the plain text back.
  FileUtils::WriteAllData(At("b.tone"), data, "123.tone");
  EXPECT_EQ(FileUtils::ReadAllText(At("b.tone")), "some bytes");
  // Writing no data counts as success. The length then reads as -1, whereas a file that was never
  // there gives 0.
  EXPECT_TRUE(FileUtils::WriteAllData(At("b.tone"), std::nullopt));
  EXPECT_EQ(FileUtils::getFileLength(At("b.tone")), -1);
}

TEST_F(FileUtilsTest, TheHoneHeaderIsWrittenOnceAndMustBeThereToRead) {
  // The data consists of the header alone. No second header is put before it, so nothing is left
  // behind the header when the file is read back. The write returns true and still logs a line.
  Bytes data = ToBytes(AsText(DefinitionCfg::FileHeaderSupport));
  EXPECT_TRUE(FileUtils::WriteAllData(At("a.hone"), data));
  EXPECT_THAT(FileUtils::ReadAllData(At("a.hone")), Optional(Bytes()));
  EXPECT_THAT(log_.Lines(), ElementsAre("[WriteDataToFile] error filePath:" + At("a.hone")));
  // Five bytes cannot hold the header, and this is thrown rather than reported as an empty result.
  ReplaceFile(At("a.hone"), "short");
  EXPECT_THROW(FileUtils::ReadAllData(At("a.hone")), IOError);
}

TEST_F(FileUtilsTest, TheCrcIsThatOfThePlainContent) {
  Bytes data = ToBytes("123456789");
  Bytes other = ToBytes("");
  // 0xCBF43926 is the well-known CRC-32 of "123456789". It is compared with the content as the
  // caller sees it, so the same value holds for the write and the read whatever form the flags
  // give the file.
  ASSERT_TRUE(FileUtils::WriteDataToFile(At("a"), data, true, true, true, 0xCBF43926));
  // No bytes have the CRC 0, not 1, so the write is refused before it touches the file: the next
  // read still finds the digits.
  EXPECT_FALSE(FileUtils::WriteDataToFile(At("a"), other, false, false, false, 1));
  EXPECT_EQ(FileUtils::ReadDataFromFile(At("a"), true, true, true, 0xCBF43926), ToBytes("123456789"));
  EXPECT_FALSE(FileUtils::ReadDataFromFile(At("a"), true, true, true, 2));
  EXPECT_THAT(log_.Lines(), ElementsAre("[WriteDataToFile] ERROR verifyCrc failed:1 crc:0",
                                        "[ReadDataFromFile] ERROR verifyCrc failed:2 crc:3421780262"));
}

TEST_F(FileUtilsTest, AFullDiskIsReportedAndLeavesTheOldFile) {
  ASSERT_TRUE(FileUtils::WriteAllBytes(At("a"), AsBytes("old")));
  // Files may grow to 65536 bytes and the data below has 131072, so the write fails part of the
  // way. The hard limit is lowered too, and it lasts for the rest of the process.
  constexpr rlimit kRoom = {1 << 16, 1 << 16};
  // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write returns an error that FileUtils can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &kRoom);

  Bytes large(1 << 17);
  EXPECT_FALSE(FileUtils::WriteAllBytes(At("a"), large));
  EXPECT_FALSE(FileUtils::WriteAllData(At("a"), large));
  EXPECT_EQ(ReadFileText(At("a")), "old");
  // The folder holds nothing but the old file, so the failed writes left no partial file behind.
  EXPECT_THAT(ListFiles(At("")), ElementsAre(At("a")));
  EXPECT_THAT(log_.Lines(), ElementsAre(HasSubstr("Error:Could not write"), HasSubstr(" filePath:" + At("a"))));
}

TEST_F(FileUtilsTest, ReadsLinesInAnyMarkedEncoding) {
  FileUtils::WriteAllLines(At("a"), {"one", "", "骰"}, true, false, false);
  EXPECT_THAT(FileUtils::ReadAllLines(At("a"), true, false, false), Optional(ElementsAre("one", "", "骰")));
  // A missing file is answered in three ways in this test: no value here, an empty list from
  // readStringsFromFile and an exception from FsReadAllLine.
  EXPECT_FALSE(FileUtils::ReadAllLines(At("missing"), true, false, false));

  // FF FE marks little-endian UTF-16, where each character here takes two bytes, low byte first:
  // B0 9A is U+9AB0, the second line.
  ReplaceFile(At("wide"), Bytes{0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0xB0, 0x9A});
  EXPECT_THAT(FileUtils::readStringsFromFile(At("wide")), ElementsAre("a", "骰"));
  EXPECT_THAT(FileUtils::readStringsFromFile(At("missing")), ElementsAre());
  EXPECT_THROW(FileUtils::FsReadAllLine(At("missing")), FileNotFoundError);
}

TEST_F(FileUtilsTest, ReadsJsonByKind) {
  for (const char* name : {"a.tone", "a.ione", "a.json", "a.hone"})
    FileUtils::WriteAllText(At(name), "\uFEFF[\"骰🎲\"]");
  for (const char* name : {"a.tone", "a.ione", "a.json"}) EXPECT_EQ(FileUtils::GetJsonFromFile(At(name)).at(0), "骰🎲");
  // The same text in a .hone file stands behind a header, and GetJsonFromFile does not strip it,
  // so the parse fails.
  EXPECT_THROW(FileUtils::GetJsonFromFile(At("a.hone")), FormatError);
  // A missing .tone file gives null, while a missing .json file throws, so callers have to know
  // the kind.
  EXPECT_TRUE(FileUtils::GetJsonFromFile(At("missing.tone")).is_null());
  EXPECT_THROW(FileUtils::GetJsonFromFile(At("missing.json")), FileNotFoundError);
}

TEST_F(FileUtilsTest, DigestsAFileThatIsLargeEnoughToBeReadInSlices) {
  Bytes data((96 << 20) + 2);
  // The marks are 4099 bytes apart, an odd step, so blocks of a power-of-two size differ from one
  // another and reading them in the wrong order would change the digest.
  for (size_t i = 0; i < data.size(); i += 4099) data[i] = i % 251;
  // The size is two bytes over 96 MiB, and this marks the very end, which a digest of whole slices
  // would miss.
  data.back() = 1;
  FileStream(At("large"), FileMode::Create).Write(data);
  EXPECT_EQ(FileUtils::getCRC(At("large")), Crc32(data));
}

TEST_F(FileUtilsTest, DigestsFilesAndRangesOfThem) {
  Bytes data(70'000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = i % 251;
  ReplaceFile(At("a"), data);
  EXPECT_EQ(FileUtils::getCRC(At("a")), Crc32(data));
  EXPECT_EQ(FileUtils::getCRCString(At("missing")), "00000000");

  const struct {
    // A range is cut at the end of the file: from 5, 70000 - 5 leaves 69995 bytes. A negative
    // offset counts as 0 without shortening the length. An offset at the end, or a length of 0 or
    // less, covers nothing.
    int64_t offset, length, start, covered;
  } cases[] = {{5, 100'000, 5, 69'995}, {-3, 66'000, 0, 66'000}, {70'000, 9, 0, 0}, {5, 0, 0, 0}, {5, -1, 0, 0}};
  for (const auto& [offset, length, start, covered] : cases) {
    // Starting from 1 shows that the result is written even when nothing is covered, since the CRC
    // of no bytes is 0.
    uint32_t crc = 1;
    EXPECT_EQ(FileUtils::TryGetCRC(At("a"), crc, offset, length), covered);
    EXPECT_EQ(crc, Crc32(ByteView(data).subspan(start, covered)));
  }
  ReplaceFile(At("abc"), "abc");
  EXPECT_EQ(FileUtils::getMD5(At("abc")), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(FileUtilsTest, TheRemoveListStaysBelowItsFolder) {
  for (const char* name : {"out/a", "out/sub/b", "out/kept", "out2/c"}) FileUtils::WriteAllText(At(name), "");
  // The length 7 is needed because the text contains a zero character, where a plain literal would
  // end. Of the entries, "a" and "sub\b" are removed in spite of the carriage return and the
  // backslash. Both ways of naming out2/c lead outside the folder and are ignored, and "kept",
  // which follows the line with the zero character, stays.
  ReplaceFile(At("list"), "a\r\n\nmissing\nsub\\b\n../out2/c\n" + At("out2/c") + std::string("\n\0\nkept", 7));
  FileUtils::removeFileList(At("list"), At("out"));
  EXPECT_THAT(ListFiles(At(""), Depth::AllLevels), ElementsAre(At("list"), At("out/kept"), At("out2/c")));
}

TEST_F(FileUtilsTest, FolderOperationsLogTheirFailures) {
  ReplaceFile(At("file"), "new");
  ReplaceFile(At("copy"), "the old content");
  FileUtils::copyFileFromDirectory(At("file"), At("copy"));
  FileUtils::copyFileFromDirectory(At("missing"), At("copy"));
  FileUtils::CreateDirectory(At("file/folder"));
  // The copy replaces the longer old content completely, and the failed copy from a missing file
  // leaves it alone.
  EXPECT_EQ(ReadFileText(At("copy")), "new");
  // One line comes from the missing source and one from the folder that would have to lie inside a
  // plain file.
  EXPECT_EQ(log_.Count("Error:Could not"), 2);
  // The folder still holds files and is removed together with them.
  FileUtils::DeletedDirectory(At(""));
  EXPECT_FALSE(FileUtils::IsExistsDirectory(At("")));
}

TEST_F(FileUtilsTest, FreeSpaceComesFromAndroidOrNotAtAll) {
  const auto expected = static_cast<double>(std::filesystem::space(At("")).available);
  EXPECT_NEAR(static_cast<double>(FileUtils::GetAvailableSpace()), expected, expected / 4) << "others use the disk too";
  Application::SetPlatform(RuntimePlatform::Linux);
  EXPECT_THROW(FileUtils::GetAvailableSpace(), NotSupportedError);
}

TEST_F(FileUtilsTest, BinaryHelpersKeepTheirFormatAndLogFailures) {
  const std::string text(200, 'x');
  const auto writer = FileUtils::CreateBinaryWriter(FileUtils::FileOpen(At("a"), FileMode::Create, FileAccess::Write));
  FileUtils::BwWrite(writer, -2);
  FileUtils::BwWrite(writer, text);
  FileUtils::BinaryWriterClose(writer);
  // The number is stored low byte first, so -2 is FE FF FF FF. The string's length comes in groups
  // of seven bits with the top bit meaning that more follows: 200 is 72 + 128, hence C8 and then
  // 01.
  EXPECT_EQ(ReadFileText(At("a")), "\xFE\xFF\xFF\xFF\xC8\x01" + text);

  const auto reader = FileUtils::CreateBinaryReader(FileUtils::FileOpen(At("a"), FileMode::Open, FileAccess::Read));
  EXPECT_EQ(FileUtils::BrReadInt32(reader), -2);
  EXPECT_EQ(FileUtils::BrReadString(reader), text);
  // Nothing is left to read, and the failure comes back as -1 with a log entry instead of an
  // exception.
  EXPECT_EQ(FileUtils::BrReadInt32(reader), -1);
  EXPECT_FALSE(FileUtils::BrReadString(nullptr));
  // The failed open gives a null stream, which CreateBinaryReader accepts and answers with null,
  // adding the plain log line checked last.
  EXPECT_FALSE(FileUtils::CreateBinaryReader(FileUtils::FileOpen(At("missing"), FileMode::Open, FileAccess::Read)));
  EXPECT_EQ(log_.Count("\nTrack:"), 3);
  EXPECT_EQ(log_.Lines().back(), "FileUtil CreateBinaryReader fStream is null");
}

TEST_F(FileUtilsTest, SerialisedValuesComeBackFromAFile) {
  FileUtils::WriteAllBytes(At("a"), FileUtils::SerializeToBinary(std::vector{1, 2}));
  EXPECT_THAT(FileUtils::DeserializeFilePath<std::vector<int>>(At("a")), ElementsAre(1, 2));
  // The text form has to carry enough digits for 0.1 to come back as exactly the same double.
  EXPECT_EQ(FileUtils::DeserializeWithXml<double>(FileUtils::SerializeToXml(0.1)), 0.1);
  // A missing file is not told apart from bad content: there is nothing to decode, and that is a
  // format error.
  EXPECT_THROW(FileUtils::DeserializeFilePath<int>(At("missing")), FormatError);
  EXPECT_EQ(FileUtils::getFileLength(At("missing")), 0);
}

TEST_F(FileUtilsTest, ExtractsOnlyFilesThatStayInsideAndClosesTheStream) {
  // The backslash separates folders like a slash. The folder entry yields no file, and the names
  // that lead outside or name the folder itself are passed over without making the result false.
  const Bytes zip =
      ZipOf({{"a\\骰.txt", "one"}, {"folder/", ""}, {"../out2/x", "no"}, {"/x", "no"}, {".", ""}, {"b", ""}});
  MemoryStream stream(zip);
  EXPECT_TRUE(FileUtils::ExtractZipFile(stream, At("out")));
  EXPECT_THAT(ListFiles(At(""), Depth::AllLevels), ElementsAre(At("out/a/骰.txt"), At("out/b")));
  EXPECT_EQ(ReadFileText(At("out/a/骰.txt")), "one");
  EXPECT_THROW(stream.ReadByte(), IOError);
  ReplaceFile(At("zip"), zip);
  // The sizes are those of the unpacked contents, 3 + 2 + 2, and include the two "no" entries that
  // extraction passes over.
  EXPECT_EQ(FileUtils::GetExtractedZipSize(At("zip")), 7);
}

TEST_F(FileUtilsTest, ADamagedEntryEndsTheExtractionWithAFailure) {
  Bytes zip = ZipOf({{"first", "kept"}, {"second", "damaged"}, {"third", "never reached"}});
  // The first "second" in the archive is the name in front of that entry's data, so eight bytes
  // on, past the six letters, a bit of the data is flipped.
  zip[AsText(zip).find("second") + 8] ^= 0x10;
  MemoryStream stream(zip);
  EXPECT_FALSE(FileUtils::ExtractZipFile(stream, At("out")));
  // What was extracted before the damage stays, the damaged entry leaves no file, and the third is
  // not tried.
  EXPECT_THAT(ListFiles(At("out")), ElementsAre(At("out/first")));
  EXPECT_EQ(log_.Count("Error:Could not read the zip archive"), 1);

  ReplaceFile(At("empty.zip"), "");
  // An archive that cannot be opened at all throws, unlike the damaged entry above, which returns
  // false.
  EXPECT_THROW(FileUtils::ExtractZipFile(At("empty.zip"), At("out")), IOError);

  // A stream that fails under the library comes back as the library's own error.
  struct FailingAtTheStart : MemoryStream {
    using MemoryStream::MemoryStream;
    size_t Read(std::span<uint8_t> buffer) override {
      // Just the start of the archive fails. Its directory lies at the end and can still be read.
      if (Position() < 30) throw IOError("the disk failed");
      return MemoryStream::Read(buffer);
    }
  };
  FailingAtTheStart failing(ZipOf({{"only", "lost"}}));
  EXPECT_THAT([&] { FileUtils::ExtractZipFile(failing, At("failed")); },
              testing::ThrowsMessage<IOError>(HasSubstr("Input/output error")));
  EXPECT_FALSE(FolderExists(At("failed")));
}

class FileUtilsInThreadTest : public FileUtilsTest {
 protected:
  const Testing::TestSystem system_;

  /// Runs frames until `start` has called back, which must be on this thread.
  template <class Result>
  static Result Await(auto start) {
    std::optional<Result> result;
    start([&result, main = std::this_thread::get_id()](const Result& given) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      result = given;
    });
    // If the callback does not come, this reports it and value() then throws, so no made-up result
    // is returned.
    EXPECT_TRUE(Testing::RunUntil([&result] { return result.has_value(); }));
    return result.value();
  }

  // Gives the code passed to the callback: 0 for success and another value for a failure.
  static int Extract(const char* archive, const char* password) {
    return Await<int>(
        [=](auto done) { FileUtils::ExtractZipFileInThread(At(archive), At("out/in"), password, done, true); });
  }

  static Json Load(const char* name) {
    return Await<Json>([=](auto done) { FileUtils::LoadJsonFromFileAnsyn(At(name), done); });
  }
};

TEST_F(FileUtilsInThreadTest, AnotherToolsProtectedArchiveArrivesIntactAsIoneFiles) {
  Json json;
  // The file grows to tens of thousands of bytes full of multi-byte characters, so some are likely
  // to be split where one read ends and the next begins.
  for (int i = 0; i < 5000; ++i) json.push_back(Concat("骰子🎲", i));
  CreateFolder(At("source"));
  for (const char* name : {"source/a.ione", "source/b.ione", "x"}) ReplaceFile(At(name), json.dump());
  // The entry that leads outside stands between the two good ones, so the extraction must pass
  // over it and carry on.
  ASSERT_EQ(std::system(Concat("cd '", At("source"), "' && zip -q -P secret ../all.zip a.ione ../x b.ione").c_str()),
            0);

  EXPECT_NE(Extract("all.zip", "wrong"), 0);
  EXPECT_EQ(Extract("all.zip", "secret"), 0);
  EXPECT_THAT(ListFiles(At("out"), Depth::AllLevels), ElementsAre(At("out/in/a.ione"), At("out/in/b.ione")));
  // The sources are equal plain text, and equal stored bytes show that the scrambling starts
  // afresh with each entry instead of running on from the last.
  EXPECT_EQ(ReadFile(At("out/in/a.ione")), ReadFile(At("out/in/b.ione")));
  EXPECT_TRUE(Load("out/in/b.ione") == json);
  EXPECT_TRUE(log_.Contains("LoadJsonFromFileAnsyn :" + At("out/in/b.ione") + " cost:"));

  // Half the archive is gone, and with it the directory at its end.
  std::filesystem::resize_file(At("all.zip"), FileLength(At("all.zip")) / 2);
  EXPECT_NE(Extract("all.zip", "secret"), 0);
  EXPECT_NE(Extract("missing.zip", ""), 0);
  // The wrong password, the cut archive and the missing one are logged once each.
  EXPECT_EQ(log_.Count("\nTrack:"), 3);
}

TEST_F(FileUtilsInThreadTest, BrokenJsonIsLoggedAndArrivesAsNull) {
  ReplaceFile(At("a.json"), "{");
  // The callback still comes after a parse error, with null, so a waiting caller is not left
  // hanging.
  EXPECT_TRUE(Load("a.json").is_null());
  EXPECT_TRUE(log_.Contains(" filePath:" + At("a.json")));
}

}  // namespace
}  // namespace RQFrame
