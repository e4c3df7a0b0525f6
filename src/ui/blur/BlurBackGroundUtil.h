#pragma once

#include <memory>
#include <vector>

#include "ui/blur/BlurBackground.h"

namespace RQFrame {

class PopLayout;
class PopManager;

/// Keeps a stack's one blur object directly beneath its top blurred pop-up, with a snapshot of all that lies below that
/// pop-up, hidden pop-ups included. Main thread only.
struct BlurBackGroundUtil {
  using PopList = std::vector<std::shared_ptr<PopLayout>>;

  /// For the game's own use: no blur reads it.
  static inline std::vector<Handle<Camera>> m_replaceblurCameraList;
  static void ReplaceCameraList(std::vector<Handle<Camera>> cameras) { m_replaceblurCameraList = std::move(cameras); }

  /// Gives the stack its `_blurBG` and `blur` in a later frame, unless the load fails or the stack has gone by then.
  static void LoadBlurTemplate(const std::shared_ptr<PopManager>& panelManeger);

  // The lists are copies, because hiding and showing a pop-up runs the game's code.

  /// For a blurred pop-up that has entered the list. Nothing changes when a blurred one lies above it.
  static void CreateBlurMask(Handle<SceneObject> blurBG, PopList popPanelList, std::shared_ptr<PopLayout> popLayout,
                             const PopManager* panelManeger);
  /// For one that has left the list: the blur object moves beneath the next blurred one, or is deactivated.
  static void RemoveBlurMask(Handle<SceneObject> blurBG, PopList popPanelList, const PopManager* panelManeger);

  /// Null is ignored.
  static void GenerateBlurBG(Handle<BlurBackground> blur);
};

}  // namespace RQFrame
