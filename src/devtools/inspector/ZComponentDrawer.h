#pragma once

#include <string>
#include <vector>

#include "devtools/inspector/ZPropertyInput.h"
#include "engine/ui/controls/Button.h"

namespace Engine {
class Member;
}

namespace RQFrame {

/// Shows one component in an inspector window: a header that unfolds to a line for each public field and property that
/// the class has registered.
class ZComponentDrawer : public Component {
 public:
  /// The template of a line.
  Handle<SceneObject> propertyContain;
  /// The template of a `ZPropertyInput`.
  Handle<SceneObject> propertyInput;
  /// Holds the lines.
  Handle<SceneObject> componentDetailObj;
  Handle<SceneObject> componentNameObj;
  Handle<Button> btnExpandDetail;
  Handle<Text> componentName;

  void SetData(Handle<Component> component) { component_ = component; }
  /// Reads the component anew and folds the drawer; nothing without a component. A getter's error shows as its value.
  void UpdateDrawComponent();

  // Each adds one line.
  void DrawProperty(const std::string& name, const std::string& val);
  void DrawVector3Property(const std::string& name, Vector3 vector);
  void DrawVector2Property(const std::string& name, Vector2 vector);

  /// A new, empty field; a root when `parent` is null.
  Handle<ZPropertyInput> GetPropertyInput(Handle<Transform> parent) const;

 protected:
  void OnStarted() override;

 private:
  void DrawNestedCanvas(const Canvas& canvas);
  void DrawMembers();
  void DrawMember(const Member& member);
  void DrawAxes(const std::string& name, Vector3 vector, int count);
  Handle<Transform> AddLine();

  Handle<Component> component_;
  std::vector<Handle<SceneObject>> lines_;
};

}  // namespace RQFrame
