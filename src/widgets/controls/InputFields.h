#pragma once

#include "engine/ui/controls/InputField.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// An input field in which nothing above U+FFFF can be typed, and so hardly any emoji.
class InputFieldEx : public InputField {
 public:
  /// Refuses the halves of surrogate pairs.
  static char16_t ValidateRemojiInput(const std::string& text, int position, char16_t added);

 protected:
  void OnCreated() override;
};

/// An input field that keeps the focus for half a scaled second after it has been deselected.
class InputFiledDelay : public InputField {
 public:
  void OnDeselect(const EventData& event) override;

 private:
  Steps DeselectLater(EventData event);
};

}  // namespace RQFrame
