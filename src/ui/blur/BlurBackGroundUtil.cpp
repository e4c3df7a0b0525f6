/*
 * Keeps a stack's blur object and its picture in step with the pop-ups. `LoadBlurTemplate` asks
 * for the template, and `Install` makes the stack's copy once it arrives. After that,
 * `CreateBlurMask` and `RemoveBlurMask` follow one pattern: choose a pop-up, hide it and those
 * above it through `Staging`, take the picture, place the blur object, and restore the pop-ups.
 * The blur object is inactive while a picture is taken, and is shown again afterwards if a pop-up
 * needs it.
 */
#include "ui/blur/BlurBackGroundUtil.h"

#include <ranges>

#include "assets/service/IAssetService.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "stage/camera/RQCameraManager.h"
#include "stage/covering/StageHideHelper.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

using PopList = BlurBackGroundUtil::PopList;

constexpr Color kTint{0.6f, 0.6f, 0.6f, 1.0f};
/// How far the blur object lies behind its pop-up.
constexpr float kDepthGap = 0.1f;

// A pop-up may outlast its container, so both the pointer and the scene object are tested.
bool HasContainer(const std::shared_ptr<PopLayout>& popup) { return popup && popup->layout_SceneObject; }

int PlaceOf(Handle<SceneObject> object) { return object->GetTransform()->SiblingIndex(); }

void SetFakeHidden(PopLayout& popup, bool is_hidden) { is_hidden ? popup.OnFakeHide() : popup.OnFakeShow(); }

/// Hides and shows pop-ups for a snapshot, and puts each back as it was.
class Staging {
 public:
  /// Leaves exactly the pop-ups before `first_hidden` showing.
  void ShowOnlyBelow(const PopList& popups, ptrdiff_t first_hidden) {
    // Goes from the top down. With five pop-ups and `first_hidden` 3, entries 4 and 3 are hidden,
    // then 2, 1 and 0 are shown. Each state is noted before it is changed, since `Restore` goes by
    // it.
    for (ptrdiff_t index = std::ssize(popups) - 1; index >= 0; --index) {
      const auto& popup = popups[index];
      if (!HasContainer(popup)) continue;
      was_hidden_.emplace_back(popup, popup->IsFakeHide());
      SetFakeHidden(*popup, index >= first_hidden);
    }
  }

  void Restore() const {
    for (const auto& [popup, was_hidden] : was_hidden_) {
      // Tested again, because the game's code that runs on hiding and showing may have destroyed a
      // container in the meantime.
      if (HasContainer(popup)) SetFakeHidden(*popup, was_hidden);
    }
  }

 private:
  std::vector<std::pair<std::shared_ptr<PopLayout>, bool>> was_hidden_;
};

void SetTint(const SceneObject& blur_object, Color tint) {
  if (const auto image = blur_object.GetComponent<RawImage>()) image->SetColor(tint);
}

void ClearPicture(const SceneObject& blur_object) {
  if (const auto image = blur_object.GetComponent<RawImage>()) image->SetTexture(nullptr);
}

void MoveDirectlyBeneath(Handle<SceneObject> blur_object, Handle<SceneObject> container) {
  const int place = PlaceOf(container);
  // Taking the blur object out from a lower place moves the container down by one, hence `place -
  // 1`. With the blur object at 1 and the container at 4, index 3 puts them at 3 and 4. With the
  // blur object at 6, index 4 pushes the container to 5.
  blur_object->GetTransform()->SetSiblingIndex(PlaceOf(blur_object) < place ? place - 1 : place);
}

void SetDepthBehind(Handle<SceneObject> blur_object, Handle<SceneObject> container) {
  const auto node = blur_object->GetTransform();
  const float depth = container->GetTransform()->LocalPosition().z + kDepthGap;
  node->SetLocalPosition(Vector3::FromXY(node->LocalPosition().XY(), depth));
}

void CheckStage(const PopManager* stack) {
  if (stack && stack->HideHelper) stack->HideHelper->CheckAuto();
}

void Install(PopManager& stack, const std::shared_ptr<SceneObject>& blur_template) {
  stack._blurBG = Instantiate(blur_template, stack.PopRoot);
  stack._blurBG->GetTransform()->SetAsFirstSibling();
  stack.blur = SceneObjectExtension::GetOrAddComponent<BlurBackground>(stack._blurBG);
  stack.blur->Init();
  stack._blurBG->SetActive(false);

  // If the manager, its controller or the camera is missing, `targetCameraObj` stays as the
  // template has it.
  const RQCameraManager* cameras = Services::getCameraManager();
  const auto controller = cameras ? cameras->CameraController() : nullptr;
  if (controller && controller->Cam()) stack.blur->targetCameraObj = controller->Cam()->GetSceneObject();
}

void ShowBeneathTopBlurred(Handle<BlurBackground> blur, const PopList& popups) {
  const auto from_top = std::views::reverse(popups);
  const auto top =
      std::ranges::find_if(from_top, [](const auto& popup) { return HasContainer(popup) && popup->IsBlurBackGround; });
  if (top == from_top.end()) return;

  const auto blur_object = blur->GetSceneObject();
  const auto container = (*top)->layout_SceneObject;
  Staging staging;
  // The distance to the reversed end, less one, is the pop-up's index in the list. With five
  // pop-ups and a match second from the top, that is 4 - 1 = 3, so this pop-up and the one above
  // it are hidden.
  staging.ShowOnlyBelow(popups, from_top.end() - top - 1);
  ClearPicture(*blur_object);
  BlurBackGroundUtil::GenerateBlurBG(blur);
  blur_object->SetActive(true);
  // A blur object that already lies lower than the container keeps its place.
  if (PlaceOf(container) < PlaceOf(blur_object)) MoveDirectlyBeneath(blur_object, container);
  SetDepthBehind(blur_object, container);
  staging.Restore();
}

}  // namespace

void BlurBackGroundUtil::LoadBlurTemplate(const std::shared_ptr<PopManager>& panelManeger) {
  IAssetService* assets = Services::GetAssetService();
  if (!assets) return;
  // The stack is held weakly, so a pending load does not keep it alive.
  const auto on_loaded = [weak_stack = std::weak_ptr(panelManeger)](const std::shared_ptr<SceneObject>& blur_template,
                                                                    const std::string&) {
    const auto stack = weak_stack.lock();
    // A stack that is initialised twice asks twice.
    if (blur_template && stack && stack->PopRoot && !stack->_blurBG) Install(*stack, blur_template);
  };
  const auto loaded = assets->LoadAsset<SceneObject>("prefab/common/blur_bg.quab", "blur_bg", on_loaded, false);
  if (!loaded) return;

  // One reference, however many stacks ask, keeps the template for the life of the process.
  ExtendRefCount::Retain(loaded);
  if (loaded->RefCount > 1) ExtendRefCount::Release(loaded);
}

void BlurBackGroundUtil::CreateBlurMask(Handle<SceneObject> blurBG, PopList popPanelList,
                                        std::shared_ptr<PopLayout> popLayout, const PopManager* panelManeger) {
  if (!blurBG) return Log::InfoToFile("BlurBackGroundUtil:CreateBlurMask  blurBG is null");
  if (!HasContainer(popLayout)) return Log::InfoToFile("BlurBackGroundUtil:CreateBlurMask  popLayout is null");
  const auto container = popLayout->layout_SceneObject;
  // An active blur object above this container serves a pop-up higher up and must keep its
  // picture. An inactive one may merely have been left at an old place, so its position alone does
  // not count.
  if (PlaceOf(container) < PlaceOf(blurBG) && blurBG->ActiveSelf()) return;

  const auto blur = blurBG->GetComponent<BlurBackground>();
  // Without a `BlurBackground` the object is a plain black mask: an `AlphaMask` of 0.5 gives
  // half-transparent black. It is then shown where it stands, with no picture taken.
  SetTint(*blurBG, blur ? kTint : Color{0.0f, 0.0f, 0.0f, popLayout->AlphaMask});
  if (!blur) return blurBG->SetActive(true);

  blurBG->SetActive(false);
  Staging staging;
  // A pop-up that is not in the list has no known place in the stack, so the others are left as
  // they are for the picture.
  if (const auto place = std::ranges::find(popPanelList, popLayout); place != popPanelList.end()) {
    staging.ShowOnlyBelow(popPanelList, place - popPanelList.begin());
  }
  GenerateBlurBG(blur);
  if (!popPanelList.empty()) {
    MoveDirectlyBeneath(blurBG, container);
    SetDepthBehind(blurBG, container);
  }
  staging.Restore();
  CheckStage(panelManeger);
  blurBG->SetActive(true);
}

void BlurBackGroundUtil::RemoveBlurMask(Handle<SceneObject> blurBG, PopList popPanelList,
                                        const PopManager* panelManeger) {
  if (!blurBG) return;
  // Deactivated first, which keeps it out of the next picture and is also the final state when no
  // blurred pop-up remains.
  blurBG->SetActive(false);
  if (popPanelList.empty()) ClearPicture(*blurBG);
  if (const auto blur = blurBG->GetComponent<BlurBackground>()) ShowBeneathTopBlurred(blur, popPanelList);
  CheckStage(panelManeger);
}

void BlurBackGroundUtil::GenerateBlurBG(Handle<BlurBackground> blur) {
  if (!blur) return;
  blur->Blur();
  blur->isBlurred = true;
}

}  // namespace RQFrame
