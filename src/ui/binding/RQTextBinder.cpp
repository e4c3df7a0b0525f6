/*
 * Turns model values into the text, colour and font of one label. Creation runs the base's step
 * and then `Init`, which finds the label and hands the bindings their update methods; messages
 * from the model run those later. The update methods share `Label` and do nothing if no text was
 * found.
 */
#include "ui/binding/RQTextBinder.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"

namespace RQFrame {
namespace {

void ConnectIfNamed(BindingInfo& binding, Delegate<void(const Value&)> action, const Type& value_type) {
  // An unnamed colour or font binding gets no action here, so the label keeps the look it has.
  if (binding.MemberName.empty()) return;
  binding.Action = std::move(action);
  binding.Filters = BindingFilter::Properties;
  binding.FilterTypes = {&value_type};
}

}  // namespace

RQ_CLASS(RQTextBinder, RQModelBinder)
    .Field("LabelBinding", &RQTextBinder::LabelBinding)
    .Field("ColorBinding", &RQTextBinder::ColorBinding)
    .Field("FontBinding", &RQTextBinder::FontBinding)
    .Field("FormatString", &RQTextBinder::FormatString);

void RQTextBinder::Init() {
  if (!LabelBinding || !ColorBinding || !FontBinding) throw NullReferenceError("a binding of the text binder is null");
  // The null check comes before the flag is set, so a call that throws can be repeated once the
  // bindings are there.
  if (std::exchange(IsInit, true)) return;
  FindLabel();
  LabelBinding->Action = Bind(this, &RQTextBinder::UpdateLabel);
  LabelBinding->Filters = BindingFilter::Properties;
  ConnectIfNamed(*ColorBinding, Bind(this, &RQTextBinder::UpdateColor), TypeOf<Color>());
  ConnectIfNamed(*FontBinding, Bind(this, &RQTextBinder::UpdateFont), ClassOf<Font>());
}

void RQTextBinder::OnCreated() {
  RQModelBinder::OnCreated();
  Init();
}

void RQTextBinder::FindLabel() {
  Label = GetComponentInChildren<Text>();
  if (!Label) Label = GetComponent<Text>();
  if (!Label) return EngineLog::Info("Text Not Found");
  raw_font_ = Label->GetFont();
}

void RQTextBinder::UpdateLabel(const Value& value) {
  if (!Label) return;
  if (FormatString.empty() && DebugMode) EngineLog::Info(FormatString);
  Label->SetText(FormatString.empty() ? value.ToString() : Format(FormatString, value));
}

void RQTextBinder::UpdateColor(const Value& value) {
  if (Label && !value.IsNull()) Label->SetColor(value.As<Color>());
}

void RQTextBinder::UpdateFont(const Value& value) {
  if (!Label) return;
  const auto font = Cast<Font>(value.AsObject());
  Label->SetFont(IsAlive(font) ? font : raw_font_);
  // Set after the font, because the material is read from whichever font the label has now.
  Label->SetMaterial(Label->GetFont()->GetMaterial());
}

}  // namespace RQFrame
