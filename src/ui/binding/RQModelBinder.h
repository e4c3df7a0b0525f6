#pragma once

#include <optional>
#include <vector>

#include "ui/binding/IObservableModel.h"
#include "ui/binding/RQBindingContext.h"

namespace RQFrame {

enum class BindingFilter { Commands, Properties };

/// One member of a model, and what a binder does with each new value of it. A template writes `{"MemberName": "Gold"}`.
struct BindingInfo : Object {
  BindingInfo() = default;
  explicit BindingInfo(std::string name, BindingFilter filters = BindingFilter::Commands)
      : BindingName(std::move(name)), Filters(filters) {}

  std::string BindingName;
  std::string MemberName;
  Delegate<void(const Value&)> Action;

  // For tools that offer members to choose from.

  BindingFilter Filters = BindingFilter::Commands;
  std::vector<const Type*> FilterTypes;
  Delegate<bool()> ShouldShow;
};

/// Something that follows a model.
class IRQBindingElement {
 public:
  virtual ~IRQBindingElement() = default;

  virtual std::shared_ptr<IObservableModel> Model() const = 0;
  virtual void OnBindingMessage(const ObservableMessage& m) = 0;
};

/// Follows one model and applies its changes to the subclass's bindings. It keeps a model that code has set, but not
/// one from the registry. A subclass that overrides a hook calls the base.
class RQModelBinder : public RQBindingContext, public IRQBindingElement {
 public:
  using Bindings = std::vector<std::shared_ptr<BindingInfo>>;

  /// For tools.
  std::string BinderName;
  bool DebugMode = false;
  bool IsApplicationQuit = false;

  /// The registered model of the class `ModelType`; else null.
  std::shared_ptr<IObservableModel> RegistModel() const;
  /// The model that has been set, or else the registered one.
  std::shared_ptr<IObservableModel> Model() const override { return model_ ? model_ : RegistModel(); }
  /// Leaves the old model and applies the new one's values. On an inactive object it does not subscribe: `InitModel`
  /// makes up for that.
  void SetModel(std::shared_ptr<IObservableModel> model);
  /// Subscribes to `Model`, once however often it is called.
  void InitModel();

  /// Runs every binding of the member that changed, unless the binder is disabled.
  void OnBindingMessage(const ObservableMessage& m) override;
  virtual void BeforeModelChanged() {}
  /// Applies the present value of every bound member, unless the binder is disabled.
  virtual void OnModelChanged();
  void OnBindingRefresh() { OnModelChanged(); }

  const Bindings& GetBindingInfos();

  /// Gives the bindings their actions.
  virtual void Init() = 0;

 protected:
  /// The bindings, in the order in which they run. It is asked once.
  virtual Bindings RegisterBindingInfos() = 0;

  /// The model's member; null without a model.
  Value GetValue(std::string_view memberName) const;
  Value GetValue(std::string_view memberName, const Value& argument) const;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override { LeaveModel(); }
  void OnDiscarded() override { LeaveModel(); }
  virtual void OnQuitting() { IsApplicationQuit = true; }

 private:
  static void ListenForQuitting();

  /// Moves the binder's one subscription; null just ends it.
  void Follow(const std::shared_ptr<IObservableModel>& model);
  void LeaveModel();

  std::shared_ptr<IObservableModel> model_;
  std::weak_ptr<IObservableModel> followed_;  // the registry may hold another by now
  std::optional<Bindings> bindings_;
};

}  // namespace RQFrame
