#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/text/Font.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Names the language text that its object shows. The translating is left to the game's component
/// "RQFrame.LanguageExt", which this adds in its first frame if the game has such a class.
class LangUtils : public Component {
 public:
  /// That class, once it has been found.
  static inline const Type* LanguageExtType = nullptr;
  /// For the game's own use.
  static inline std::shared_ptr<Font> thaiFont;

  /// Nothing is added while it is empty.
  std::string LangKey;

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
