#include "Texts.h"

#include "base/reflection/Register.h"
#include "engine/ui/text/Text.h"
#include "ui/holders/LangUtils.h"

namespace RQFrame {

/// Translates the fixed labels of templates. The framework adds the class of this name beside every `LangUtils`.
class LanguageExt : public Component {
 protected:
  void OnCreated() override {
    GetComponentInChildren<Text>()->SetText(Sample::Translate(GetComponent<LangUtils>()->LangKey));
  }
};

RQ_CLASS(LanguageExt, Component);

}  // namespace RQFrame
