#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/scene/Scene.h"
#include "foundation/objects/RefDisposable.h"

namespace RQFrame {

/// A stack of idle objects that are handed out again in place of new ones. Its actions may use the pool, and even
/// dispose it. Main thread only.
template <class T>
class CommonPool {
 public:
  /// What belongs to a scene is referred to by handle, and everything else is owned.
  using Element = std::conditional_t<std::derived_from<T, Component> || std::same_as<T, SceneObject>, Handle<T>,
                                     std::shared_ptr<T>>;
  /// May be null.
  using Hook = Delegate<void(const Element& element)>;

  static constexpr char kReleasedTwice[] = "Internal error. Trying to destroy object that is already released to pool.";

  explicit CommonPool(Hook action_on_get = nullptr, Hook action_on_release = nullptr)
      : action_on_get_(std::move(action_on_get)), action_on_release_(std::move(action_on_release)) {}
  CommonPool(const CommonPool&) = delete;
  CommonPool& operator=(const CommonPool&) = delete;
  virtual ~CommonPool() = default;

  /// The objects made since the pool was last cleared.
  int countAll() const { return count_all_; }
  int countInactive() const { return static_cast<int>(idle_.size()); }
  int countActive() const { return countAll() - countInactive(); }
  /// A disposed pool answers `Get`, `Release` and `Alloc` with an `InvalidOperationError`.
  bool IsDisposed() const { return is_disposed_; }

  /// The object that was released last, or a new one. Idle objects that were destroyed meanwhile are forgotten.
  Element Get() {
    RequireUsable();
    for (; !idle_.empty() && IsGone(idle_.back()); --count_all_) idle_.pop_back();
    const Element element = idle_.empty() ? Make() : TakeTop();
    if (action_on_get_) action_on_get_(element);
    return element;
  }

  /// Releasing the same object twice in a row gives an error line and nothing more.
  void Release(Element element) {
    RequireUsable();
    if (!idle_.empty() && idle_.back() == element) return EngineLog::Error(kReleasedTwice);
    if (action_on_release_) action_on_release_(element);
    Keep(std::move(element));
  }

  /// Makes idle objects ahead of time.
  void Alloc(int count) {
    RequireUsable();
    while (count-- > 0 && !is_disposed_) Keep(Make());
  }

  /// Gives up the idle objects. Those that are out are not touched.
  virtual void Clear() {
    while (!idle_.empty()) Discard(TakeTop());
    count_all_ = 0;
  }

  virtual void Dispose() {
    is_disposed_ = true;
    Clear();
  }

 protected:
  virtual Element AllocObject() = 0;
  /// For each idle object that the pool gives up.
  virtual void Discard(const Element&) {}

 private:
  static bool IsGone(const Element& element) {
    if constexpr (std::derived_from<T, EngineObject>) return !Handle<T>(element);
    return false;
  }

  void RequireUsable() const {
    if (is_disposed_) throw InvalidOperationError("the pool has been disposed");
  }

  Element Make() {
    Element element = AllocObject();
    ++count_all_;
    return element;
  }

  Element TakeTop() {
    Element top = std::move(idle_.back());
    idle_.pop_back();
    return top;
  }

  void Keep(Element element) { is_disposed_ ? Discard(element) : idle_.push_back(std::move(element)); }

  std::vector<Element> idle_;
  Hook action_on_get_;
  Hook action_on_release_;
  int count_all_ = 0;
  bool is_disposed_ = false;
};

/// A pool of plain objects, made without arguments.
template <class T>
class ObjectPool : public CommonPool<T> {
 public:
  using CommonPool<T>::CommonPool;

 protected:
  std::shared_ptr<T> AllocObject() override {
    if constexpr (std::derived_from<T, Object>) {
      return New<T>();
    } else {
      return std::make_shared<T>();
    }
  }
};

/// A pool whose objects are made and destroyed by functions. Until it is disposed it retains the resource, if any, that
/// they are made from.
template <class T>
class EngineObjectPool : public CommonPool<T> {
 public:
  using typename CommonPool<T>::Element;
  using typename CommonPool<T>::Hook;
  using Maker = Delegate<Element(EngineObjectPool& pool)>;

  EngineObjectPool(std::shared_ptr<IRefDisposable> res, Maker alloc, Hook action_on_get = nullptr,
                   Hook action_on_release = nullptr, Hook destroy = nullptr)
      : CommonPool<T>(std::move(action_on_get), std::move(action_on_release)),
        res_(std::move(res)),
        alloc_(std::move(alloc)),
        destroy_(std::move(destroy)) {
    if (res_) ExtendRefCount::Retain(res_);
  }

  void Dispose() override {
    CommonPool<T>::Dispose();
    if (res_) ExtendRefCount::Release(std::exchange(res_, nullptr));
  }

 protected:
  Element AllocObject() override { return alloc_(*this); }
  void Discard(const Element& element) override {
    if (destroy_) destroy_(element);
  }

 private:
  std::shared_ptr<IRefDisposable> res_;
  Maker alloc_;
  Hook destroy_;
};

}  // namespace RQFrame
