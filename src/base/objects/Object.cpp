#include "base/objects/Object.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Object);

Object::~Object() = default;

bool Object::IsA(const Type& class_or_interface) const { return GetClass().IsA(class_or_interface); }

std::string Object::ToString() const { return GetClass().FullName(); }

}  // namespace Engine
