#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/events/EventData.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {

class BlurBackground;
class StageHideHelper;

/// A stack of open pop-ups below one root node. It orders them by priority, gives each its mask, hides those that are
/// covered, and closes the top one on a press outside its content.
///
/// The system manager owns one, and so does each stage. Main thread only.
class PopManager : public Object {
 public:
  using List = std::vector<std::shared_ptr<PopLayout>>;
  using Callback = Delegate<void(const std::shared_ptr<PopLayout>&)>;

  /// Bottom first.
  List popPanelList;
  Handle<Transform> PopRoot;
  /// Null for the system's stack.
  std::shared_ptr<StageHideHelper> HideHelper;

  /// Whether pop-ups may have blurred backgrounds.
  bool isOpenBlur = true;
  /// The object that shows the blurred background, and its component. Null until the template has loaded.
  Handle<SceneObject> _blurBG;
  Handle<BlurBackground> blur;

  Callback NotifyAddPopLayout;
  /// Runs for every request to leave, even of a pop-up that is not in the stack.
  Callback NotifyRemovePopLayout;
  /// A pop-up was added on top, or is the top one after a removal.
  Callback PopToTopCallBack;
  Action PopEmptyCallBack;

  explicit PopManager(std::shared_ptr<StageHideHelper> hideHelper = nullptr) : HideHelper(std::move(hideHelper)) {}

  /// Null while there is no system manager, or no current stage.
  static std::shared_ptr<PopManager> OfSystem();
  static std::shared_ptr<PopManager> OfCurrentStage();

  /// Sets the root, and begins to load the blur object if that is wanted.
  void Initialize(Handle<Transform> rootTransform);

  /// Disposes every pop-up, from the top down. What one of them throws is swallowed.
  void RemoveAllDialog();

  // Queries. A search gives the lowest match, or null.

  std::shared_ptr<PopLayout> GetTopPopLayout() const { return GetPopLayout(getPopCount() - 1); }
  bool IsTopPopLayout(const std::shared_ptr<PopLayout>& popLayout) const;
  /// Null for an index outside the list.
  std::shared_ptr<PopLayout> GetPopLayout(int index) const;
  int GetPoplayoutCount() const { return getPopCount(); }
  int getPopCount() const { return static_cast<int>(popPanelList.size()); }
  List& getPanelList() { return popPanelList; }
  bool HasPopPanel(const std::shared_ptr<PopLayout>& popLayout) const;
  /// By the exact class.
  std::shared_ptr<PopLayout> GetPopLayoutByType(const Type& type) const;
  std::shared_ptr<PopLayout> FindFirstPopLayoutByName(std::string_view name) const;

  // For the pop-ups and their masks.

  /// A pop-up that is in the stack already keeps its place.
  std::shared_ptr<PopLayout> AddPopPanel(std::shared_ptr<PopLayout> popLayout);
  /// Destroys the container, and restores the pop-up that is then on top.
  void RemovePopPanel(std::shared_ptr<PopLayout> popLayout);
  /// Hides the pop-ups that the top one covers, where either of the two wishes it.
  void HandPreDialogState();

  /// Closes a top pop-up that is not modal, when the press lies outside its content.
  void TouchOutOfBounds(const EventData& eventData);
  void OnMaskClick(Handle<SceneObject> /*mask*/, const EventData& eventData) { TouchOutOfBounds(eventData); }

 private:
  int InsertionIndex(int priority) const;
  void ApplyDepthOffsets();
  void CreateMask(const std::shared_ptr<PopLayout>& popup);
  void TakeOut(const std::shared_ptr<PopLayout>& popup);
  void RestoreTop();
};

}  // namespace RQFrame
