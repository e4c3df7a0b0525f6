/*
 * Chooses the runtime that bridge calls go to.
 */
#include "platform/java/JavaRuntime.h"

#include <atomic>

#include "platform/java/standins/InProcessJava.h"

namespace Engine {
namespace {

std::atomic<IJavaRuntime*> installed = nullptr;

}  // namespace

IJavaRuntime& Java::Runtime() {
  // Read once, so that a concurrent `Install` cannot make the pointer null between test and use.
  IJavaRuntime* const runtime = installed;
  return runtime ? *runtime : InProcessJava::Instance();
}

void Java::Install(IJavaRuntime* runtime) { installed = runtime; }

}  // namespace Engine
