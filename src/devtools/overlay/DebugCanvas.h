#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/overlay/ItemTemplates.h"

namespace RQFrame {

class FrameRateView;
class NoBlockClickHandler;
class TestShortcut;

/// The developers' panel inside the shipped client. `SystemManager::EnableProfiler` activates its object, and a hidden
/// tap area then opens and closes it. Main thread only, but for the registration of handlers.
///
/// An item lives from one opening to the next closing, so items are added by open handlers:
///
///     DebugCanvas::addOpenHandler([](Handle<DebugCanvas> overlay) {
///       overlay->AddDebugButton("Cheats/More gold", &GiveGold);
///     });
class DebugCanvas : public Component {
 public:
  using OpenHandler = Delegate<void(Handle<DebugCanvas>)>;

  Handle<ItemTemplates> templates;
  /// The `BuiltinItem` templates lie below it.
  Handle<SceneObject> builtinItems;
  Handle<RectTransform> itemsContainer;
  Handle<NoBlockClickHandler> click_switch;
  Handle<FrameRateView> frameRateView;
  Handle<TestShortcut> testShortcut;

  /// `handler` runs at every later opening, in order of registration; one that throws ends the walk. Any thread, also
  /// before there is an overlay.
  static void addOpenHandler(OpenHandler handler);
  /// Removes the handlers that are bound to objects of a class or its subclasses. Any thread.
  static void ClearHandlers(const Type& type);

  /// The active roots that are kept across scene loads.
  static std::vector<Handle<SceneObject>> getPersistentSceneObjects();

  /// Puts `item` into the root list for the path "name", or into a menu for "menu/name"; further parts are ignored. The
  /// item's object and `text`, which may be null, take the name.
  void AddDebugItem(std::string_view path, Handle<Component> item, Handle<Text> text);

  // `action` is not called for the value that an item starts with.

  Handle<Button> AddDebugButton(std::string_view path, Action action);
  Handle<Toggle> AddDebugToggle(std::string_view path, bool on, Delegate<void(bool)> action);
  /// The options are separated by ";". The caption shows the item's name until one is chosen.
  Handle<Dropdown> AddDebugDropdown(std::string_view path, std::string_view itemsStr, int currIndex,
                                    Delegate<void(int)> action);
  /// Shows what `infoFunc` gives now and at each click. `updateInterval` has no effect.
  Handle<Button> AddDebugInfo(std::string_view path, Delegate<std::string()> infoFunc, float updateInterval);

  bool IsOpened() const { return opened_; }
  /// Opens or closes the overlay.
  void doSwitch();
  /// Adds the built-in items and calls the handlers. Items that are there already stay for good.
  void buidItems();
  void clearItems();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void updateState();
  Handle<Transform> getMenuContainer(const std::string& name);

  bool opened_ = false;
  std::vector<Handle<Component>> addon_items_;
  std::map<std::string, Handle<Transform>> menu_containers_;
};

}  // namespace RQFrame
