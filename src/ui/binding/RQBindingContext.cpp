/*
 * Registers the fields that tell a binder which model it belongs to, and names `IObservableModel`
 * as the default type to bind, which `RQCammandBinder` overrides.
 */
#include "ui/binding/RQBindingContext.h"

#include "base/reflection/Register.h"
#include "ui/binding/IObservableModel.h"

namespace RQFrame {

RQ_CLASS(RQBindingContext, Component)
    .Field("ModelNamespace", &RQBindingContext::ModelNamespace)
    .Field("ModelFullName", &RQBindingContext::ModelFullName)
    .Field("ModelType", &RQBindingContext::ModelType);

const Type& RQBindingContext::BindingBaseType() const { return ClassOf<IObservableModel>(); }

}  // namespace RQFrame
