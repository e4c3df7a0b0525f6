#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A dropdown that reports every click on an option, also on the one that is chosen already.
class DropdownEx : public Dropdown {
 public:
  Delegate<void(int index)> onOptionSelecCB;

  /// It stays until the choice or the options are set.
  void SetCaptionText(const std::string& text) { CaptionText->SetText(text); }
  /// Reports the option of an item of the open list; -1 for an item that is in none.
  void OnOptionSelected(Handle<SceneObject> item, const PointerEventData& event);

 protected:
  Handle<Toggle> CreateItem(Handle<Toggle> item_template) override;
};

/// A dropdown whose list has the same height for any number of options.
class DropdownFixedHeigth : public Dropdown {
 public:
  float fixedHeigth = 160.0f;

  /// Resizes the list, if it is open.
  void SetFixedHeigth();

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit(const EventData& event) override;
};

}  // namespace RQFrame
