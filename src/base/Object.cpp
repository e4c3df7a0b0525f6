/*
 * Gives the default type test and text of an object, both taken from the class that `GetClass`
 * reports.
 */
#include "base/Object.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Object);

Object::~Object() = default;

bool Object::IsA(const Type& classOrInterface) const { return GetClass().IsA(classOrInterface); }

std::string Object::ToString() const { return GetClass().FullName(); }

}  // namespace Engine
