/*
 * Keeps a renderer's material in step with the effect's settings and animates it frame by frame.
 * `OnCreated` obtains the material, `OnStarted` sets the clocks and chooses the animations, and
 * `OnFrame` then runs the tiles and the flow until `DisableIfIdle` finds nothing left to do. The
 * delay and the tiles share `start_time_`, which counts for the delay first and is restarted for
 * the tiles. Changing a mask offset replaces the material, since the offsets are part of its key.
 */
#include "widgets/effects/materials/EffectMaterialScript.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/graphics/drawing/Renderer.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "widgets/effects/materials/EffectMaterialKey.h"
#include "widgets/effects/materials/LOGHelper.h"
#include "widgets/effects/materials/TileGrid.h"

namespace RQFrame {
namespace {

using Script = EffectMaterialScript;

struct BlendShader {
  std::shared_ptr<Shader> Script::* Field;
  std::string_view Name;
};

/// By `BlendMode`.
constexpr std::array<BlendShader, 4> kBlendShaders = {{
    {&Script::AlphaBlendShader, "Effect_Mid/Alpha Blend"},
    {&Script::AdditiveShader, "Effect_Mid/Additive"},
    {&Script::AlphaBlendShaderZTestOff, "Effect_Mid/Alpha Blend ZTestOff"},
    {&Script::AdditiveShaderZTestOff, "Effect_Mid/Additive ZTestOff"},
}};

/// By `LayerMode`.
constexpr std::array kRenderQueues = {2999, 3000, 3001, 2399, 2400, 2401};

constexpr Rect kWholeTexture{0, 0, 1, 1};
// Compared with squares, so that the sign of a speed does not matter: about 0.1 in either
// direction counts as moving, while 0.05 gives 0.0025 and does not.
constexpr float kLeastFlowSpeedSquared = 0.01f;

void ShowWindow(Material& material, Rect window) {
  material.SetVector("_UVTile", {window.x, window.y, window.width, window.height});
}

}  // namespace

RQ_ENUM(Script::BlendMode, AlphaBlend, Additive, AlphaBlendZTestOff, AdditiveZTestOff);
RQ_ENUM(Script::LayerMode, Front, Middle, Back, FrontOffset, MiddleOffset, BackOffset);
RQ_ENUM(Script::SeqType, TimeSequence, TimeRandom, FixedFrame);

// The mask offsets are registered twice: as plain fields, which bypass the setters, and as
// properties, whose setters build a new material.
RQ_CLASS_PRIVATE(EffectMaterialScript, Component)
    .Field("AlphaBlendShader", &Script::AlphaBlendShader)
    .Field("AdditiveShader", &Script::AdditiveShader)
    .Field("AlphaBlendShaderZTestOff", &Script::AlphaBlendShaderZTestOff)
    .Field("AdditiveShaderZTestOff", &Script::AdditiveShaderZTestOff)
    .Field("material", &Script::material)
    .Transient()
    .Field("blend", &Script::blend)
    .Field("layer", &Script::layer)
    .Field("savematfile", &Script::savematfile)
    .Field("color", &Script::color)
    .Field("brightness", &Script::brightness)
    .Field("delay", &Script::delay)
    .Field("mainTex", &Script::mainTex)
    .Field("uoffset", &Script::uoffset)
    .Field("voffset", &Script::voffset)
    .Field("uscale", &Script::uscale)
    .Field("vscale", &Script::vscale)
    .Field("uvrotate", &Script::uvrotate)
    .Field("maskTex", &Script::maskTex)
    .Field("_maskuoffset", &Script::mask_u_offset_)
    .Private()
    .Field("_maskvoffset", &Script::mask_v_offset_)
    .Private()
    .Property("maskuoffset", &Script::maskuoffset, &Script::SetMaskuoffset)
    .Transient()
    .Property("maskvoffset", &Script::maskvoffset, &Script::SetMaskvoffset)
    .Transient()
    .Field("maskuscale", &Script::maskuscale)
    .Field("maskvscale", &Script::maskvscale)
    .Field("maskuvrotate", &Script::maskuvrotate)
    .Field("flowTex", &Script::flowTex)
    .Field("flowuspeed", &Script::flowuspeed)
    .Field("flowvspeed", &Script::flowvspeed)
    .Field("flowDelayTime", &Script::flowDelayTime)
    .Field("flowStopTime", &Script::flowStopTime)
    .Field("flowOffset", &Script::flowOffset)
    .Field("flowRotate", &Script::flowRotate)
    .Field("flowStrengthValue", &Script::flowStrengthValue)
    .Field("flowStrengthCurve", &Script::flowStrengthCurve)
    .Field("tileCol", &Script::tileCol)
    .Field("tileRow", &Script::tileRow)
    .Field("seqType", &Script::seqType)
    .Field("seqValue", &Script::seqValue)
    .Field("once", &Script::once)
    .Field("forceSeparateAlpha", &Script::forceSeparateAlpha)
    .Field("m_isInFxMaker", &Script::m_isInFxMaker)
    .Property("renderQueue", &Script::renderQueue, &Script::SetRenderQueue)
    .Transient()
    .Method("Pause", &Script::Pause)
    .Method("ResetEffectMaterialScript", &Script::ResetEffectMaterialScript);

// The material.

void EffectMaterialScript::OnCreated() {
  for (const auto& [field, name] : kBlendShaders) {
    if (!IsAlive(this->*field)) this->*field = Shader::Find(name);
  }
  const auto renderer = GetComponent<Renderer>();
  if (!m_isInFxMaker) material = renderer ? renderer->OwnMaterial() : nullptr;
  start_time_ = Time::Now();

  if (IsAlive(material)) {
    if (ToLower(material->Name()).find("diffuse") != std::string::npos) {
      LOGHelper::LogError("effect material error:" + Name());
    }
    // Passing true leaves the keywords that the material came with, and its textures are not
    // written here either.
    RefreshParameter(material, true);
  } else if (m_isInFxMaker && renderer) {
    // This is null when the blend has no shader. Both refreshes then return without doing
    // anything.
    material = NewMaterial();
    if (material) renderer->SetOwnMaterial(material);
    RefreshTexture();
    RefreshParameter();
  }
}

void EffectMaterialScript::OnDestroyed() { Destroy(std::exchange(material, nullptr)); }

int EffectMaterialScript::renderQueue() const { return IsAlive(material) ? material->EffectiveRenderQueue() : 0; }

void EffectMaterialScript::SetRenderQueue(int queue) {
  // Holds until the next `RefreshParameter`, which writes the queue of `layer` again.
  if (IsAlive(material)) material->RenderQueue = queue;
}

void EffectMaterialScript::CreateMaterial() {
  const auto renderer = GetComponent<Renderer>();
  const auto shader = ShaderOfBlend();
  if (!renderer || !shader) return;
  // Textures and numbers are not written on this path. `ChangeMaskOffset` follows up with
  // `RefreshChange`, which writes them.
  if (!savematfile) {
    material = NewMaterial();
    return renderer->SetSharedMaterial(material);
  }

  const auto prepared = BuiltInResources::Load<Material>("AutoMaterial/" + EncodePropertyLess());
  // The key contains the blend mode but not the shader, and the shader fields can be set to
  // something else, so a material found by key may still not fit. Names are compared so that two
  // instances of one shader match.
  const bool fits = prepared && prepared->Shader && prepared->Shader->Name() == shader->Name();
  material = fits ? prepared->Copy() : NewMaterial();
  renderer->SetOwnMaterial(material);
  RefreshTexture();
  RefreshParameter();
}

std::string EffectMaterialScript::EncodePropertyLess() const { return EffectMaterialKey::Of(*this); }

std::shared_ptr<Shader> EffectMaterialScript::ShaderOfBlend() const {
  // `at` throws for a value outside the enum, and the table has to keep the enum's order.
  const auto& shader = this->*kBlendShaders.at(static_cast<size_t>(blend)).Field;
  return IsAlive(shader) ? shader : nullptr;
}

std::shared_ptr<Material> EffectMaterialScript::NewMaterial() const {
  const auto shader = ShaderOfBlend();
  return shader ? New<Material>(shader) : nullptr;
}

void EffectMaterialScript::ChangeMaskOffset(float& offset, float value) {
  // The offset is stored first because `CreateMaterial` computes the key from it. `RefreshChange`
  // comes last, so that it writes to the new material, or to the present one if none could be
  // made.
  offset = value;
  // A template that is being read keeps the material that it names.
  if (!GetSceneObject()->GetScene()) return;
  CreateMaterial();
  RefreshChange();
}

void EffectMaterialScript::RefreshChange() {
  RefreshTexture();
  RefreshParameter();
  Rewind();
}

void EffectMaterialScript::RefreshTexture(const std::shared_ptr<Material>& target) const {
  // An unset texture leaves the target's earlier one in place. The keywords tell the shader
  // whether there is a mask or flow texture.
  if (!IsAlive(target)) return;
  if (IsAlive(mainTex)) target->SetMainTexture(mainTex);
  if (IsAlive(maskTex)) target->SetTexture("_MaskTex", maskTex);
  if (IsAlive(flowTex)) target->SetTexture("_FlowTex", flowTex);
}

void EffectMaterialScript::RefreshParameter(const std::shared_ptr<Material>& target, bool is_running) const {
  if (!IsAlive(target)) return;
  if (!is_running) RefreshKeywords(*target);
  target->SetMainColor(color);
  target->SetVector("_UVParam", {uoffset, voffset, uscale, vscale});
  target->SetFloat("_Rotate", uvrotate);
  target->SetVector("_MaskUVParam", {mask_u_offset_, mask_v_offset_, maskuscale, maskvscale});
  target->SetFloat("_MaskRotate", maskuvrotate);
  target->SetFloat("_Brightness", brightness);
  target->SetFloat("_FlowRotate", flowRotate);
  target->RenderQueue = kRenderQueues.at(static_cast<size_t>(layer));
}

void EffectMaterialScript::RefreshKeywords(Material& target) const {
  // All four keywords go before one of each pair is added, so On and Off never stand together.
  // With a mask and no flow, {"X", "MASK_OFF"} becomes {"MASK_ON", "_FLOW_OFF", "X"}.
  std::erase_if(target.Keywords, [](const std::string& keyword) {
    return kMaskKeywords.Contains(keyword) || kFlowKeywords.Contains(keyword);
  });
  target.Keywords.insert(target.Keywords.begin(), {kMaskKeywords.For(maskTex), kFlowKeywords.For(flowTex)});
}

// The animations.

void EffectMaterialScript::OnStarted() {
  // Taken again here, so that time between creation and start does not count towards the delay.
  // The flow's limits are fixed now: started at 10 with a delay of 2 and a `flowStopTime` of 5, it
  // runs from 12 up to 17.
  start_time_ = Time::Now();
  flow_ = {.StartTime = start_time_ + flowDelayTime, .StopTime = start_time_ + flowDelayTime + flowStopTime};
  ChooseAnimations();
  if (IsAlive(material)) {
    material->SetVector("_FlowUVParam", Vector4::Zero());
    if (delay > 0.0f) material->SetMainColor(material->MainColor().WithAlpha(0.0f));
  }
  DisableIfIdle();
}

void EffectMaterialScript::OnFrame() {
  if (paused_since_ || !IsAlive(material)) return;
  if (m_isInFxMaker) {
    EditorUpdate();
  } else {
    RuntimeUpdate();
  }
}

void EffectMaterialScript::RuntimeUpdate() {
  // `UpdateUVTile` waits out the delay itself, so only an effect without tiles does it here. The
  // flow has its own start time and also runs during the delay.
  if (uses_tiles_) {
    UpdateUVTile();
  } else if (IsDelayed()) {
    WaitOutDelay();
    DisableIfIdle();
  }
  if (uses_flow_) UpdateFlow();
}

void EffectMaterialScript::EditorUpdate() {
  UpdateUVTile();
  UpdateFlow();
}

bool EffectMaterialScript::UseFlowAnim() const {
  return flowuspeed * flowuspeed >= kLeastFlowSpeedSquared || flowvspeed * flowvspeed >= kLeastFlowSpeedSquared ||
         IsAlive(flowTex);
}

void EffectMaterialScript::UpdateUVTile() {
  if (!IsAlive(material)) return;
  // The delay is tested again below because this call may end it, and the tiles then go on in the
  // same frame.
  if (IsDelayed()) WaitOutDelay();
  if (IsDelayed() || have_tiles_ended_) return;

  const TileGrid grid{tileCol, tileRow};
  if (grid.IsEmpty()) {
    ShowWindow(*material, kWholeTexture);
  } else if (grid.Count() == 1) {
    tile_ = 0;
    if (!std::exchange(has_shown_single_tile_, true)) ShowWindow(*material, kWholeTexture);
  } else {
    AdvanceTile();
    // At the end of a `once` sequence `tile_` has already wrapped to 0. Not writing its window
    // keeps the last tile on view; in authoring tools the first one is shown.
    if (!have_tiles_ended_ || m_isInFxMaker) ShowWindow(*material, grid.WindowOf(tile_));
  }
}

void EffectMaterialScript::AdvanceTile() {
  const int64_t count = TileGrid{tileCol, tileRow}.Count();
  if (seqType == SeqType::FixedFrame) {
    // A value beyond the grid wraps: 5.7 in a grid of 4 tiles gives tile 1.
    tile_ = TruncateToInt(seqValue) % count;
    return;
  }

  // The replacement is stored in the field, which the material key reads as well.
  if (seqValue <= 0.0f) seqValue = EPSILON;
  if (Time::Now() - start_time_ < seqValue) return;
  if (seqType == SeqType::TimeRandom) {
    // Should the draw be 1, the result equals `count`, and the modulo below makes it 0. In the
    // other branch `++tile_` must stand before `once`, or endless sequences would not advance.
    tile_ = TruncateToInt<int64_t>(Random::Value() * static_cast<double>(count));
  } else if (++tile_ >= count && once) {
    have_tiles_ended_ = true;
    material->SetMainColor(color);
  }
  tile_ %= count;
  // Restarting from now means one tile per call at most: with 0.1 seconds per tile, a frame of
  // 0.35 seconds still advances by one.
  start_time_ = Time::Now();
}

void EffectMaterialScript::WaitOutDelay() {
  // The wait is compared before it is measured, so the delay ends one call after the time is up:
  // with a delay of 1, a call at 1.02 only stores 1.02, and the next one shows the effect.
  if (delay_waited_ < delay) {
    delay_waited_ = Time::Now() - start_time_;
    return;
  }
  has_delay_ended_ = true;
  start_time_ = Time::Now();
  if (IsAlive(material)) material->SetMainColor(color);
}

void EffectMaterialScript::UpdateFlow() {
  if (!IsAlive(material) || Time::Now() < flow_.StartTime || Time::Now() >= flow_.StopTime) return;
  flow_.Elapsed += Time::Delta();
  flow_.Offset += Vector2{flowuspeed, flowvspeed} * Time::Delta();
  // `Elapsed` adds up only the frames that ran, so pauses do not move the curve. After 1 second of
  // a `flowStopTime` of 4, the curve is read at 0.25.
  const float strength = flowStrengthCurve.Evaluate(flow_.Elapsed / flowStopTime) * flowStrengthValue;
  material->SetVector("_FlowUVParam", {flow_.Offset.x, flow_.Offset.y, strength, flowOffset});
}

void EffectMaterialScript::Pause(bool pause) {
  if (pause) {
    paused_since_ = Time::Now();
  } else if (const auto since = std::exchange(paused_since_, std::nullopt)) {
    // Moving the start by the length of the pause keeps the time already spent: started at 10,
    // paused at 12 and resumed at 15, the start becomes 13, and 2 seconds still count.
    start_time_ += Time::Now() - *since;
  }
}

void EffectMaterialScript::ResetEffectMaterialScript() {
  Rewind();
  ChooseAnimations();
  // `Rewind` leaves the tile alone, so that `RefreshChange` goes on from the current one; a reset
  // has to clear it here.
  tile_ = 0;
  paused_since_.reset();
  if (IsAlive(material)) material->SetMainColor(color);
}

void EffectMaterialScript::ChooseAnimations() {
  uses_tiles_ = UseTileAnim();
  uses_flow_ = UseFlowAnim();
}

void EffectMaterialScript::Rewind() {
  start_time_ = Time::Now();
  delay_waited_ = 0.0;
  has_delay_ended_ = false;
  have_tiles_ended_ = false;
}

void EffectMaterialScript::DisableIfIdle() {
  // A delayed effect is still transparent, and if it were disabled now, no frame would come to
  // give it its colour.
  const bool is_still_to_appear = IsDelayed() && IsAlive(material);
  if (!uses_tiles_ && !uses_flow_ && !is_still_to_appear && !m_isInFxMaker) SetEnabled(false);
}

}  // namespace RQFrame
