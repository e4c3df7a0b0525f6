#pragma once

#include "engine/ui/text/Text.h"
#include "ui/binding/RQModelBinder.h"

namespace RQFrame {

/// Shows a member of a model in the first text at or below its object, and may take that text's colour and font from
/// two more.
class RQTextBinder : public RQModelBinder {
 public:
  std::shared_ptr<BindingInfo> LabelBinding = New<BindingInfo>("Label");
  /// The member must be a `Color`.
  std::shared_ptr<BindingInfo> ColorBinding = New<BindingInfo>("Color");
  /// While the member is not a font, the label has the one that it began with.
  std::shared_ptr<BindingInfo> FontBinding = New<BindingInfo>("Font", BindingFilter::Properties);
  /// A composite format in which "{0}" is the value, as in "{0:N0} gold". Empty shows the value alone.
  std::string FormatString;

  Handle<Text> Label;
  bool IsInit = false;

  void Init() override;

 protected:
  Bindings RegisterBindingInfos() override { return {LabelBinding, ColorBinding, FontBinding}; }
  void OnCreated() override;

 private:
  void FindLabel();
  void UpdateLabel(const Value& value);
  void UpdateColor(const Value& value);
  void UpdateFont(const Value& value);

  std::shared_ptr<Font> raw_font_;
};

}  // namespace RQFrame
