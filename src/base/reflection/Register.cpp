#include "base/reflection/Register.h"

#include <list>

#include "base/ProcessWide.h"
#include "base/reflection/Module.h"
#include "base/text/Text.h"

namespace Engine {

RQ_CLASS(Annotation, Object);

// Types are handed out as constants so that a registration is the only thing that changes one.
TypeBuilder::TypeBuilder(const Type& type) : type_(const_cast<Type*>(&type)) {
  // A later version of a module brings its classes again, with code of its own. Caches may still point to the
  // earlier members, so those are put aside and not freed.
  if (!type_->members_.empty()) ProcessWide<std::list<std::deque<Member>>>().emplace_back().swap(type_->members_);
  type_->annotations_.clear();
  type_->enumerators_.clear();

  Module& module = Module::Open();
  type_->module_ = &module;
  module.types_.push_back(type_);
  module.byName_.emplace(type_->FullName(), type_);
}

Registration TypeBuilder::Enumeration(const Type& type, std::string_view names, const std::vector<int64_t>& numbers,
                                      bool isFlags) {
  TypeBuilder builder(type);
  builder.type_->isFlags_ = isFlags;
  auto number = numbers.begin();
  for (const auto& source : Split(names, ',')) {
    std::string name(Trim(source));
    if (name.ends_with('_')) name.pop_back();  // the mark of a name that C++ forbids
    builder.type_->enumerators_.push_back({std::move(name), *number++});
  }
  return builder;
}

void TypeBuilder::SetObjectOperations(std::shared_ptr<Object> (*factory)(), void* (*fromObject)(Object*)) {
  type_->factory_ = factory;
  type_->fromObject_ = fromObject;
}

void TypeBuilder::Rename(std::string fullName) {
  auto& byName = Module::Open().byName_;
  if (Module::Open().Find(type_->FullName()) == type_) byName.erase(type_->FullName());
  type_->Rename(std::move(fullName));
  byName.emplace(type_->FullName(), type_);
}

void TypeBuilder::Annotate(std::shared_ptr<const Annotation> annotation) {
  (type_->members_.empty() ? type_->annotations_ : type_->members_.back().annotations_)
      .push_back(std::move(annotation));
}

void TypeBuilder::Restrict(Visibility access) {
  if (type_->members_.empty()) {
    type_->isPublic_ = false;
  } else {
    type_->members_.back().access_ = access;
  }
}

void TypeBuilder::MarkTransient() { type_->members_.at(type_->members_.size() - 1).isTransient_ = true; }

Member& TypeBuilder::Add(const char* name, MemberKind kind, bool isStatic, const Type& type) {
  Member& member = type_->members_.emplace_back();
  member.name_ = name;
  member.kind_ = kind;
  member.isStatic_ = isStatic;
  member.declaringType_ = type_;
  member.valueType_ = &type;
  return member;
}

void TypeBuilder::AddData(const char* name, MemberKind kind, bool isStatic, const Type& type,
                          const Member::Accessor& read, const Member::Accessor& write) {
  Member& member = Add(name, kind, isStatic, type);
  member.read_ = read;
  member.write_ = write;
}

void TypeBuilder::AddMethod(const char* name, bool isStatic, const Type& result,
                            std::initializer_list<const Type*> parameters, const Member::Accessor& call) {
  Member& member = Add(name, MemberKind::Method, isStatic, result);
  member.parameters_ = parameters;
  member.call_ = call;
}

}  // namespace Engine
