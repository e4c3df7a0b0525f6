/*
 * Makes an OpenGL ES 3 context through EGL's surfaceless platform. The constructor takes the EGL
 * steps in the order they depend on each other, and the first to fail throws with its name and
 * EGL's error code.
 */
#include "engine/graphics/gl/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "base/Errors.h"
#include "base/text/NumberText.h"

namespace Engine {
namespace {

class HeadlessContext : public GlContext {
 public:
  HeadlessContext() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    Require(display_ != EGL_NO_DISPLAY, "find the surfaceless platform");
    Require(eglInitialize(display_, nullptr, nullptr), "start");
    Require(eglBindAPI(EGL_OPENGL_ES_API), "choose OpenGL ES");
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    Require(context_ != EGL_NO_CONTEXT, "make a context");
    // With no surface there is no default framebuffer to show, so drawing has to go into
    // framebuffer objects.
    Require(eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_), "use its context");
  }

  ~HeadlessContext() override {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

 private:
  // `eglGetError` tells of the latest EGL call only, so each check directly follows its call.
  static void Require(bool succeeded, const std::string& step) {
    if (!succeeded) ThrowNoDriver("EGL could not " + step + ", error 0x" + NumberText(eglGetError(), "X4"));
  }

  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateHeadless() { return std::make_unique<HeadlessContext>(); }

void GlContext::ThrowNoDriver(const std::string& reason) {
  throw NotSupportedError("Drawing needs OpenGL ES 3: install the packages libegl-mesa0 and libgl1-mesa-dri (" +
                          reason + ")");
}

}  // namespace Engine
