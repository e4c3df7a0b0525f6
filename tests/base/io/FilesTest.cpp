/*
 * Exercises streams, whole-file functions, replacement of a file by way of a partial one, and path
 * handling. Files go under ScratchFolder(), and the tests that list a folder first make a
 * subfolder of their own, so that leftovers of other tests can't enter the listing. Where an
 * operation must fail, the old content is often read back too.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "base/Errors.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "support/Folders.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::ScratchFolder;

// With "abc" written, seeking 2 past the end puts the position at 5, and writing z there makes the
// length 6 with two zero bytes in the gap. Reading ends at position 6, so a seek by -7 would land
// on -1 and is refused.
void ExpectSeekable(Stream&& stream) {
  stream.Write(AsBytes("abc"));
  stream.Seek(2, SeekOrigin::End);
  stream.WriteByte('z');
  stream.SetPosition(1);
  EXPECT_THAT(stream.ReadToEnd(), ElementsAre('b', 'c', 0, 0, 'z'));
  uint8_t byte[1];
  EXPECT_THROW(stream.ReadExactly(byte), EndOfStreamError);
  EXPECT_THROW(stream.Seek(-7, SeekOrigin::Current), IOError);
  stream.Close();
  EXPECT_THROW(stream.ReadByte(), IOError);
}

TEST(Stream, FilesAndMemoryBehaveAlike) {
  ExpectSeekable(MemoryStream());
  ExpectSeekable(FileStream(ScratchFolder() / "file", FileMode::Create));
}

TEST(Stream, InMemoryRefusesToGrowBeyondWhatItCanHold) {
  MemoryStream stream(Bytes{1, 2});
  // Moving the position this far succeeds by itself; it is the write that has to fail, and the two
  // original bytes must survive both refusals.
  stream.SetPosition(INT64_MAX - 1);
  EXPECT_THROW(stream.WriteByte(3), IOError);
  EXPECT_THROW(stream.SetLength(int64_t{1} << 40), IOError);
  EXPECT_THAT(stream.Contents(), ElementsAre(1, 2));
}

TEST(Files, ReportWhatFails) {
  EXPECT_THROW(ReadFile(ScratchFolder() / "missing"), FileNotFoundError);
  EXPECT_THROW(ReadFile(ScratchFolder()), IOError);
  // On Linux /dev/full can be opened, but writes to it fail for lack of space.
  EXPECT_THROW(FileStream("/dev/full", FileMode::Open).WriteByte(1), IOError);
  ReplaceFile(ScratchFolder() / "a", "a");
  ReplaceFile(ScratchFolder() / "b", "b");
  EXPECT_THROW(MoveFile(ScratchFolder() / "a", ScratchFolder() / "b"), IOError);
  EXPECT_EQ(ReadFileText(ScratchFolder() / "b"), "b");
}

TEST(ReplacingFile, ChangesNothingUntilItIsCommittedAndLeavesNothingBehind) {
  const auto folder = ScratchFolder() / "kept";
  CreateFolder(folder / "folder");
  ReplaceFile(folder / "file", "old content");
  // The temporary dies at the end of this statement without a Commit, which abandons what was
  // written.
  ReplacingFile(folder / "file").Write(AsBytes("abandoned"));
  EXPECT_EQ(ReadFileText(folder / "file"), "old content");

  ReplaceFile(folder / "file", "new");
  EXPECT_THROW(ReplaceFile(folder / "folder", "refused"), IOError);
  EXPECT_EQ(ReadFileText(folder / "file"), "new");
  // Proves that neither the abandoned write nor the refused one left a partial file.
  EXPECT_THAT(ListFiles(folder, Depth::AllLevels), ElementsAre(folder / "file"));
}

TEST(ReplacingFile, ClearsAwayWhatAKilledWriterLeftButNotWhatALiveOneIsWriting) {
  const auto folder = ScratchFolder() / "swept";
  const auto of_a_live_process = folder / ".1-1.partial";
  CreateFolder(folder);
  // The statement runs in a child process. SIGKILL lets no destructor run, so the partial file
  // stays behind for the parent to find.
  EXPECT_DEATH(
      {
        const ReplacingFile file(folder / "file");
        raise(SIGKILL);
      },
      "");
  ASSERT_EQ(ListFiles(folder).size(), 1);
  FileStream(of_a_live_process, FileMode::Create).Close();

  // Stays open while the next line replaces another file in the same folder. If that took its
  // partial file away, Commit would have nothing to put in place.
  ReplacingFile slow(folder / "slow");
  ReplaceFile(folder / "." / "file", "new");
  slow.Commit();
  EXPECT_THAT(ListFiles(folder), ElementsAre(of_a_live_process, folder / "file", folder / "slow"));
}

TEST(Paths, OutsideNamesStayUnderTheirFolder) {
  // A backslash separates too, so this reads a, b, .., ..c: the .. cancels b, while ..c is an
  // ordinary name.
  EXPECT_EQ(PathUnder("/out/", "a\\b/../..c"), "/out/a/..c");
  EXPECT_EQ(PathUnder("/out", "a/.."), "/out");
  // "../out2/x" leads to /out2/x, which a bare comparison with the prefix "/out" would let
  // through.
  for (const char* name : {"..", "../out2/x", "a/../../x", "..\\x", "/etc/x", "\\x", "C:\\x"}) {
    EXPECT_FALSE(PathUnder("/out", name)) << name;
  }
  // The explicit length of 5 keeps the zero byte and what follows it in the name.
  EXPECT_FALSE(PathUnder("/out", std::string_view("..\0/x", 5)));
}

TEST(Paths, ComeApart) {
  EXPECT_THAT((std::array{FolderOf("a/b\\c"), FolderOf("c"), FolderOf("/c")}), ElementsAre("a/b", "", "/"));
  EXPECT_THAT((std::array{StemOf("a/c.tar.gz"), ExtensionOf("c.tar.gz"), ExtensionOf("a.b/c")}),
              ElementsAre("c.tar", ".gz", ""));
}

}  // namespace
}  // namespace Engine
