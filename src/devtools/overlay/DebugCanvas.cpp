/*
 * Opens and closes the overlay, and builds its items anew at each opening. `doSwitch` flips
 * `opened_`, then `updateState` shows or hides the parts and either builds or clears the items.
 * Building clones the built-in templates first and then calls the process-wide open handlers,
 * whose `AddDebug...` calls all end in `AddDebugItem`. That method records each item in
 * `addon_items_`, which is how closing finds what to destroy. The handler list is guarded by a
 * lock; the items and menus are not.
 */
#include "devtools/overlay/DebugCanvas.h"

#include <mutex>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "devtools/frames/FrameRateView.h"
#include "devtools/overlay/BuiltinItem.h"
#include "devtools/overlay/NoBlockClickHandler.h"
#include "devtools/overlay/TestShortcut.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {
namespace {

struct OpenHandlers {
  /// Recursive, because a handler may be the first to use a class that then registers a handler of its own.
  std::recursive_mutex Mutex;
  Multicast<void(Handle<DebugCanvas>)> List;
};

}  // namespace

RQ_CLASS(BuiltinItem, Component).Field("path", &BuiltinItem::path);

RQ_CLASS(ItemTemplates, Component)
    .Field("button", &ItemTemplates::button)
    .Field("toggle", &ItemTemplates::toggle)
    .Field("menu", &ItemTemplates::menu)
    .Field("dropdown", &ItemTemplates::dropdown)
    .Field("info", &ItemTemplates::info);

RQ_CLASS(DebugCanvas, Component)
    .Field("templates", &DebugCanvas::templates)
    .Field("builtinItems", &DebugCanvas::builtinItems)
    .Field("itemsContainer", &DebugCanvas::itemsContainer)
    .Field("click_switch", &DebugCanvas::click_switch)
    .Field("frameRateView", &DebugCanvas::frameRateView)
    .Field("testShortcut", &DebugCanvas::testShortcut);

void DebugCanvas::addOpenHandler(OpenHandler handler) {
  auto& [mutex, handlers] = ProcessWide<OpenHandlers>();
  const std::scoped_lock lock(mutex);
  handlers += std::move(handler);
}

void DebugCanvas::ClearHandlers(const Type& type) {
  auto& [mutex, handlers] = ProcessWide<OpenHandlers>();
  const std::scoped_lock lock(mutex);
  // A handler without a target class is kept, whatever `type` is.
  handlers.RemoveIf(
      [&](const OpenHandler& handler) { return handler.TargetClass() && handler.TargetClass()->IsA(type); });
}

std::vector<Handle<SceneObject>> DebugCanvas::getPersistentSceneObjects() {
  // Relies on the scene that holds the kept objects being the last in the list.
  auto kept = Scene::All().back()->Roots();
  std::erase_if(kept, [](Handle<SceneObject> root) { return !root->ActiveInHierarchy(); });
  return kept;
}

void DebugCanvas::AddDebugItem(std::string_view path, Handle<Component> item, Handle<Text> text) {
  const auto parts = Split(path, '/');
  const bool is_in_menu = parts.size() > 1;
  // "Cheats/More gold" gives the name "More gold" in the menu "Cheats"; "More gold" alone gives
  // the same name in the root list.
  const std::string& name = parts[is_in_menu ? 1 : 0];
  const Handle<Transform> parent = is_in_menu ? getMenuContainer(parts[0]) : itemsContainer;

  item->SetName(name);
  if (text) text->SetText(name);
  item->GetTransform()->SetParent(parent, Placement::KeepLocal);
  addon_items_.push_back(item);
  // Comes last, so that a clone of an inactive template wakes with its name and parent in place.
  item->GetSceneObject()->SetActive(true);
}

Handle<Button> DebugCanvas::AddDebugButton(std::string_view path, Action action) {
  const auto button = Instantiate(templates->button);
  button->Clicked += std::move(action);
  AddDebugItem(path, button, button->GetComponentInChildren<Text>());
  return button;
}

Handle<Toggle> DebugCanvas::AddDebugToggle(std::string_view path, bool on, Delegate<void(bool)> action) {
  const auto toggle = Instantiate(templates->toggle);
  // Set before `action` is attached, so the starting value does not reach it.
  toggle->SetIsOn(on);
  toggle->ValueChanged += std::move(action);
  AddDebugItem(path, toggle, toggle->GetComponentInChildren<Text>());
  return toggle;
}

Handle<Dropdown> DebugCanvas::AddDebugDropdown(std::string_view path, std::string_view itemsStr, int currIndex,
                                               Delegate<void(int)> action) {
  const auto dropdown = Instantiate(templates->dropdown);
  dropdown->SetOptions(Split(itemsStr, ';'));
  dropdown->SetValue(currIndex);
  dropdown->ValueChanged += std::move(action);
  // Must follow `SetValue`, so that the name replaces a caption that the starting option has set.
  AddDebugItem(path, dropdown, dropdown->CaptionText);
  return dropdown;
}

Handle<Button> DebugCanvas::AddDebugInfo(std::string_view path, Delegate<std::string()> infoFunc, float) {
  const auto button = AddDebugButton(path, nullptr);
  // The text hangs below the button and goes when the button is destroyed, so it needs no record
  // of its own.
  const auto text = Instantiate(templates->info, button->GetTransform())->GetComponentInChildren<Text>();
  // Captures copies, because the clicks come after this call has returned.
  const Action refresh = [text, infoFunc] { text->SetText(infoFunc()); };
  refresh();
  button->Clicked += refresh;
  return button;
}

void DebugCanvas::doSwitch() {
  opened_ = !opened_;
  updateState();
}

void DebugCanvas::buidItems() {
  // Only forgets the old records; destroying the objects is the work of `clearItems`.
  addon_items_.clear();
  for (const auto& original : builtinItems->GetComponentsInChildren<BuiltinItem>(Inactive::Include)) {
    const auto item = Instantiate(original);
    AddDebugItem(item->path, item, item->getTextComponent());
  }

  auto& [mutex, handlers] = ProcessWide<OpenHandlers>();
  // Held for the whole walk, so another thread that registers or clears handlers waits until the
  // walk is over.
  const std::scoped_lock lock(mutex);
  handlers(this);
}

void DebugCanvas::clearItems() {
  // The menus themselves are in `addon_items_` too, so the loop below destroys them. Forgetting
  // the containers makes the next opening create new ones.
  menu_containers_.clear();
  for (const auto& item : addon_items_) {
    // An item may have been destroyed since it was added, and the list keeps its entries until the
    // next opening.
    if (item) Destroy(item->GetSceneObject());
  }
}

void DebugCanvas::OnCreated() { Scene::KeepAcrossLoads(GetSceneObject()); }

void DebugCanvas::OnStarted() {
  click_switch->clickListener += Bind(this, &DebugCanvas::doSwitch);
  // Applies the closed state at the start, whatever the parts' objects were set to.
  updateState();
}

// The tap area is not among the parts switched here, as it has to stay active to open the overlay
// again.
void DebugCanvas::updateState() {
  frameRateView->GetSceneObject()->SetActive(opened_);
  itemsContainer->GetSceneObject()->SetActive(opened_);
  testShortcut->GetSceneObject()->SetActive(opened_);
  opened_ ? buidItems() : clearItems();
}

Handle<Transform> DebugCanvas::getMenuContainer(const std::string& name) {
  // A new name gets a null entry here, which is filled in below. The reference stays valid because
  // map entries do not move.
  Handle<Transform>& container = menu_containers_[name];
  if (container) return container;

  const auto menu = Instantiate(templates->menu, itemsContainer);
  addon_items_.push_back(menu);
  menu->SetName(name);
  menu->GetComponentInChildren<Text>()->SetText(name);
  menu->SetIsOn(false);
  container = menu->GetTransform()->Find("itemsContainer");
  menu->ValueChanged += Bind(container->GetSceneObject(), &SceneObject::SetActive);
  // The toggle was switched off before its listener was attached, so the container has to be
  // hidden by hand to match it.
  container->GetSceneObject()->SetActive(false);
  return container;
}

}  // namespace RQFrame
