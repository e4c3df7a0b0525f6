#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"

namespace Engine {

/// Shows one of several texts, and opens a list of them all when it is clicked.
///
/// The list is a copy of `Template`, an inactive child that holds one toggle: the item. Each option gets a copy of the
/// item, behind the item itself, which stays inactive. The item's parent grows to hold them, and the list shrinks when
/// they do not fill it, so a template is usually a scroll view with that parent as its content.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static constexpr std::string_view kListName = "Dropdown List";

  Handle<RectTransform> Template;
  /// Shows the chosen option. It is written only when the choice or the options are set.
  Handle<Text> CaptionText;
  /// The label within the template's item; the item's first text when this is null.
  Handle<Text> ItemText;

  /// Raised with the index for each change, by the user or by code.
  Multicast<void(int)> ValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);

  /// The index of the chosen option, kept within the options; 0 when there are none.
  int GetValue() const;
  void SetValue(int index);
  /// Writes the chosen option into the caption.
  void RefreshShownValue();

  bool IsOpen() const { return bool(list_); }
  /// Opens the list above everything else, until an option or anything beside it is clicked.
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData&) override { Show(); }
  void OnSubmit(const EventData&) override { Show(); }

 protected:
  /// Makes the item of one option, as the last child of `item_template`'s parent.
  virtual Handle<Toggle> CreateItem(Handle<Toggle> item_template);

  void OnCreated() override;
  void OnDisabled() override;

 private:
  void AddItem(Handle<Toggle> item_template, int index);
  Handle<Text> LabelOf(Handle<Toggle> item) const;
  void FitList(const RectTransform& item_template);
  void KeepListOnCanvas();
  void AddBlocker();

  std::vector<std::string> options_;
  int value_ = 0;  // unchecked outside a scene, so that a template may set it before the options
  bool has_written_caption_ = false;
  Handle<RectTransform> list_;
  Handle<SceneObject> blocker_;
};

}  // namespace Engine
