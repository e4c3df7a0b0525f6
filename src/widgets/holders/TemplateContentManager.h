#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Marks a node that the design-import tool made, and keeps that tool's notes on it. The client does not read them.
class PSyncObject : public Component {
 public:
  std::string nodeName;
  std::string desc;
  bool refuseRemove = false;
  bool refuseResize = false;
  bool refuseMove = false;
  std::string nodeXML;
};

/// The nodes that show in one state of a screen.
struct StatedNodeCollection {
  std::string state;
  std::vector<Handle<PSyncObject>> nodeList;
};

/// Switches an imported screen between its named states, by activating each state's nodes.
class TemplateContentManager : public Component {
 public:
  std::vector<StatedNodeCollection> states;

  /// What `SwitchState` was last given, whether or not there is such a state; nothing at first and after a reset.
  const std::optional<std::string>& CurrentState() const { return current_state_; }

  /// Deactivates the nodes of all states, and then activates those of this one.
  void SwitchState(std::string state);
  /// Deactivates the nodes of all states.
  void ResetState();

  /// The first of exactly that name; else null.
  const StatedNodeCollection* getState(std::string_view state) const;
  /// These leave the other states, and `CurrentState`, as they are. An unknown or null state is ignored.
  void SetStateActive(std::string_view state, bool active) { SetStateActive(getState(state), active); }
  static void SetStateActive(const StatedNodeCollection* collection, bool active);

 private:
  std::optional<std::string> current_state_;
};

}  // namespace RQFrame
