/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points DISPLAY at
 * it. Xvfb keeps its screen in a file in `folder_`, which `Look` decodes without connecting to the
 * server. The destructor ends the child and waits for it, so no zombie is left.
 */
#include "support/media/VirtualDesktop.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "base/Errors.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "support/Folders.h"

namespace Testing {

using namespace Engine;

VirtualDesktop::VirtualDesktop(int width, int height) : folder_(ScratchFolder() / "desktop") {
  CreateFolder(folder_);
  int ends[2];
  if (pipe(ends) != 0) throw IOError("no pipe to Xvfb");
  // The pipe's ends survive `execlp`, so the server can write to this descriptor by its number.
  const std::string ready = Format("{0}", ends[1]);
  const std::string size = Format("{0}x{1}x24", width, height);

  server_ = fork();
  if (server_ < 0) throw IOError("no process for Xvfb");
  if (server_ == 0) {
    // Ends the server even if the test process dies before the destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", ready.c_str(), "-screen", "0", size.c_str(), "-fbdir", folder_.c_str(),
           "-nocursor", "-noreset", "-nolisten", "tcp", nullptr);
    _exit(EXIT_FAILURE);
  }

  // The server picks a free number, and writes it once it takes connections.
  close(ends[1]);
  std::string display = ":";
  // Also stops at the end of the pipe, when the server exits without a number. That end is seen
  // only because the parent has closed its own writing end.
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw IOError("Xvfb did not start; it is in the package xvfb");
  setenv("DISPLAY", display.c_str(), true);
  unsetenv("WAYLAND_DISPLAY");
}

VirtualDesktop::~VirtualDesktop() {
  unsetenv("DISPLAY");
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

Picture VirtualDesktop::Look() const {
  // An X window dump: big-endian header fields, a colour table, then rows of blue, green, red and a spare byte.
  enum Field { kHeaderSize = 0, kWidth = 4, kHeight = 5, kRowSize = 12, kColorCount = 19 };
  constexpr int kColorSize = 12;
  const Bytes dump = ReadFile(folder_ / "Xvfb_screen0");
  // Fields have 4 bytes, of which the lower two are read: the width, field 4, comes from bytes 18
  // and 19.
  const auto field = [&](Field index) { return dump.at(index * 4 + 2) << 8 | dump.at(index * 4 + 3); };

  Picture picture(field(kWidth), field(kHeight));
  for (int row = 0; row < picture.Height(); ++row) {
    const uint8_t* pixel = &dump.at(field(kHeaderSize) + field(kColorCount) * kColorSize + row * field(kRowSize));
    for (int x = 0; x < picture.Width(); ++x, pixel += 4) {
      // The dump starts with the top row and `Picture` with the bottom one.
      picture.At(x, picture.Height() - 1 - row) = {pixel[2], pixel[1], pixel[0]};
    }
  }
  return picture;
}

}  // namespace Testing
