#pragma once

#include <memory>

#include "base/Prefetch.h"
#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQAction {

class CCNode;

class ICCCopyable {
 public:
  virtual ~ICCCopyable() = default;

  /// A new copy when `zone` is null. Otherwise makes `zone` a copy and returns it; `InvalidCastError` when it is not
  /// of this object's class.
  virtual std::shared_ptr<Object> Copy(const std::shared_ptr<ICCCopyable>& zone) const = 0;
};

/// A change that is made to a node over time. The action manager starts it, steps it once a frame until it is done,
/// and then stops it; a composite does the same for its children. Main thread only.
///
/// An action does not keep its node alive, and acts on one node at a time: to animate several, run copies.
class CCAction : public Object, public ICCCopyable {
 public:
  static constexpr int kInvalidTag = -1;

  /// The caller's label, by which the action can be found and stopped.
  int Tag = kInvalidTag;

  CCAction() = default;
  /// The copy is not running.
  CCAction(const CCAction& other)
      : Object(other), Tag(other.Tag), original_target_(other.original_target_), is_copy_(true) {}
  CCAction& operator=(const CCAction&) = default;

  virtual std::shared_ptr<CCAction> Copy() const { return Cast<CCAction>(Copy(nullptr)); }
  std::shared_ptr<Object> Copy(const std::shared_ptr<ICCCopyable>& zone) const override { return CopyOf(*this, zone); }

  /// The node being acted on; null before the start and after `Stop`.
  CCNode* Target() const { return target_.Get(); }
  void SetTarget(CCNode* target) { target_ = target; }
  /// The node of the last start, under which the action manager files the action.
  CCNode* OriginalTarget() const { return original_target_.Get(); }

  virtual bool IsDone() const { return true; }
  /// Starts the action, or starts it again from its beginning. This is when it reads the node's values.
  virtual void StartWithTarget(CCNode* target) { original_target_ = target_ = target; }
  /// Called at the natural end only: an action that is removed early gets no `Stop`.
  virtual void Stop() { target_ = nullptr; }
  /// One frame of that many seconds.
  virtual void Step(float) {}
  /// Applies a progress value: 0 at the start and 1 at the end, though an ease may overshoot either.
  virtual void Update(float) {}
  /// Asks for the memory that the next step reads beyond the action itself, without reading it: the action manager
  /// calls it some actions ahead of their steps. An ease asks for its inner action.
  virtual void Prefetch() const {}

  /// How much of an action, from its start, a step reads: that of an ordinary one, whose class a caller does not know.
  static constexpr size_t kStepBytes = 192;

 protected:
  /// `NullReferenceError` without a target.
  CCNode& RequiredTarget() const;

  /// Runs after any constructor but a copy's: the place to pass the arguments to a virtual `Init...` function.
  virtual void InitFromArguments() {}
  /// Runs on a copy that `Copy` has made: the place to drop what the source worked out at its last start.
  virtual void OnCopied() {}
  void OnConstructed() override;

  template <class Self>
  static std::shared_ptr<Self> CopyOf(const Self& source, const std::shared_ptr<ICCCopyable>& zone) {
    auto copy = zone ? Cast<Self>(zone) : New<Self>(source);
    if (!copy) throw InvalidCastError("The zone is not a " + DottedName(typeid(Self)));
    if (zone) *copy = source;
    static_cast<CCAction&>(*copy).OnCopied();
    return copy;
  }

 private:
  /// A weak reference that is cheap enough to follow on every step: it counts nothing when it is read.
  class WeakNode {
   public:
    WeakNode() = default;
    WeakNode(CCNode* node);

    CCNode* Get() const { return life_.expired() ? nullptr : node_; }

   private:
    CCNode* node_ = nullptr;
    std::weak_ptr<Object> life_;
  };

  WeakNode target_;
  WeakNode original_target_;
  bool is_copy_ = false;
};

/// Every action class derives from its base through this, which makes `Copy` give a `Self`:
///
///     class Shake : public CopyableAs<Shake, CCActionInterval>
///
/// The copy is made by `Self`'s copy constructor or, into a zone, by its assignment; the implicit ones nearly always
/// do.
template <class Self, class Base>
class CopyableAs : public Base {
 public:
  using Base::Base;
  using Base::Copy;

  std::shared_ptr<Object> Copy(const std::shared_ptr<ICCCopyable>& zone) const override {
    return CCAction::CopyOf(static_cast<const Self&>(*this), zone);
  }
};

}  // namespace RQAction
