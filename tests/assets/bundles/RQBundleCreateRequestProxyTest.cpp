/*
 * Covers how a bundle is fetched from disk, from a server or through the cache folder, and when
 * its CRC is checked. A loopback server and a scratch folder supply the bytes, and Ended runs
 * frames until a proxy has finished. The tests then look at the bundle or error, at the files left
 * in the cache and at the requests the server received.
 */
#include <gmock/gmock.h>

#include "assets/bundles/RQBundleCreateRequestProxy.h"
#include "assets/bundles/ResBundleLoader.h"
#include "base/io/Files.h"
#include "environment/EvnServer.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/files/RQUtil.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;
using Proxy = RQBundleCreateRequestProxy;

class RQBundleCreateRequestProxyTest : public Test {
 protected:
  // Waits for either outcome, because a proxy that fails does not count as done and waiting for
  // isDone alone would run into the limit.
  static std::shared_ptr<Proxy> Ended(std::shared_ptr<Proxy> proxy) {
    EXPECT_TRUE(RunUntil([&] { return proxy->isDone() || proxy->IsError(); }, 0.001));
    return proxy;
  }

  const std::string bare_{AsText(BundleBytes("a.quab", {{"Hello.txt", "hi"}}))};
  // Built from bare_, which must therefore stay declared first. The 80 filler bytes stand for the
  // header, and the same 80 is passed to the cache loads below.
  const std::string file_ = std::string(80, '#') + bare_;
  TestSystem system_;
  LoopbackServer server_;
};

TEST_F(RQBundleCreateRequestProxyTest, CrcNamesNeedABucketFolder) {
  const LogCapture log;
  // The last folder and the file name are kept, and the CRC goes in between as eight upper-case
  // hex digits.
  EXPECT_EQ(Proxy::toCRCName("/root/37/1234567837.hone", 0xABCD), "37/0000ABCD_1234567837.hone");
  // Something must also precede the bucket folder: 37/x.hone and /37/x.hone fail, a/1/x passes.
  for (const char* name : {"x.hone", "/x.hone", "37/x.hone", "/37/x.hone"})
    EXPECT_FALSE(Proxy::toCRCName(name, 1)) << name;
  EXPECT_EQ(Proxy::toCRCName("a/1/x", 0), "1/00000000_x");
  // A CRC of 0 is logged but still yields a name. The rejected names log nothing.
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Error proxy.crc is 0 orgiName:a/1/x")));
}

TEST_F(RQBundleCreateRequestProxyTest, OnlyHoneFilesHaveAHeader) {
  WriteFiles(ScratchFolder(), {{"a.hone", file_}, {"a.bundle", bare_}});
  EXPECT_TRUE(RQUtil::LoadFromFile(ScratchFolder() / "a.hone", 0));
  EXPECT_TRUE(Ended(RQUtil::LoadFromFileAsync(ScratchFolder() / "a.bundle", 0))->resBundle());
  // The same file loads with 0, which skips the comparison, and fails with a CRC that does not
  // match.
  EXPECT_FALSE(RQUtil::LoadFromFile(ScratchFolder() / "a.hone", 1));
}

TEST_F(RQBundleCreateRequestProxyTest, APlainAddressIsCheckedAndNotStored) {
  server_.Serve("/a.hone", {.Body = file_});
  EXPECT_TRUE(Ended(RQUtil::LoadFromFileAsync(server_.Url("/a.hone"), 0))->resBundle());
  // Counts bytes, header included, rather than downloads.
  EXPECT_EQ(Proxy::RQBundleDownloadCount, std::ssize(file_));
  EXPECT_FALSE(FolderExists(Proxy::CacheFolder()));

  const auto mismatch = Ended(RQUtil::LoadFromFileAsync(server_.Url("/a.hone"), 1));
  EXPECT_THAT(mismatch->Error(), Optional(HasSubstr("not 00000001")));
  // A CRC mismatch is final: the proxy is not done, and asking for a retry is refused.
  EXPECT_FALSE(mismatch->isDone() || mismatch->RetryLoad());
}

TEST_F(RQBundleCreateRequestProxyTest, ABundleCanBeCachedWithoutBeingLoadedButNotOutsideTheCache) {
  EvnServer::Instance()->ResourceGateUrl = server_.Url();
  server_.Serve("/vivaVived/Android/1/a.hone", {.Body = file_});
  // The part of the path before /vivaVived is replaced by the gate address. The last argument asks
  // for the file to be stored without loading it, so success here means no bundle but a cached
  // copy, header and all.
  EXPECT_FALSE(Ended(Proxy::LoadFromURLOrCache("/p/vivaVived/Android/1/a.hone", 0, 80, false))->resBundle());
  EXPECT_EQ(ReadFileText(Proxy::CacheFolder() + "1/00000000_a.hone"), file_);

  // With ".." as the bucket, the stored file would land outside the cache folder. The proxy fails
  // at once, and the frames that follow give a stray request time to show up; only the earlier one
  // is counted.
  EXPECT_TRUE(RQUtil::LoadFromFileAsync("/p/vivaVived/Android/../a.hone", 0)->IsError());
  RunFrames(3);
  EXPECT_THAT(server_.Requests(), SizeIs(1));
}

TEST_F(RQBundleCreateRequestProxyTest, TheVariantWithoutFilesFetchesEverythingAndStoresNothing) {
  const auto load = [](const std::string& url) {
    return Ended(Proxy::LoadFromURLOrCache_webgl(New<Proxy>(url, 0, 80, true)));
  };
  WriteFiles(ScratchFolder(), {{"a.hone", file_}});
  EXPECT_TRUE(load(ScratchFolder() / "a.hone")->resBundle());

  EvnServer::Instance()->ResourceGateUrl = server_.Url();
  server_.Serve("/vivaVived/1/a.hone", {.Body = file_});
  EXPECT_TRUE(load("/p/vivaVived/1/a.hone")->resBundle());
  // The local file counts as a download too, which makes two.
  EXPECT_EQ(Proxy::RQBundleDownloadTimes, 2);
  EXPECT_FALSE(FolderExists(Proxy::CacheFolder()));

  const LogCapture log;
  EXPECT_TRUE(load("/p/vivaVived/1/absent.hone")->IsError());
  EXPECT_TRUE(log.Contains("[RQBundleCreateRequest] LoadFromURLOrCache_webgl Error:"));
}

TEST_F(RQBundleCreateRequestProxyTest, TheSimpleLoaderGivesABundleOrAnError) {
  server_.Serve("/a", {.Body = bare_});
  server_.Serve("/login", Reply::LoginPage());
  const auto loader = Spawn<ResBundleLoader>();
  for (const std::string path : {"/a", "/login", "/absent"}) {
    // Stays empty if the callback never runs, and an empty optional equals neither true nor false.
    // The comparison below thus also proves that failures are reported, with null bytes.
    std::optional<bool> got_bytes;
    const auto state = loader->LoadResBundleAsync(server_.Url(path));
    // Attached after the call, which works because the load needs later frames to finish.
    state->OnLoadedCB = [&](const auto& bytes, const auto&) { got_bytes = bytes != nullptr; };
    ASSERT_TRUE(RunUntil([&] { return state->IsDone(); }));

    EXPECT_EQ(got_bytes, path == "/a");
    EXPECT_EQ(state->ResBundle() != nullptr, path == "/a");
    EXPECT_EQ(state->Error().empty(), path == "/a");
  }
}

}  // namespace
}  // namespace RQFrame
