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
  module.by_name_.emplace(type_->FullName(), type_);
}

Registration TypeBuilder::Enumeration(const Type& type, std::string_view names, const std::vector<int64_t>& numbers,
                                      bool is_flags) {
  TypeBuilder builder(type);
  builder.type_->is_flags_ = is_flags;
  auto number = numbers.begin();
  for (const auto& source : Split(names, ',')) {
    std::string name(Trim(source));
    if (name.ends_with('_')) name.pop_back();  // the mark of a name that C++ forbids
    builder.type_->enumerators_.push_back({std::move(name), *number++});
  }
  return builder;
}

void TypeBuilder::SetObjectOperations(std::shared_ptr<Object> (*factory)(), void* (*from_object)(Object*)) {
  type_->factory_ = factory;
  type_->from_object_ = from_object;
}

void TypeBuilder::Rename(std::string full_name) {
  auto& by_name = Module::Open().by_name_;
  if (Module::Open().Find(type_->FullName()) == type_) by_name.erase(type_->FullName());
  type_->Rename(std::move(full_name));
  by_name.emplace(type_->FullName(), type_);
}

void TypeBuilder::Annotate(std::shared_ptr<const Annotation> annotation) {
  (type_->members_.empty() ? type_->annotations_ : type_->members_.back().annotations_)
      .push_back(std::move(annotation));
}

void TypeBuilder::Restrict(Visibility access) {
  if (type_->members_.empty()) {
    type_->is_public_ = false;
  } else {
    type_->members_.back().access_ = access;
  }
}

void TypeBuilder::MarkTransient() { type_->members_.at(type_->members_.size() - 1).is_transient_ = true; }

Member& TypeBuilder::Add(const char* name, MemberKind kind, bool is_static, const Type& type) {
  Member& member = type_->members_.emplace_back();
  member.name_ = name;
  member.kind_ = kind;
  member.is_static_ = is_static;
  member.declaring_type_ = type_;
  member.value_type_ = &type;
  return member;
}

void TypeBuilder::AddData(const char* name, MemberKind kind, bool is_static, const Type& type,
                          const Member::Accessor& read, const Member::Accessor& write) {
  Member& member = Add(name, kind, is_static, type);
  member.read_ = read;
  member.write_ = write;
}

void TypeBuilder::AddMethod(const char* name, bool is_static, const Type& result,
                            std::initializer_list<const Type*> parameters, const Member::Accessor& call) {
  Member& member = Add(name, MemberKind::Method, is_static, result);
  member.parameters_ = parameters;
  member.call_ = call;
}

}  // namespace Engine
