#include "foundation/events/EventListArgs.h"

namespace RQFrame {

EventListArgs EventListArgs::NewInstance(const ValueList& arguments) {
  EventListArgs list;
  list.arguments_.reserve(arguments.size());
  for (const Value& argument : arguments) list.Push(argument);
  return list;
}

void EventListArgs::Push(Value argument) {
  if (!argument.IsNull()) arguments_.push_back(std::move(argument));
}

Value EventListArgs::operator[](int32_t index) const {
  if (index < 0) throw OutOfRangeError("index");
  return index < Length() ? arguments_[index] : Value();
}

}  // namespace RQFrame
