/*
 * Draws lists of calls into render textures and keeps the GL counterparts of the assets they use,
 * made on first use. `Draw` binds and clears the target, then hands each call to `DrawPasses`,
 * which finds the geometry once and a program for each pass. GL keeps its state from one draw to
 * the next, so every pass sets program, textures, blending, depth, faces and stencil again. All of
 * it needs the context to be current, which is why the device owns both context and counterparts.
 */
#include "engine/graphics/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "base/ProcessWide.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "engine/graphics/gl/GlGeometry.h"
#include "engine/graphics/gl/GlProgram.h"
#include "engine/graphics/gl/GlTexture.h"
#include "engine/graphics/materials/BuiltInShaders.h"
#include "engine/graphics/materials/Material.h"

namespace Engine {
namespace {

/// The device's counterpart of each asset of a kind.
template <class Counterpart>
class Counterparts {
 public:
  // The arguments go to the counterpart's constructor, and only when the asset has none yet. The
  // map's nodes stay in place as it grows, so the reference holds until the entry is erased.
  Counterpart& Of(const Asset& asset, const auto&... arguments) {
    return by_asset_.try_emplace(&asset, arguments...).first->second;
  }
  void DropOrphans() {
    std::erase_if(by_asset_, [](const auto& entry) { return !entry.first; });
  }

 private:
  std::unordered_map<Handle<const Asset>, Counterpart> by_asset_;
};

/// By pass, level of detail and keywords. Nothing stands for one that did not compile.
using Variants = std::map<std::tuple<int, int, std::vector<std::string>>, std::optional<GlProgram>, std::less<>>;

std::unique_ptr<GlDevice>& OpenDevice() { return ProcessWide<std::unique_ptr<GlDevice>>(); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Clearing obeys the write masks, which the last draw may have left closed, so they are opened
// first. It obeys the scissor box too, which `Draw` sets beforehand to spare what lies outside the
// viewport.
void Clear(const DrawView& view) {
  const Color color = view.ClearColor.value_or(Color());
  glClearColor(color.r, color.g, color.b, color.a);
  glColorMask(true, true, true, true);
  glDepthMask(true);
  glStencilMask(0xFF);
  glClear(GL_STENCIL_BUFFER_BIT | (view.ClearColor ? GL_COLOR_BUFFER_BIT : 0) |
          (view.ClearsDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void SetBlending(ShaderPass::Blending blend) {
  Switch(GL_BLEND, blend != ShaderPass::Blending::Opaque);
  // Alpha adds up as coverage, so that what is drawn over an opaque picture leaves it opaque.
  if (blend == ShaderPass::Blending::Alpha) {
    // Half-transparent over opaque gives an alpha of 0.5 * 1 + 1 * (1 - 0.5) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    // Adds the colour, scaled by its alpha, and leaves the target's alpha as it was. Opaque passes
    // get these factors too, without effect, as blending is off for them.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  }
}

void SetDepthAndFaces(const ShaderPass& pass, bool is_flat, bool is_mirrored) {
  Switch(GL_DEPTH_TEST, !is_flat);
  // A pass that does not test still has the test enabled, with a comparison that always succeeds,
  // because GL writes no depth while the test is disabled. In a flat view it is disabled, so
  // nothing writes depth there.
  glDepthFunc(pass.TestsDepth ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(pass.WritesDepth);
  Switch(GL_CULL_FACE, !is_flat && pass.Cull != ShaderPass::Culling::Off);
  glCullFace(pass.Cull == ShaderPass::Culling::Front ? GL_FRONT : GL_BACK);
  // Front faces run clockwise. A mirroring transform turns their winding round, so the other
  // direction counts as front then.
  glFrontFace(is_mirrored ? GL_CCW : GL_CW);
}

void SetStencil(const StencilState& stencil) {
  // Indexed by the value of `StencilState::Operation`, so the two must keep the same order.
  constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR};
  Switch(GL_STENCIL_TEST, stencil != StencilState());
  glStencilFunc(stencil.Comparison == StencilState::Test::Equal ? GL_EQUAL : GL_ALWAYS, stencil.Reference,
                stencil.ReadMask);
  // Only a pixel that passes both the stencil and the depth test changes the stencil buffer.
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<size_t>(stencil.OnPass)]);
  glStencilMask(stencil.WriteMask);
  glColorMask(stencil.WritesColor, stencil.WritesColor, stencil.WritesColor, stencil.WritesColor);
}

// The call's own texture takes the place of the material's for "_MainTex" alone. A missing texture
// becomes white, which leaves a colour unchanged when multiplied with it.
const Texture& TextureFor(std::string_view sampler, const DrawCall& call, const RenderTexture& target) {
  const Texture* texture =
      call.Texture && sampler == "_MainTex" ? call.Texture : call.Material->GetTexture(sampler).get();
  if (!IsAlive(texture)) return *Texture2D::White();
  // What a texture shows while it is being drawn into is undefined.
  return texture == &target ? *Texture2D::Black() : *texture;
}

}  // namespace

struct GlDevice::Resources {
  Counterparts<GlTexture> Textures;
  Counterparts<GlTarget> Targets;
  Counterparts<GlGeometry> Meshes;
  Counterparts<Variants> Shaders;
  GlGeometry Stream;

  GlTarget& TargetOf(const RenderTexture& texture) {
    // Checked before the lookup, which would otherwise make a new target for a destroyed texture.
    if (texture.IsDestroyed()) throw NullReferenceError("the render texture has been destroyed");
    return Targets.Of(texture, texture);
  }

  // Calls without a mesh share one streamed geometry, so the result holds only until the next such
  // call. A mesh keeps its own and uploads again only after a change.
  const GlGeometry& GeometryOf(const DrawCall& call) {
    if (!call.Mesh) {
      Stream.Stream(*call.Geometry);
      return Stream;
    }
    GlGeometry& kept = Meshes.Of(*call.Mesh);
    kept.Keep(*call.Mesh);
    return kept;
  }

  void DropOrphans() {
    Textures.DropOrphans();
    Targets.DropOrphans();
    Meshes.DropOrphans();
    Shaders.DropOrphans();
  }
};

GlDevice& GlDevice::Get() {
  if (!IsOpen()) Open(GlContext::CreateHeadless());
  return *OpenDevice();
}

bool GlDevice::IsOpen() { return OpenDevice() != nullptr; }

void GlDevice::Open(std::unique_ptr<GlContext> context) {
  if (IsOpen()) throw InvalidOperationError("a graphics device is already open");
  OpenDevice() = std::make_unique<GlDevice>(std::move(context));
}

void GlDevice::Close() { OpenDevice() = nullptr; }

GlDevice::GlDevice(std::unique_ptr<GlContext> context)
    : context_(std::move(context)), resources_(std::make_unique<Resources>()) {
  // GL starts with dithering on, which may change colours according to where a pixel lies.
  glDisable(GL_DITHER);
}

GlDevice::~GlDevice() = default;

void GlDevice::Draw(const DrawView& view, std::span<const DrawCall> calls) {
  // Done before any lookup, while nobody holds a reference to an entry that may be erased.
  resources_->DropOrphans();
  resources_->TargetOf(*view.Target).BindForDrawing();
  const auto [x, y, width, height] = view.Viewport;
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
  Clear(view);
  for (const DrawCall& call : calls) {
    // Reads the call's geometry even when it has a mesh, so `Geometry` must be set for both kinds.
    if (!call.Geometry->Indices.empty()) DrawPasses(view, call);
  }
}

void GlDevice::DrawPasses(const DrawView& view, const DrawCall& call) {
  const GlGeometry& geometry = resources_->GeometryOf(call);
  const auto draw = [&](const GlProgram& program, const ShaderPass& pass) {
    program.Use(call, view.WorldToClip, view.CameraPosition);
    // Comes after `Use`, because uniforms are written to the current program, and before the state
    // below, because making a render target on first use opens the colour and depth masks.
    BindTextures(program, call, *view.Target);
    SetBlending(pass.Blend);
    SetDepthAndFaces(pass, view.IsFlat, call.LocalToWorld.Determinant() < 0);
    SetStencil(call.Stencil);
    geometry.Draw();
  };
  // The error shader declares no uniforms of its own, so drawing with it never reaches for the
  // material, which may be null here. If it does not compile either, nothing is drawn.
  const auto draw_as_error = [&] {
    const auto error = BuiltInShaders::Error();
    if (const GlProgram* program = ProgramOf(*error, 0, {})) draw(*program, error->Source().Passes.front());
  };

  if (!call.Material || !IsAlive(call.Material->Shader)) return draw_as_error();
  const Shader& shader = *call.Material->Shader;
  for (int pass = 0; pass < shader.PassCount(); ++pass) {
    if (call.Pass != DrawCall::kEveryPass && call.Pass != pass) continue;
    const GlProgram* program = ProgramOf(shader, pass, call.Material->Keywords);
    // A pass that did not compile is drawn in the error colour, while the other passes go ahead as
    // usual.
    program ? draw(*program, shader.Source().Passes[pass]) : draw_as_error();
  }
}

// Finds or compiles the variant for the current global level of detail, so a change of that level
// leads to another variant by itself. Keywords are compared in order: {A, B} and {B, A} are two
// variants. The pointer stays good while the shader's entry does.
const GlProgram* GlDevice::ProgramOf(const Shader& shader, int pass, const std::vector<std::string>& keywords) {
  const int lod = Shader::GlobalMaximumLod();
  Variants& variants = resources_->Shaders.Of(shader);
  auto variant = variants.find(std::tie(pass, lod, keywords));
  if (variant == variants.end()) {
    // The empty entry goes in before compiling, so a failure is remembered and neither compiled
    // nor logged again.
    variant = variants.try_emplace({pass, lod, keywords}).first;
    try {
      variant->second.emplace(shader.Source().Passes[pass], keywords, lod);
    } catch (const FormatError& error) {
      EngineLog::Error(
          Format("Pass {0} of the shader \"{1}\" does not compile: {2}", pass, shader.Name(), error.what()));
    }
  }
  return variant->second ? &*variant->second : nullptr;
}

void GlDevice::BindTextures(const GlProgram& program, const DrawCall& call, const RenderTexture& target) {
  // Sampler n gets unit n, the number that `GlProgram::ListUniforms` stored in the program.
  for (GLenum unit = GL_TEXTURE0; const auto& sampler : program.Samplers()) {
    const Texture& texture = TextureFor(sampler.Name, call, target);
    // The unit is chosen first, since both branches bind to the active one.
    glActiveTexture(unit++);
    if (const auto* drawn = Cast<const RenderTexture>(&texture)) {
      resources_->TargetOf(*drawn).BindForSampling(*drawn);
    } else {
      resources_->Textures.Of(texture).Bind(dynamic_cast<const Texture2D&>(texture));
    }
    const Vector2 size = texture.Size();
    // A texture of 256 by 128 gives (1/256, 1/128, 256, 128). GL ignores the write if the location
    // is -1.
    glUniform4f(sampler.TexelSizeLocation, 1 / size.x, 1 / size.y, size.x, size.y);
  }
}

void GlDevice::Finish() { glFinish(); }

Picture GlDevice::ReadPixels(const RenderTexture& texture) {
  resources_->TargetOf(texture).BindForReading();
  Picture picture(texture.Width(), texture.Height());
  // Rows come from the bottom up. At four bytes a pixel they fit GL's default alignment of 4, so
  // there are no gaps between them.
  glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

void GlDevice::CopyToWindow(const RenderTexture& texture, int width, int height) {
  resources_->TargetOf(texture).BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A blit obeys the scissor box, and `Draw` leaves its own switched on.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

bool GlDevice::Compile(const Shader& shader, const std::vector<std::string>& keywords) {
  bool all_compile = true;
  // `&=` does not stop at the first failure, so every pass is compiled and has its error logged.
  for (int pass = 0; pass < shader.PassCount(); ++pass) all_compile &= ProgramOf(shader, pass, keywords) != nullptr;
  return all_compile;
}

}  // namespace Engine
