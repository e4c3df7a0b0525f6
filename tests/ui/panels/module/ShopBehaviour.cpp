#include "base/reflection/Register.h"
#include "engine/ui/text/Text.h"
#include "foundation/binding/BindingHelper.h"
#include "foundation/scene/RQBehaviour.h"

namespace Shop {

using namespace RQFrame;

/// The shop panel's script: it notes what its bound title shows when it is initialised.
class ShopScript : public RQBehaviour {
 public:
  Handle<Text> Title;
  std::string TitleAtInit;

 protected:
  void OnInit() override { TitleAtInit = Title ? Title->GetText() : "unbound"; }
};

RQ_CLASS(ShopScript, RQBehaviour)
    .Named("ShopBehaviour")
    .Field("Title", &ShopScript::Title)
    .With(BindAttribute("Title"))
    .Field("TitleAtInit", &ShopScript::TitleAtInit);

}  // namespace Shop
