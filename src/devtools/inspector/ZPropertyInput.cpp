#include "devtools/inspector/ZPropertyInput.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(ZPropertyInput, Component)
    .Field("input", &ZPropertyInput::input)
    .Field("titleName", &ZPropertyInput::titleName);

void ZPropertyInput::SetData(const std::string& name, const std::string& val) {
  titleName->SetText(name);
  input->SetTextWithoutNotify(val);
}

void ZPropertyInput::OnStarted() {
  input->ValueChanged += Bind(this, [this](const std::string& text) {
    if (onInputChanged) onInputChanged(text);
  });
}

}  // namespace RQFrame
