/*
 * Records return addresses first and turns them into names only when text is wanted. Each address
 * becomes its demangled symbol, or failing that its module and offset, or "?" when no loaded
 * module holds it.
 */
#include "base/CallStack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "base/io/Paths.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

std::string FrameText(const void* address) {
  Dl_info place{};
  if (!dladdr(address, &place)) return "?";
  if (place.dli_sname) return Demangle(place.dli_sname);
  // Counted from where the module was loaded, so it is the same in each run: 0x7a30 in a module at
  // 0x7000 gives 0xa30.
  const ptrdiff_t offset = static_cast<const char*>(address) - static_cast<const char*>(place.dli_fbase);
  return FileNameOf(place.dli_fname) + "+0x" + NumberText(offset, "x");
}

/// `Here` itself, or an error's inherited constructor: neither tells the reader anything.
bool IsTakingTheStack(std::string_view function) {
  return Contains(function, "CallStack::Here") || Contains(function, "::runtime_error(");
}

}  // namespace

CallStack CallStack::Here() noexcept {
  CallStack trace;
  trace.size_ = backtrace(trace.frames_, kMostFrames);
  return trace;
}

std::string CallStack::ToString() const {
  std::string text;
  for (int frame = 0; frame < size_; ++frame) {
    const std::string name = FrameText(frames_[frame]);
    // Drops the lines gathered so far as well, so the text starts just after the last frame that
    // belongs to the capture.
    text = IsTakingTheStack(name) ? "" : text + "  at " + name + "\n";
  }
  return text;
}

std::string Demangle(const char* name) {
  // The demangler allocates its result with malloc, hence `free`. It gives null for a name that is
  // not mangled, which is then returned unchanged.
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                             &std::free);
  return readable ? readable.get() : name;
}

}  // namespace Engine
