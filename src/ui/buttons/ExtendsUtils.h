#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/scene/RQBehaviour.h"
#include "ui/buttons/UIButtonScale.h"

/// Wires handlers to buttons and toggles so that the game's click sound comes before each of them. Main thread only.
struct ExtendsUtils {
  template <class T>
  using Handle = Engine::Handle<T>;
  using Action = Engine::Action;
  using ToggleAction = Engine::Delegate<void(bool isOn)>;
  using Nodes = std::vector<Handle<Engine::Transform>>;

  /// Read at each click, so it may be installed after the wiring.
  static inline Action onClickSoundCallback;
  /// For the game's own use.
  static inline Action showDialogSound;
  static inline Action disposeDialogSound;

  static void AddSoundClick(Engine::Multicast<void()>& click, Action action);
  static void AddToggleSoundClick(Engine::Multicast<void(bool)>& click, ToggleAction action);

  // These give the control's `UIButtonScale`. One that is there already stays as it is; `isScale` adds a missing one.

  static Handle<RQFrame::UIButtonScale> AddSoundUIClick(Handle<Engine::Button> btn, Action action, bool isScale = true);
  static Handle<RQFrame::UIButtonScale> AddToggleSoundUIClick(Handle<Engine::Toggle> btn, ToggleAction action,
                                                              bool isScale = true);
  /// What shrinks is the button's first child, if it has one. A missing button gives null.
  static Handle<RQFrame::UIButtonScale> AddClickWithFirstChildScale(Handle<Engine::Button> btn, Action action,
                                                                    float scale = 0.95f);

  /// After each click the button is disabled for the interval, or for good if `behaviour` is destroyed meanwhile. A
  /// missing button is ignored.
  static void AddAntiFrequentClick(Handle<Engine::Button> btn, Action action, Handle<RQFrame::RQBehaviour> behaviour,
                                   bool isScale = true, float intervalSeconds = 2.0f);

  /// The node and all below it, depth first, each before its children.
  static Nodes GetAllChildNode(Handle<Engine::Transform> parentNode);
  /// Appends the same to a list, and gives that list.
  static Nodes& GetAllChildRecursionUnit(Handle<Engine::Transform> parentNode, Nodes& inputList);

  /// Takes away the node's local position, rotation and scale.
  static void Reset(Handle<Engine::Transform> obj);
};
