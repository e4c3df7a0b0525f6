#pragma once

#include <string>

#include "engine/ui/controls/InputField.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One labelled value in an inspector window. Typing in it changes nothing in the scene.
class ZPropertyInput : public Component {
 public:
  Handle<InputField> input;
  Handle<Text> titleName;
  /// Hears what is typed. The framework leaves it null.
  Delegate<void(const std::string&)> onInputChanged;

  /// Does not call `onInputChanged`.
  void SetData(const std::string& name, const std::string& val);

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
