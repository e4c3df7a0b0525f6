/*
 * Holds textures on the device, both those filled from pixels and those drawn into. An
 * anti-aliased target has a second, multisampled framebuffer: drawing goes there and marks the
 * target, and the next read or sampling resolves it into the texture once. Making or resolving a
 * target rebinds framebuffers, so `DrawingInterlude` puts the view's own back.
 */
#include "engine/graphics/gl/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

GLint DeviceNumber(GLenum name) {
  GLint number = 0;
  glGetIntegerv(name, &number);
  return number;
}

void SetSampling(const Texture& texture) {
  const GLint filter = texture.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// A texture may be made or resolved in the middle of a view, whose target and scissor must come back afterwards.
class DrawingInterlude {
 public:
  // The members below are initialized before this body runs, so they hold the state from before
  // the scissor test is disabled.
  DrawingInterlude() { glDisable(GL_SCISSOR_TEST); }
  ~DrawingInterlude() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    if (had_scissor_) glEnable(GL_SCISSOR_TEST);
  }

 private:
  GLint framebuffer_ = DeviceNumber(GL_DRAW_FRAMEBUFFER_BINDING);
  bool had_scissor_ = glIsEnabled(GL_SCISSOR_TEST);
};

// Leaves the new framebuffer bound, so that the attachments that follow go to it.
GlObject NewBoundFramebuffer() {
  GlObject framebuffer(glGenFramebuffers, glDeleteFramebuffers);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
  return framebuffer;
}

}  // namespace

GlTexture::GlTexture() : texture_(glGenTextures, glDeleteTextures) {}

void GlTexture::Bind(const Texture2D& texture) {
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  SetSampling(texture);
  // Sampling is set on every bind, but pixels are uploaded only when the revision differs from the
  // one stored last time.
  if (std::exchange(revision_, texture.Revision()) == texture.Revision()) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().Pixels().data());
}

GlTarget::GlTarget(const RenderTexture& texture)
    : width_(texture.Width()), height_(texture.Height()), texture_(glGenTextures, glDeleteTextures) {
  const DrawingInterlude interlude;
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
  framebuffer_ = NewBoundFramebuffer();
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Id(), 0);

  // Asking for 8 samples on a device that allows 4 gives 4, while 1 or less gives 0, which means
  // no second framebuffer.
  const int samples = texture.AntiAliasing() > 1 ? std::min(texture.AntiAliasing(), DeviceNumber(GL_MAX_SAMPLES)) : 0;
  if (samples > 0) {
    sampled_framebuffer_ = NewBoundFramebuffer();
    sampled_color_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
  }
  // Goes to the framebuffer bound last, the multisampled one if there is one, because that is
  // where drawing happens. Its sample count must equal that of the colour buffer.
  if (texture.DepthBits() > 0) depth_stencil_ = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
  if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw NotSupportedError("the graphics device cannot draw into a texture of " + texture.Size().ToString());
  }

  // New storage has undefined contents, so it is cleared. Binding it for drawing also marks an
  // anti-aliased target, so that the cleared colour reaches its texture. The masks stay open
  // afterwards, and the drawing code sets its own.
  BindForDrawing();
  glColorMask(true, true, true, true);
  glDepthMask(true);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlObject GlTarget::Attach(unsigned attachment, unsigned format, int samples) const {
  GlObject buffer(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

void GlTarget::BindForDrawing() {
  // Set on every bind, as whatever is drawn next makes the resolved texture out of date.
  needs_resolving_ = sampled_framebuffer_.Id() != 0;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, needs_resolving_ ? sampled_framebuffer_.Id() : framebuffer_.Id());
}

void GlTarget::BindForReading() {
  // Comes first, because resolving binds a read framebuffer of its own.
  Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
}

void GlTarget::BindForSampling(const RenderTexture& texture) {
  Resolve();
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  SetSampling(texture);
}

void GlTarget::Resolve() {
  // Clears the mark as it tests it, so repeated reads without drawing in between resolve once.
  if (!std::exchange(needs_resolving_, false)) return;
  const DrawingInterlude interlude;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Id());
  // Blitting from a multisampled framebuffer merges its samples, and needs equal rectangles on
  // both sides.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine
