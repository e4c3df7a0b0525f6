#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Drives the material of its object's renderer for a particle-like effect: a main texture that may be an atlas of
/// tiles played in turn, a mask, and a scrolling texture that distorts the main one (the flow). It disables itself once
/// it has nothing to animate, and destroys the material when it is destroyed. Times are scaled seconds.
class EffectMaterialScript : public Component {
 public:
  enum class BlendMode : uint8_t { AlphaBlend, Additive, AlphaBlendZTestOff, AdditiveZTestOff };
  /// The render queues 2999, 3000 and 3001, and with `Offset` 2399, 2400 and 2401.
  enum class LayerMode : uint8_t { Front, Middle, Back, FrontOffset, MiddleOffset, BackOffset };
  /// The next tile or a random one every `seqValue` seconds, or always the tile `seqValue`.
  enum class SeqType : uint8_t { TimeSequence, TimeRandom, FixedFrame };

  /// Takes the place of a `seqValue` of 0 seconds or less.
  static constexpr float EPSILON = 0.00001f;

  /// Those that are not set at creation are looked for among the loaded shaders, as "Effect_Mid/Alpha Blend" and so on.
  std::shared_ptr<Shader> AlphaBlendShader;
  std::shared_ptr<Shader> AdditiveShader;
  std::shared_ptr<Shader> AlphaBlendShaderZTestOff;
  std::shared_ptr<Shader> AdditiveShaderZTestOff;
  /// At first the renderer's own copy of the material that it came with.
  std::shared_ptr<Material> material;

  BlendMode blend = BlendMode::AlphaBlend;
  LayerMode layer = LayerMode::Middle;
  /// Whether `CreateMaterial` looks for a prepared material.
  bool savematfile = true;
  Color color = Color::White();
  float brightness = 1.0f;
  /// How long the effect is transparent at first.
  float delay = 0.0f;

  std::shared_ptr<Texture> mainTex;
  float uoffset = 0.0f;
  float voffset = 0.0f;
  float uscale = 1.0f;
  float vscale = 1.0f;
  float uvrotate = 0.0f;

  std::shared_ptr<Texture> maskTex;
  float maskuscale = 1.0f;
  float maskvscale = 1.0f;
  float maskuvrotate = 0.0f;

  std::shared_ptr<Texture> flowTex;
  float flowuspeed = 0.0f;
  float flowvspeed = 0.0f;
  /// The flow begins this long after the first frame, and lasts for `flowStopTime`.
  float flowDelayTime = 0.0f;
  float flowStopTime = 999.0f;
  float flowOffset = -0.5f;
  float flowRotate = 0.0f;
  /// Multiplies the curve, which spans the flow's time as 0..1.
  float flowStrengthValue = 0.1f;
  AnimationCurve flowStrengthCurve;

  /// Tiles run from left to right, and rows from the top down. A count of 0 or less shows the whole texture.
  int tileCol = 1;
  int tileRow = 1;
  SeqType seqType = SeqType::TimeSequence;
  float seqValue = 0.0f;
  /// Whether a sequence stays on its last tile.
  bool once = false;

  /// Only enters the key.
  bool forceSeparateAlpha = false;
  /// For authoring tools: the component makes its own material, and always animates.
  bool m_isInFxMaker = false;

  /// Setting either runs `CreateMaterial` and `RefreshChange`, which is too dear for every frame.
  float maskuoffset() const { return mask_u_offset_; }
  void SetMaskuoffset(float offset) { ChangeMaskOffset(mask_u_offset_, offset); }
  float maskvoffset() const { return mask_v_offset_; }
  void SetMaskvoffset(float offset) { ChangeMaskOffset(mask_v_offset_, offset); }

  /// The material's; 0 without one.
  int renderQueue() const;
  void SetRenderQueue(int queue);

  /// Gives the renderer a new material of the blend's shader. With `savematfile` it has the effect's values, and starts
  /// as a copy of the built-in resource "AutoMaterial/" + `EncodePropertyLess()` if that has the same shader. Without a
  /// renderer, or without that shader, nothing changes.
  void CreateMaterial();
  /// 32 hexadecimal digits that stand for the effect's values; see docs/formats.md.
  std::string EncodePropertyLess() const;

  /// Writes all values to the material, and begins the delay and the current tile's time anew.
  void RefreshChange();
  /// Writes those textures that are set.
  void RefreshTexture() const { RefreshTexture(material); }
  void RefreshTexture(const std::shared_ptr<Material>& target) const;
  /// Writes the colour, the numbers and the render queue, and the keywords unless `is_running`.
  void RefreshParameter() const { RefreshParameter(material, false); }
  void RefreshParameter(const std::shared_ptr<Material>& target, bool is_running) const;

  bool UseTileAnim() const { return tileCol != 1 || tileRow != 1; }
  bool UseFlowAnim() const;

  void UpdateUVTile();
  void UpdateFlow();
  /// Runs the animations that were in use at the first frame or the last reset.
  void RuntimeUpdate();
  /// Runs both.
  void EditorUpdate();
  /// One more frame's work, now.
  void ForceUpdate() { OnFrame(); }

  /// Holds the delay and the tiles back. The flow rests too, but still ends when it would have.
  void Pause(bool pause);
  /// Back to the first tile, and no longer paused. It neither enables the component nor restarts the flow.
  void ResetEffectMaterialScript();

  void DestroyObject(Handle<EngineObject> object) { Destroy(object); }

  // Only authoring tools have work for these.
  void UpdateAlpha() {}
  void EditorDisable() {}

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  struct Flow {
    double StartTime = 0.0;
    double StopTime = 0.0;
    float Elapsed = 0.0f;
    Vector2 Offset;
  };

  static const Registration registration_;

  std::shared_ptr<Shader> ShaderOfBlend() const;
  /// Null when the blend has no shader.
  std::shared_ptr<Material> NewMaterial() const;
  void ChangeMaskOffset(float& offset, float value);
  void RefreshKeywords(Material& target) const;

  void ChooseAnimations();
  void Rewind();
  void DisableIfIdle();
  bool IsDelayed() const { return delay > 0.0f && !has_delay_ended_; }
  void WaitOutDelay();
  void AdvanceTile();

  float mask_u_offset_ = 0.0f;
  float mask_v_offset_ = 0.0f;

  bool uses_tiles_ = true;
  bool uses_flow_ = true;
  /// Of the delay, and then of the current tile.
  double start_time_ = 0.0;
  double delay_waited_ = 0.0;
  bool has_delay_ended_ = false;
  int64_t tile_ = 0;
  bool have_tiles_ended_ = false;
  bool has_shown_single_tile_ = false;
  Flow flow_;
  std::optional<double> paused_since_;
};

}  // namespace RQFrame
