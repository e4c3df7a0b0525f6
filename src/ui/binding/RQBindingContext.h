#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The base of the binders: components by which a template connects its widgets to a model or to commands, without
/// code in the screen's script. Main thread only.
class RQBindingContext : public Component {
 public:
  /// For tools.
  std::string ModelNamespace;
  /// The full name of the class of model that `RQUIBehaviour::SetBindersModel` may give this binder.
  std::string ModelFullName;
  /// The short class name under which `ObjectRegistor` is asked, while code has set no model or provider.
  std::string ModelType;

  /// What a bound object must implement; for tools.
  virtual const Type& BindingBaseType() const;
};

}  // namespace RQFrame
