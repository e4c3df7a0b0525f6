#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Builds plain UI elements in code, for tools that have no templates. Main thread only.
struct DebugGUI {
  static constexpr float kLineHeight = 25.0f;

  /// Gives a `Text` or a `Button` its default look. Other classes get nothing, nor do subclasses of these two.
  static void setupComponent(Handle<Component> component);

  /// A new object with a `T` that has been set up. A null parent makes it a root.
  template <class T>
  static Handle<T> createUI(Handle<Transform> parent, std::string name, Rect rect) {
    const auto object = SceneObject::CreateRect(std::move(name), parent);
    setUIRect(object->GetTransform(), rect);
    const auto component = object->template AddComponent<T>();
    setupComponent(component);
    return component;
  }

  template <class T>
  static Handle<T> createUI(Handle<Transform> parent, std::string name, float x, float width) {
    return createUI<T>(parent, std::move(name), Rect{x, 0.0f, width, kLineHeight});
  }

  /// `rect` is measured from the parent's lower left corner.
  static void setUIRect(Handle<Transform> transform, Rect rect);
  static void setUIFill(Handle<Transform> transform);

  // Labelled roots, to be placed with `DebugCanvas::AddDebugItem`.
  static Handle<Button> createItemButton(const std::string& name);
  static Handle<Toggle> createItemToggle(const std::string& name);

  /// "9999", then "9.766K" up to "9,999.999K", then "9.766M". The units are powers of 1024.
  static std::string NumberToString(int64_t number);
};

}  // namespace RQFrame
