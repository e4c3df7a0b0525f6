/*
 * Runs PatchDelegate on real files in a scratch folder and checks result codes, progress calls,
 * log lines and written bytes. The fixture builds parallel lists of old files, patches, output
 * paths and CRC texts, passes them on in `Start`, and gathers what the callbacks report on the
 * main thread. A test fills the lists first, then starts, then usually waits for the end callback
 * before it looks at the results. The last tests turn to the CRC that leaves out an archive's
 * comment, to patching single files and to carrying a comment over.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/game/PatchSamples.h"
#include "support/systems/TestSystem.h"
#include "update/patch/BinaryPatchUtility.h"
#include "update/patch/FilePatch.h"
#include "update/patch/PatchDelegate.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Texts = PatchDelegate::Texts;

// Upper-case hex with eight digits. The delegate compares CRCs as text, so the case matters.
std::string CrcText(const Bytes& bytes) { return NumberText(Crc32(bytes), "X8"); }

std::string Stored(const std::string& name, const Bytes& bytes) {
  ReplaceFile(ScratchFolder() / name, bytes);
  return ScratchFolder() / name;
}

class PatchDelegateTest : public testing::Test {
 protected:
  // One index ties the lists together: entry i of each belongs to file i, and i also seeds its
  // data. The output path is only named here, so a test can tell whether patching created the
  // file. `new_crcs_` must hold a list at this point.
  void AddFiles(int count) {
    for (int index = 0; index < count; ++index) {
      const std::string name = std::to_string(index);
      const Bytes old_data = RandomBytes(2001, index);
      const Bytes& new_data = expected_.emplace_back(Edited(old_data, 4, index));
      old_files_.push_back(Stored(name, old_data));
      patches_.push_back(Stored(name + "_b", PatchBetween(old_data, new_data)));
      new_files_.push_back(old_files_.back() + "_n");
      old_crcs_.push_back(CrcText(old_data));
      new_crcs_->push_back(CrcText(new_data));
    }
  }

  void Start() {
    const auto on_result = [this](int32_t code) {
      // A result after the end callback fails the test, so a second `Start` needs `has_ended_` set
      // back to false first.
      EXPECT_TRUE(RQApplication::IsMainThread() && !has_ended_);
      codes_.push_back(code);
    };
    const auto on_progress = [this] {
      EXPECT_TRUE(RQApplication::IsMainThread());
      ++progress_calls_;
    };
    PatchDelegate::delegate_PatchFiles(old_files_, new_files_, patches_, old_crcs_, new_crcs_, on_result, on_progress,
                                       false, [this] { has_ended_ = true; });
  }

  const std::vector<int32_t>& CodesAtTheEnd() {
    EXPECT_TRUE(RunUntil([&] { return has_ended_; }));
    return codes_;
  }

  /// Turns a patch into a pipe: the worker that opens it waits there until `Release`, and then fails.
  void Hold(int index) const {
    // mkfifo fails on a path that exists, so the regular file has to go first.
    DeleteFile(patches_[index]);
    ASSERT_EQ(mkfifo(patches_[index].c_str(), 0600), 0);
  }

  // Opening for writing blocks until the worker has opened its end, and closing without a byte
  // leaves it an empty patch. For a patch that no worker opens, this would hang the main thread.
  void Release(int index) const { close(open(patches_[index].c_str(), O_WRONLY)); }

  const TestSystem system_;
  LogCapture log_;
  Texts old_files_, new_files_, patches_, old_crcs_;
  // Optional because a missing list and an empty one are different input: the first is answered
  // with code 1, the second is valid.
  std::optional<Texts> new_crcs_ = Texts();
  std::vector<Bytes> expected_;
  std::vector<int32_t> codes_;
  int progress_calls_ = 0;
  bool has_ended_ = false;
};

TEST_F(PatchDelegateTest, PatchesEveryFileAndReportsOnce) {
  AddFiles(12);
  Start();
  EXPECT_THAT(CodesAtTheEnd(), ElementsAre(0));
  for (size_t index = 0; index < expected_.size(); ++index) EXPECT_EQ(ReadFile(new_files_[index]), expected_[index]);
  // One call for each of the twelve files and five more, as many as the workers that log their
  // progress even when the lists are empty.
  EXPECT_EQ(progress_calls_, 12 + 5);
  EXPECT_EQ(log_.Count("[delegate_PatchFiles]End progress:12/12 Error:False"), 1);
}

TEST_F(PatchDelegateTest, EmptyListsSucceed) {
  Start();
  EXPECT_THAT(CodesAtTheEnd(), ElementsAre(0));
  EXPECT_EQ(log_.Count("PatchAction progress:0/0"), 5);
}

TEST_F(PatchDelegateTest, FaultyListsAreReportedInsideTheCall) {
  AddFiles(3);
  new_crcs_->pop_back();
  Start();
  // The end callback has already run when `Start` returns, with no frame in between. Setting the
  // flag back lets the second run report its code.
  EXPECT_TRUE(std::exchange(has_ended_, false));
  new_crcs_.reset();
  Start();
  EXPECT_THAT(codes_, ElementsAre(2, 1));
  EXPECT_FALSE(log_.Contains("PatchAction"));
}

TEST_F(PatchDelegateTest, AnOldCrcInLowerCaseLeavesTheFileUnpatched) {
  AddFiles(1);
  const std::string crc = std::exchange(old_crcs_[0], ToLowerAscii(old_crcs_[0]));
  // A CRC made of digits alone is the same in both cases, and the test would then prove nothing.
  ASSERT_NE(old_crcs_[0], crc) << "the sample needs a CRC with a letter in it";
  Start();
  EXPECT_THAT(CodesAtTheEnd(), ElementsAre(3));
  EXPECT_FALSE(FileExists(new_files_[0]));
  EXPECT_TRUE(
      log_.Contains("PatchFiles Error oldCrc:" + old_crcs_[0] + " CaclCrc:" + crc + " oldFile:" + old_files_[0]));
}

TEST_F(PatchDelegateTest, AnOldFileThatCannotBeReadStillEndsThePool) {
  AddFiles(1);
  // This file opens, but reading from its start fails, since nothing is mapped at address 0. The
  // worker must still count as finished, or the end callback would not come.
  old_files_[0] = "/proc/self/mem";
  Start();
  EXPECT_THAT(CodesAtTheEnd(), ElementsAre(3));
}

TEST_F(PatchDelegateTest, ACorruptPatchFailsTheNewCrc) {
  AddFiles(1);
  ReplaceFile(patches_[0], Bytes(100));
  Start();
  EXPECT_THAT(CodesAtTheEnd(), ElementsAre(4));
  EXPECT_TRUE(log_.Contains("Corrupt patch."));
  EXPECT_TRUE(log_.Contains("End progress:1/1 Error:True"));
}

TEST_F(PatchDelegateTest, FiveFilesRunAtOnceAndAFailureStartsNoFurtherOne) {
  AddFiles(8);
  for (int index = 0; index < 5; ++index) Hold(index);
  Start();
  // Five starts mean that the workers are all busy with held patches, so files 5 to 7 can only
  // start once one of them is free.
  ASSERT_TRUE(RunUntil([&] { return log_.Count("StartPatch") == 5; }));

  Release(0);
  ASSERT_TRUE(RunUntil([&] { return !codes_.empty(); }));
  EXPECT_FALSE(has_ended_) << "four workers are still at their files";

  for (int index = 1; index < 5; ++index) Release(index);
  // Each failed file reports its own code, unlike a success, which is reported once for the whole
  // run. The total of 5/8 shows that the last three files were left alone.
  EXPECT_THAT(CodesAtTheEnd(), ElementsAre(4, 4, 4, 4, 4));
  EXPECT_TRUE(log_.Contains("End progress:5/8 Error:True"));
}

TEST_F(PatchDelegateTest, TheModifiedCrcIsThatOfTheArchiveWithoutItsComment) {
  // The comment's length lies before, across and behind the border of a block.
  for (const size_t size : {0, 65514, 65515, 65516, 140000}) {
    // The length field sits 20 bytes into the zip end record. With 65514 bytes before it, it fills
    // bytes 65534 and 65535; with 65515 it straddles the 65536 border; with 65516 it starts there.
    // A length of 300 makes both of its bytes non-zero.
    const Bytes entries = RandomBytes(size, 1);
    EXPECT_EQ(PatchDelegate::GetModifiedCRC(Stored("archive", WithZipEnd(entries, std::string(300, 'c')))),
              Crc32(WithZipEnd(entries, "")))
        << size;
  }
  // Without a zip end record the last two bytes still count as zero, or the single one if there is
  // no more.
  EXPECT_EQ(PatchDelegate::GetModifiedCRC(Stored("plain", {1, 2, 3, 4})), Crc32(Bytes{1, 2, 0, 0}));
  EXPECT_EQ(PatchDelegate::GetModifiedCRC(Stored("plain", {1})), Crc32(Bytes{0}));
  EXPECT_EQ(PatchDelegate::delegate_GetModifiedCRC(""), 0u);
  EXPECT_THROW(PatchDelegate::delegate_GetModifiedCRC(ScratchFolder() / "missing"), FileNotFoundError);
}

TEST_F(PatchDelegateTest, SingleFilesArePatchedOnThreadsAndAnsweredOnTheMainOne) {
  const Bytes bare = WithZipEnd(ToBytes("new entries"), "");
  const std::string old_file = Stored("old", WithZipEnd(ToBytes("old entries"), "channel"));
  // The patch is made between archives without comments although the old file has one, so it fits
  // only if the comment is taken out before patching.
  const std::string patch = Stored("patch", PatchBetween(WithZipEnd(ToBytes("old entries"), ""), bare));
  std::map<std::string, std::string> answers;
  const auto note = [&](std::string name) {
    return [&answers, name](const auto& crc) {
      EXPECT_TRUE(RQApplication::IsMainThread());
      answers[name] = TextOf(crc);
    };
  };

  PatchDelegate::delegate_PatchInThread({old_file, old_file + "1", patch}, note("modified"), true);
  PatchDelegate::delegate_PatchInThreadAndIgnoreStripComment({old_file, old_file + "2", patch}, note("whole"), true);
  PatchDelegate::delegate_GetModifiedCRCInThread(old_file + "missing", note("missing"));
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
  // The two calls answer in different forms: a decimal number without the comment, and hex text
  // for the whole file with the old comment put back.
  EXPECT_EQ(answers["modified"], std::to_string(Crc32(bare)));
  EXPECT_EQ(answers["whole"], CrcText(WithZipEnd(ToBytes("new entries"), "channel")));
  EXPECT_EQ(answers["missing"], "0");
}

TEST_F(PatchDelegateTest, TwoPathsPatchNothing) {
  AddFiles(1);
  testing::internal::CaptureStderr();
  FilePatch::Patch({old_files_[0], new_files_[0]}, false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Patch args is NULL\n");
  EXPECT_FALSE(FileExists(new_files_[0]));
}

TEST_F(PatchDelegateTest, ResetCommentCarriesTheCommentOverAndMovesTheArchive) {
  const std::string installed = Stored("installed", WithZipEnd(ToBytes("old"), "channel"));
  const std::string downloaded = Stored("downloaded", WithZipEnd(ToBytes("new"), ""));
  BinaryPatchUtility::ResetComment(installed, downloaded, downloaded + ".apk");
  EXPECT_EQ(ReadFile(downloaded + ".apk"), WithZipEnd(ToBytes("new"), "channel"));

  // The first call moved the download away, so the second finds nothing to open. It logs that and
  // moves nothing.
  BinaryPatchUtility::ResetComment(installed, downloaded, downloaded + ".apk");
  EXPECT_EQ(log_.Count("ResetComment Move"), 1);
  EXPECT_TRUE(log_.Contains("Could not open " + downloaded));
}

}  // namespace
}  // namespace RQFrame
