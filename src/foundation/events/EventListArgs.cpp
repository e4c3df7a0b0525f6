/*
 * Packs a trigger's values into a list without nulls, each passing through `Push`, so a position
 * counts only kept values: (a, null, b) gives length 2 with b at index 1.
 */
#include "foundation/events/EventListArgs.h"

namespace RQFrame {

EventListArgs EventListArgs::NewInstance(const ValueList& arguments) {
  EventListArgs list;
  list.listArgs.reserve(arguments.size());
  for (const Value& argument : arguments) list.Push(argument);
  return list;
}

void EventListArgs::Push(Value argument) {
  if (!argument.IsNull()) listArgs.push_back(std::move(argument));
}

Value EventListArgs::operator[](int32_t index) const {
  if (index < 0) throw OutOfRangeError("index");
  return index < Length() ? listArgs[index] : Value();
}

}  // namespace RQFrame
