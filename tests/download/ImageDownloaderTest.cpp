/*
 * Checks the image cache through viewers that ask for images from a loopback server. Each viewer
 * appends its answer to one shared list, and Answers runs frames until enough have come, then
 * takes the list. Colours tell where an image came from, as a test can put one on disk or in
 * memory and another on the server. Where a test reads the list right after a load, the answer
 * must have come within the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "assets/handles/LoadedAssetContainer.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "download/images/DownloadService.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/config/RQFrameConfig.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/media/Images.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each answer as its own name and "red", "blue" or "failed".
class Viewer : public RQBehaviour {
 public:
  static inline std::vector<std::string> Answers;

  // A fresh callback for the same viewer has to match the one given to an earlier load, as UnLoad
  // is called with a new one.
  ImageCallback Callback() { return Bind(this, &Viewer::Note); }

  void Load(ImageDownloader& downloader, const std::string& url, bool again = false, const std::string& name = {}) {
    downloader.LoadFromCacheOrDownloadToBehaviour(url, false, Callback(), again, name, this);
  }

 private:
  void Note(const std::string&, const std::shared_ptr<Texture2D>& image, const std::optional<std::string>& error) {
    // Exactly one of image and error is set. Just the red channel of one pixel is looked at, so an
    // untouched texture counts as blue too.
    EXPECT_NE(image != nullptr, error.has_value());
    Answers.push_back(Name() + (!image ? " failed" : image->Pixels().At(0, 0).r ? " red" : " blue"));
  }
};

class ImageDownloaderTest : public testing::Test {
 protected:
  ImageDownloaderTest() { server_.Serve("/a.png", {.Body = SolidPng(Color::Red())}); }

  static std::vector<std::string> Answers(size_t count) {
    EXPECT_TRUE(RunUntil([&] { return Viewer::Answers.size() >= count; }, 0.001));
    return std::exchange(Viewer::Answers, {});
  }

  TestSystem system_;
  LoopbackServer server_;
  const std::string url_ = server_.Url("/a.png");
  Handle<DownloadService> service_ = system_.AddService<DownloadService>();
  // The first number limits the files on disk, the second the images in memory, as the trimming
  // and eviction tests show.
  std::shared_ptr<ImageDownloader> images_ = service_->GetDownloader("Cache/one", 10, 6);
  Handle<Viewer> first_ = Spawn<Viewer>("first");
  Handle<Viewer> second_ = Spawn<Viewer>("second");
};

TEST_F(ImageDownloaderTest, PresetsTakeTheirFoldersFromTheStoredSettings) {
  KeyValueStore::SetString("friendCache", "Elsewhere");
  EXPECT_EQ(RQFrameConfig::Instance()->GetDefautCacheInfo()->cachePath, "Cache/temp");
  EXPECT_EQ(KeyValueStore::GetString("strangerCache"), "Cache/stranger");

  const auto friends = service_->GetDownloader(DownloadCacheInfo::Friend_Cache());
  EXPECT_EQ(friends->CachePath(), RQFrameConfig::Instance()->AppStoragePath() + "Elsewhere/");
  EXPECT_TRUE(FolderExists(friends->CachePath()));
  // The folder is the key: asking for it again gives the existing downloader, even with other
  // limits.
  EXPECT_EQ(Services::GetService<DownloadService>()->GetDownloader("Elsewhere", 1, 1), friends);
  EXPECT_EQ(service_->GetDownloader(nullptr), nullptr);
  EXPECT_THAT(service_->GetCacheKeys(), ElementsAre("Cache/one", "Elsewhere"));
}

TEST_F(ImageDownloaderTest, FilesAreNamedByADoubleHashUnlessANameInsideTheCacheIsGiven) {
  const std::string hashed = images_->CachePath() + "7C5C30650DD53BFCE9BDD8A61F1F55B2";
  EXPECT_EQ(images_->GetLocalPath("http://host/骰.png"), hashed);
  // A name that climbs out of the cache folder is not used; the hash takes its place.
  EXPECT_EQ(images_->GetLocalPath("http://host/骰.png", "../../settings"), hashed);

  first_->Load(*images_, url_, false, "heads/me.png");
  EXPECT_THAT(Answers(1), ElementsAre("first red"));
  EXPECT_EQ(ReadFile(images_->CachePath() + "heads/me.png"), SolidPng(Color::Red()));
  EXPECT_FALSE(images_->CheckInCache(url_));
}

TEST_F(ImageDownloaderTest, OneRequestAnswersAllWhoStillWaitInOrder) {
  const auto withdrawn = Spawn<Viewer>("withdrawn");
  const auto destroyed = Spawn<Viewer>("destroyed");
  // Is first in line and throws, which must not keep the viewers behind it from their answers. It
  // names no owner, so its image is looked for in the system's own list.
  images_->LoadFromCacheOrDownload(url_, false, [](auto&&...) { throw ArgumentError("a faulty callback"); });
  for (const auto viewer : {second_, withdrawn, destroyed, first_}) viewer->Load(*images_, url_);
  first_->Load(*images_, "");
  images_->UnLoad(url_, withdrawn->Callback());
  DestroyNow(destroyed);

  const LogCapture log;
  EXPECT_THAT(Answers(2), ElementsAre("second red", "first red"));
  EXPECT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(log.Count("ERROR: behaviour is null url:" + url_), 1);
  EXPECT_EQ(system_->AutoReleaseList.size(), 1u);
}

TEST_F(ImageDownloaderTest, FailuresReachEveryCallerAndCacheNothing) {
  server_.Serve("/page.png", Reply::LoginPage());
  for (const std::string& url : {server_.Url("/missing.png"), server_.Url("/page.png")}) {
    first_->Load(*images_, url);
    second_->Load(*images_, url);
    EXPECT_THAT(Answers(2), ElementsAre("first failed", "second failed"));
  }
  EXPECT_THAT(ListFiles(images_->CachePath()), IsEmpty());
  EXPECT_EQ(images_->Count(), 0);
}

TEST_F(ImageDownloaderTest, ACutFileIsFetchedAgainAndAWholeOneNeedsNoServer) {
  Bytes cut = SolidPng(Color::Blue());
  cut.resize(cut.size() / 2);
  // Half a PNG cannot be decoded, and a blue answer would give it away: red proves a new download.
  ReplaceFile(images_->GetLocalPath(url_), cut);
  first_->Load(*images_, url_);
  EXPECT_THAT(Answers(1), ElementsAre("first red"));

  server_.Stop();
  service_->Destory();
  second_->Load(*service_->GetDownloader("Cache/one", 10, 6), url_);
  EXPECT_THAT(Viewer::Answers, ElementsAre("second red"));
}

TEST(ImageDownloader, ALaterProcessLoadsTheImageWithTheServerGone) {
  const auto url_file = ScratchFolder() / "url";
  const auto load = [](const std::string& url) {
    const auto images = TestSystem().AddService<DownloadService>()->GetDownloader(DownloadCacheInfo::Temp_Cache());
    Spawn<Viewer>("viewer")->Load(*images, url);
  };
  const auto first_run = [&] {
    LoopbackServer server;
    server.Serve("/a.png", {.Body = SolidPng(Color::Red())});
    ReplaceFile(url_file, server.Url("/a.png"));
    load(server.Url("/a.png"));
    // Leaves without running destructors, so the image must already be on disk when the answer
    // arrives.
    std::_Exit(RunUntil([] { return !Viewer::Answers.empty(); }, 0.001) ? 0 : 1);
  };
  ASSERT_EXIT(first_run(), testing::ExitedWithCode(0), "");
  load(ReadFileText(url_file));
  EXPECT_THAT(Viewer::Answers, ElementsAre("viewer red"));
}

TEST_F(ImageDownloaderTest, CachesShareTheirMemoryAndRefreshEachOthersFiles) {
  const auto other = service_->GetDownloader("Cache/other", 10, 6);
  first_->Load(*images_, url_);
  Answers(1);
  second_->Load(*other, url_);
  // No frame runs between the load and this check, so the second cache answers from the memory
  // that the first one filled, without an entry of its own.
  EXPECT_THAT(std::exchange(Viewer::Answers, {}), ElementsAre("second red"));
  EXPECT_EQ(other->Count(), 0);
  EXPECT_EQ(*second_->AutoReleaseList.begin(), *first_->AutoReleaseList.begin());

  // With its owners gone the image is no longer in memory, so a forced load goes to the server.
  DestroyNow(first_);
  DestroyNow(second_);
  server_.Serve("/a.png", {.Body = SolidPng(Color::Blue())});
  Spawn<Viewer>("third")->Load(*other, url_, true);
  EXPECT_THAT(Answers(1), ElementsAre("third blue"));
  // The forced load went through the other cache, yet the first one's file must be replaced as
  // well, or it would later serve red.
  EXPECT_EQ(ReadFile(images_->GetLocalPath(url_)), SolidPng(Color::Blue()));
  EXPECT_FALSE(images_->Contains(url_));
}

TEST_F(ImageDownloaderTest, AnOwnerRetainsTheHandleThatItWasGivenNotAnOlderDisposedOne) {
  first_->Load(*images_, url_);
  Answers(1);
  DestroyNow(first_);
  EXPECT_EQ(images_->GetValue(url_), nullptr);

  second_->Load(*images_, url_);
  // The list is read straight after the load, which the file on disk can answer at once. The
  // handle must be a new one, since the first went with its owner.
  const auto retained = std::dynamic_pointer_cast<LoadedAsset>(*second_->AutoReleaseList.begin());
  EXPECT_TRUE(retained->IsLoaded());
  EXPECT_EQ(retained->GetAsset<Texture2D>(), images_->GetValue(url_));
  EXPECT_EQ(images_->GetValue(server_.Url("/A.png")), nullptr);
}

TEST_F(ImageDownloaderTest, AResultThatNobodyWaitsForIsDroppedUnlessOnlyItsCallbackWasWithdrawn) {
  const std::string kept = url_ + "?kept";
  const std::string reloaded = url_ + "?reloaded";
  // This blank texture answers the forced load at once as blue. Its request still runs, but nobody
  // waits for the result, so no file is written.
  images_->Add(reloaded, New<Texture2D>(1, 1), false);
  first_->Load(*images_, url_);
  images_->UnLoad(url_);
  first_->Load(*images_, reloaded, true);
  first_->Load(*images_, kept);
  // Withdrawing one callback keeps the result, which still reaches memory and disk; the UnLoad
  // without a callback above drops it.
  images_->UnLoad(kept, first_->Callback());

  const LogCapture log;
  // No answer will tell that the requests are over, so the log is watched for all three responses.
  ASSERT_TRUE(RunUntil([&] { return log.Count("Resp") == 3; }, 0.001));
  EXPECT_THAT(Viewer::Answers, ElementsAre("first blue"));
  EXPECT_THAT(ListFiles(images_->CachePath()), ElementsAre(images_->GetLocalPath(kept)));
  EXPECT_EQ(images_->Count(), 2);
}

TEST_F(ImageDownloaderTest, DestroyingOneDownloaderLeavesTheOthersRequestsRunning) {
  first_->Load(*images_, url_);
  second_->Load(*service_->GetDownloader("Cache/other", 10, 6), url_);
  images_->Destroy();
  EXPECT_THAT(Answers(1), ElementsAre("second red"));
}

TEST_F(ImageDownloaderTest, PreDownloadFetchesOnlyWhatIsNotOnDisk) {
  int done = 0;
  const auto count = [&](const std::string&, const std::optional<std::string>& error) { done += !error; };
  images_->PreDownloadFromHttp(url_, {}, count);
  ASSERT_TRUE(RunUntil([&] { return done == 1; }, 0.001));
  // Takes the image from memory but leaves the file, so the second call finishes at once without a
  // request.
  images_->Remove(url_);
  images_->PreDownloadFromHttp(url_, {}, count);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(ImageDownloaderTest, EvictionMovesOnByOnePlaceAndLetsTheTextureGo) {
  const std::weak_ptr<Texture2D> oldest = images_->AddToCache("a", New<Texture2D>(1, 1), false)->GetAsset<Texture2D>();
  for (const char* url : {"b", "c", "d", "e", "f", "g", "h"}) images_->AddToCache(url, New<Texture2D>(1, 1), false);
  std::string held;
  for (const char url : std::string("abcdefgh")) held += images_->Contains({url}) ? url : '-';
  // Six places fill with a to f. Adding g pushes out place 0, a, and leaves b to g; h then pushes
  // out place 1, which is c and not b.
  EXPECT_EQ(held, "-b-defgh");
  EXPECT_TRUE(oldest.expired());
}

TEST_F(ImageDownloaderTest, TrimmingKeepsTheNewestFiles) {
  const std::string folder = RQFrameConfig::Instance()->AppStoragePath() + "Cache/small/";
  CreateFolder(folder);
  // The order differs from the alphabet, so keeping by name would leave the wrong two files. The
  // pause gives each file its own time stamp.
  for (const char* name : {"d", "a", "c", "b"}) {
    ReplaceFile(folder + name, name);
    std::this_thread::sleep_for(std::chrono::milliseconds(12));  // the file system's clock is not ours to step
  }
  service_->GetDownloader("Cache/small", 2, 1);
  EXPECT_THAT(ListFiles(folder), ElementsAre(folder + "b", folder + "c"));
}

}  // namespace
}  // namespace RQFrame
