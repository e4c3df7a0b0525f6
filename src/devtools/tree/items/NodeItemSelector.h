#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/text/Format.h"
#include "devtools/tree/items/NodeItemBase.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/masks/Mask.h"

namespace RQFrame {

/// The base of the tools that try another asset on every `TComp` of the target's active subtree, but for masks. The
/// first choice remembers the components as they are; "default", or the end of the tool, puts them back.
template <class TItem, class TComp>
class NodeItemSelector : public NodeItemBase {
 public:
  using Item = std::shared_ptr<TItem>;

  /// Without options of its own.
  Handle<Dropdown> dop_selector;

  bool checkEnable(Handle<SceneObject> target) const override { return Has<TComp>(target); }

 protected:
  /// What is offered after "default". Null stops the components drawing.
  virtual std::vector<Item> getItems() const = 0;
  virtual std::string getItemName(const Item& item) const { return item ? item->Name() : "不渲染"; }
  virtual void setItemProperty(const Item& item, TComp& component) const = 0;
  virtual Item getItemProperty(const TComp& component) const = 0;
  /// Whether a component has the property at all.
  virtual bool HasItemProperty(const TComp&) const { return true; }

  static std::vector<Item> NoneAnd(std::vector<Item> items) {
    items.insert(items.begin(), nullptr);
    return items;
  }

  void OnStarted() override {
    dop_selector->AddOption("default");
    for (const Item& item : getItems()) dop_selector->AddOption(getItemName(item));
    dop_selector->SetValue(0);
    dop_selector->ItemText->SetText("default");
    dop_selector->ValueChanged += Bind(this, &NodeItemSelector::Select);
  }

  void OnDestroyed() override { Revert(); }

 private:
  struct Remembered {
    Handle<TComp> Target;
    Item Property;
    bool WasEnabled;
  };

  void Select(int option) {
    if (option > 0 && !Target()) return;
    const Handle<Text> label = dop_selector->ItemText;
    label->SetText(Concat(setProperty(option), "+", label->GetText()));
  }

  /// Gives the number of components that the choice holds for.
  size_t setProperty(int option) {
    if (option == 0) {
      Revert();
      return 0;
    }
    if (!remembered_) remembered_ = Remember();
    const Item item = getItems().at(option - 1);
    for (const Remembered& entry : *remembered_) {
      if (entry.Target) setItemProperty(item, *entry.Target);
    }
    return remembered_->size();
  }

  std::vector<Remembered> Remember() const {
    std::vector<Remembered> entries;
    for (const auto& component : Target()->template GetComponentsInChildren<TComp>()) {
      if (component->template GetComponent<Mask>() || !HasItemProperty(*component)) continue;
      entries.push_back({component, getItemProperty(*component), component->Enabled()});
    }
    return entries;
  }

  void Revert() {
    if (!remembered_) return;
    const std::vector<Remembered> entries = *std::exchange(remembered_, std::nullopt);
    for (const auto& [component, property, was_enabled] : entries) {
      if (!component) continue;
      setItemProperty(property, *component);
      component->SetEnabled(was_enabled);
    }
  }

  std::optional<std::vector<Remembered>> remembered_;
};

}  // namespace RQFrame
