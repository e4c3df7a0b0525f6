/*
 * Each of the two fields alters one step of the base: one adds a validator for typed characters,
 * the other postpones the base's deselection.
 */
#include "widgets/controls/InputFields.h"

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr float kDeselectDelaySeconds = 0.5f;

}  // namespace

RQ_CLASS(InputFieldEx, InputField);
RQ_CLASS(InputFiledDelay, InputField);

char16_t InputFieldEx::ValidateRemojiInput(const std::string&, int, char16_t added) {
  // U+1F600 consists of 0xD83D and 0xDE00; both fall in this range.
  return added >= 0xD800 && added <= 0xDFFF ? u'\0' : added;
}

void InputFieldEx::OnCreated() {
  InputField::OnCreated();
  Validators.emplace_back(&ValidateRemojiInput);
}

void InputFiledDelay::OnDeselect(const EventData& event) { StartRoutine(DeselectLater(event)); }

// Takes a copy of the event, because the routine outlives the caller's reference.
Steps InputFiledDelay::DeselectLater(EventData event) {
  co_yield WaitForSeconds(kDeselectDelaySeconds);
  InputField::OnDeselect(event);
}

}  // namespace RQFrame
