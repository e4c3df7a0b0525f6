#pragma once

#include "ui/pointer/PointerEventListener.h"

namespace RQFrame {

/// Puts listeners on objects by their kind, and holds the limits of a click. Whatever concerns a missing object or a
/// missing listener does nothing. Main thread only.
class UIEventListenerMgr {
 public:
  /// A press of this many seconds is a long press, and no click. A listener keeps the value that it was made with.
  static inline float LimitClickTime = 1.0f;
  /// How far a press may move and still click, as fractions of the screen's width and height.
  static inline float LimitDragLenghtX = 1.0f / 96.0f;
  static inline float LimitDragLenghtY = 1.0f / 72.0f;

  /// 1920 by 1080 for a screen that has no size.
  static float ScreenWidth();
  static float ScreenHeight();

  /// Adds the callback to the object's `T`, which is made if need be. A click listener passes its drags to
  /// `scrollView`.
  template <std::derived_from<PointerEventListener> T>
  static void RegisterEventListener(Handle<SceneObject> node, EventListenerDeleg callBack,
                                    Handle<ScrollView> scrollView = nullptr) {
    const auto listener = AddEventListener<T>(node);
    if (!listener) return;
    if (scrollView) listener->SetScrollView(scrollView);
    listener->AddEventCBFunc(std::move(callBack));
  }

  template <std::derived_from<PointerEventListener> T>
  static void SetEnableEventListener(Handle<SceneObject> node, bool enable) {
    if (const auto listener = Find<T>(node)) listener->SetEnabled(enable);
  }

  /// Empties the listener, and leaves it there.
  template <std::derived_from<PointerEventListener> T>
  static void ClearEventCallBack(Handle<SceneObject> node) {
    if (const auto listener = Find<T>(node)) listener->RemoveEventALLCBF();
  }

  /// These two destroy inside the call.
  template <std::derived_from<PointerEventListener> T>
  static void RemoveEventListener(Handle<SceneObject> node) {
    DestroyNow(Find<T>(node));
  }
  static void ClearAllEventListener(Handle<SceneObject> node);

 private:
  template <class T>
  static Handle<T> Find(Handle<SceneObject> node) {
    return node ? node->GetComponent<T>() : nullptr;
  }

  template <class T>
  static Handle<T> AddEventListener(Handle<SceneObject> node) {
    const auto existing = Find<T>(node);
    return existing || !node ? existing : node->AddComponent<T>();
  }
};

}  // namespace RQFrame
