#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Shows a text, usually a number, as one child image for each character. A horizontal layout group on its object puts
/// them in a row. It redraws in the frame after its start or a change, and at most once a frame. Main thread only.
class ImageText : public Component {
 public:
  /// Sprite i draws character i of `pattern`.
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::string pattern;
  /// Keeps `images` and hides the spare ones, in place of making all anew. Their sizes are then left alone.
  bool useCacheImage = false;
  std::vector<Handle<Image>> images;
  /// When set, the component does *not* resize its own rectangle.
  bool fitSelf = false;

  /// Absent until it has been set; the children are then left as they are.
  const std::optional<std::string>& value() const { return value_; }
  void SetValue(std::optional<std::string> value);

  /// Null for a character without a sprite.
  std::shared_ptr<Sprite> GetSpriteWithChar(char16_t character) const;
  /// By name, in dictionary order.
  void sortSprites();

  // The steps of a redraw.

  void UpdateValueInCacheImage();
  /// Destroys the objects that the last `UpdateValue` used.
  void Reset();
  /// Gives each character a child, at its sprite's size, and destroys the other children.
  void UpdateValue();
  /// Takes `GetSize` when the object has a horizontal layout group and no enabled content size fitter.
  void ResetSize();
  /// What the children take up in a row, with the layout group's spacing and padding.
  Vector2 GetSize() const;

  /// Names the object and makes it a child, unmoved, unturned and unscaled.
  void InitObject(Handle<SceneObject> object, std::string name);
  Handle<SceneObject> CreateObject(std::string name);

 protected:
  void OnStarted() override { needs_refresh_ = true; }
  void OnFrame() override;

 private:
  static const Registration registration_;

  /// How the inspector reaches a field, so that its change shows.
  template <auto Field>
  auto Read() const {
    return this->*Field;
  }
  template <auto Field, class T>
  void Edit(const T& content) {
    this->*Field = content;
    needs_refresh_ = true;
  }

  std::optional<std::string> value_;
  std::vector<Handle<SceneObject>> character_objects_;
  bool needs_refresh_ = false;
};

}  // namespace RQFrame
