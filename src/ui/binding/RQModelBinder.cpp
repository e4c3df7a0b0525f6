/*
 * Carries a model's values to the actions of a binder's `BindingInfo` entries: to the matching
 * ones when a message names a member, and to every one with a member name when the model is
 * replaced. The model comes from code or, by `ModelType`, from the registry. Subscribing is left
 * to `Follow` alone, so that a binder listens to one model at most.
 */
#include "ui/binding/RQModelBinder.h"

#include <mutex>

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "foundation/binding/ObjectRegistor.h"

namespace RQFrame {

RQ_ENUM(BindingFilter, Commands, Properties);

RQ_CLASS(BindingInfo, Object)
    .Field("MemberName", &BindingInfo::MemberName)
    .Field("BindingName", &BindingInfo::BindingName)
    .Field("Filters", &BindingInfo::Filters);

RQ_CLASS(RQModelBinder, RQBindingContext)
    .Field("BinderName", &RQModelBinder::BinderName)
    .Field("DebugMode", &RQModelBinder::DebugMode);

std::shared_ptr<IObservableModel> RQModelBinder::RegistModel() const {
  const auto registry = ObjectRegistor::ModelObjsResistor();
  return registry ? registry->GetInstance<IObservableModel>(ModelType) : nullptr;
}

void RQModelBinder::SetModel(std::shared_ptr<IObservableModel> model) {
  if (model == model_) return;
  // Unsubscribing comes first, so that no message from the old model arrives during the change.
  Follow(nullptr);
  BeforeModelChanged();
  model_ = std::move(model);
  if (GetSceneObject()->ActiveSelf()) {
    Follow(model_);
  } else {
    EngineLog::Info("ObserverList binding false for " + Name());
  }
  OnModelChanged();
}

void RQModelBinder::InitModel() { Follow(Model()); }

void RQModelBinder::OnBindingMessage(const ObservableMessage& m) {
  if (!Enabled()) return;
  for (const auto& binding : GetBindingInfos()) {
    if (binding->Action && binding->MemberName == m.Name) binding->Action(m.Value);
  }
}

void RQModelBinder::OnModelChanged() {
  if (!Enabled()) return;
  for (const auto& binding : GetBindingInfos()) {
    if (binding->Action && !binding->MemberName.empty()) binding->Action(GetValue(binding->MemberName));
  }
}

const RQModelBinder::Bindings& RQModelBinder::GetBindingInfos() {
  if (!bindings_) {
    // The list is asked for once and kept. Its entries are shared, so an `Action` or `MemberName`
    // that is set on one later still counts.
    bindings_ = RegisterBindingInfos();
    // The loops over the bindings dereference each entry without a check.
    std::erase(*bindings_, nullptr);
  }
  return *bindings_;
}

Value RQModelBinder::GetValue(std::string_view memberName) const {
  const auto model = Model();
  return model ? model->GetValue(memberName) : Value();
}

Value RQModelBinder::GetValue(std::string_view memberName, const Value& argument) const {
  const auto model = Model();
  return model ? model->GetValue(memberName, argument) : Value();
}

void RQModelBinder::OnCreated() {
  ListenForQuitting();
  InitModel();
}

void RQModelBinder::OnStarted() {
  // Brings in the first values of a registered model; for one set by code, `SetModel` makes this
  // call itself.
  if (!model_ && RegistModel()) OnModelChanged();
}

// One listener serves all binders, so that a screen with hundreds of them opens and closes at no cost for this.
void RQModelBinder::ListenForQuitting() {
  static std::once_flag once;
  std::call_once(once, [] {
    Application::Quitting() += [] {
      for (const auto& binder : Scene::FindAll<RQModelBinder>()) {
        if (binder) Guarded([&] { binder->OnQuitting(); });
      }
    };
  });
}

void RQModelBinder::Follow(const std::shared_ptr<IObservableModel>& model) {
  const IObservableModel::Observers::Callback observer = Bind(this, &RQModelBinder::OnBindingMessage);
  // Removal relies on the same object and method giving an equal callback. Removing before adding
  // keeps a repeated `InitModel` from subscribing twice, and an expired model needs no removal.
  if (const auto old = std::exchange(followed_, model).lock()) old->ObserverList() -= observer;
  if (model) model->ObserverList() += observer;
}

void RQModelBinder::LeaveModel() {
  // Unlike `SetModel(nullptr)`, this calls neither `BeforeModelChanged` nor `OnModelChanged`.
  Follow(nullptr);
  model_ = nullptr;
}

}  // namespace RQFrame
