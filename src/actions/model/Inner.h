#pragma once

#include <vector>

#include "actions/model/CCActionInterval.h"

namespace RQAction {

/// `NullReferenceError` for null.
template <class Action>
Action& Required(const std::shared_ptr<Action>& action) {
  if (!action) throw NullReferenceError("The inner action is null");
  return *action;
}

/// An action as a member of another. Copying the member copies the action, so composites need no copying code.
template <class Action>
class Inner {
 public:
  Inner() = default;
  template <std::derived_from<Action> Given>
  Inner(std::shared_ptr<Given> action) : action_(std::move(action)) {}
  Inner(const Inner& other) : action_(other ? Cast<Action>(other->Copy()) : nullptr) {}
  Inner(Inner&&) noexcept = default;
  Inner& operator=(Inner other) noexcept {
    action_.swap(other.action_);
    return *this;
  }

  explicit operator bool() const { return action_ != nullptr; }
  Action& operator*() const { return Required(action_); }
  Action* operator->() const { return &Required(action_); }
  const std::shared_ptr<Action>& Get() const { return action_; }

  /// Null when the reverse is not an `Action`.
  std::shared_ptr<Action> Reversed() const { return Cast<Action>((*this)->Reverse()); }

 private:
  std::shared_ptr<Action> action_;
};

/// A list that an action shares with its caller when it is given by pointer, and has to itself when given by value.
template <class Item>
struct SharedList : std::shared_ptr<std::vector<Item>> {
  using List = std::vector<Item>;

  SharedList(List list = {}) : SharedList(std::make_shared<List>(std::move(list))) {}
  /// Null stands for an empty list.
  SharedList(std::shared_ptr<List> list) : std::shared_ptr<List>(list ? std::move(list) : std::make_shared<List>()) {}
};

}  // namespace RQAction
