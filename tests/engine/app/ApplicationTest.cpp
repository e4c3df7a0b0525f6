/*
 * Checks what the application layer passes to the outside: pause and quit notices, web addresses,
 * the usable screen area and stored values. FakeBrowser and Heard belong together: the first puts
 * a script in the browser's place and opens a pipe, the second reads from that pipe and closes it.
 * The store tests reload from disk or let a child process do the writing, so a value held only in
 * memory cannot pass.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "engine/app/Application.h"
#include "engine/app/KeyValueStore.h"
#include "engine/app/Screen.h"
#include "support/Folders.h"
#include "support/Frames.h"

namespace Engine {

TEST(Application, NoticesReportChangesAndOutliveAThrowingListener) {
  std::vector<bool> heard;
  Application::PauseChanged() += [](bool) { throw Error("broken listener"); };
  Application::PauseChanged() += [&](bool paused) { heard.push_back(paused); };

  // The first false and the second true change nothing, so four calls give two notices. The
  // throwing listener was added first and must not keep the second from hearing them.
  for (const bool paused : {false, true, true, false}) Application::NotifyPause(paused);

  EXPECT_EQ(heard, (std::vector{true, false}));
}

namespace {

/// Puts a browser on the path that writes the count and the text of its arguments into a pipe, and gives the pipe.
int FakeBrowser() {
  const auto folder = Testing::ScratchFolder() / "browser";
  const auto pipe = folder / "heard";
  CreateFolder(folder);
  EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The argument count comes first, so an address split at its space would show as 2 instead of 1.
  ReplaceFile(folder / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + pipe.string() + "'\n");
  chmod((folder / "xdg-open").c_str(), 0700);
  // The folder goes in front, so this xdg-open is found before a real one, while the script can
  // still find its tools.
  setenv("PATH", (folder.string() + ":" + getenv("PATH")).c_str(), 1);
  // Without O_NONBLOCK this open would wait for a writer, and the script that writes is started
  // only later.
  return open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

/// What the browser wrote, once it has closed the pipe; empty when it never came.
std::string Heard(int pipe) {
  std::string heard;
  char buffer[256];
  for (pollfd ready{.fd = pipe, .events = POLLIN}; poll(&ready, 1, 60'000) > 0;) {
    const ssize_t size = read(pipe, buffer, sizeof buffer);
    // A size of 0 means that the writer has closed its end, so the text is complete.
    if (size <= 0) break;
    heard.append(buffer, size);
  }
  close(pipe);
  return heard;
}

}  // namespace

TEST(Application, OpensOnlyWebAddressesAndHandsThemOverWholeWithoutAShell) {
  const Testing::EngineLogCapture log;
  const int pipe = FakeBrowser();
  Application::SetUrlOpener(&Application::OpenInBrowser);
  Application::OpenUrl("file:///etc/passwd");
  Application::OpenUrl("https://example.com/a b?q=$(id);'x'&y=`id`");

  EXPECT_EQ(Heard(pipe), "1\nhttps://example.com/a b?q=$(id);'x'&y=`id`\n");
  EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::HasSubstr("file:///etc/passwd")));
}

TEST(Screen, SafeAreaFollowsALoweredResolution) {
  Screen::SetDisplay({.Width = 1080, .Height = 2400, .InsetTop = 100, .InsetBottom = 40});
  // The area is measured from the bottom: it starts at 40 and is 2400 - 100 - 40 = 2260 high.
  // Halving the resolution halves both insets as well.
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 1080, 2260}));

  Screen::SetResolution(540, 1200);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 20, 540, 1130}));
  EXPECT_THROW(Screen::SetResolution(0, 10), OutOfRangeError);
}

TEST(KeyValueStore, KeepsWhatWasSavedWhenTheProcessIsKilled) {
  const auto run = [] {
    KeyValueStore::SetInt("count", -7);
    KeyValueStore::SetFloat("scale", 0.9f);
    KeyValueStore::SetFloat("odd", NAN);
    KeyValueStore::SetString("名", "骰子");
    KeyValueStore::Save();
    KeyValueStore::SetInt("unsaved", 1);
    std::raise(SIGKILL);
  };
  // The lambda runs in a child process, so the values read below can have come only through the
  // saved file.
  EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(KeyValueStore::GetInt("count"), -7);
  EXPECT_EQ(KeyValueStore::GetFloat("scale"), 0.9f);
  EXPECT_TRUE(std::isnan(KeyValueStore::GetFloat("odd")));
  EXPECT_EQ(KeyValueStore::GetString("名"), "骰子");
  // The key exists but holds an integer, so asking for a string gives the default.
  EXPECT_EQ(KeyValueStore::GetString("count", "other kind"), "other kind");
  EXPECT_FALSE(KeyValueStore::HasKey("unsaved"));
}

TEST(KeyValueStore, StartsEmptyFromADamagedFileAndIsSavedAfterTheQuitListeners) {
  // The text breaks off after a complete "a", and even that readable part must not be taken over.
  ReplaceFile(KeyValueStore::FilePath(), R"({"a": 1, "b": [)");
  EXPECT_FALSE(KeyValueStore::HasKey("a"));

  Application::Quitting() += [] { KeyValueStore::SetInt("last", 1); };
  Application::NotifyQuitting();
  // Drops the values in memory, so "last" is found only if the save came after the listener.
  KeyValueStore::Reload();
  EXPECT_EQ(KeyValueStore::GetInt("last"), 1);
}

TEST(KeyValueStore, AFailedSaveThrowsAndCanBeRepeated) {
  KeyValueStore::SetInt("a", 1);
  DeleteFolder(Application::PersistentDataPath());
  EXPECT_THROW(KeyValueStore::Save(), IOError);

  CreateFolder(Application::PersistentDataPath());
  // The value must outlive the failed save, since nothing sets it again before this second try.
  KeyValueStore::Save();
  KeyValueStore::Reload();
  EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
}

}  // namespace Engine
