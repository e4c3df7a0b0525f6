#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "foundation/binding/Cammand.h"
#include "ui/binding/RQBindingContext.h"

namespace RQFrame {

/// Something that runs the commands of a provider.
class IRQCmdBinding {
 public:
  virtual ~IRQCmdBinding() = default;

  virtual std::shared_ptr<ICammandProvider> CmdProvider() const = 0;
};

/// Runs one named command of a provider.
class RQCammandBinder : public RQBindingContext, public IRQCmdBinding {
 public:
  /// The name in the command's `CmdAttribute`.
  std::string cmdMemberName;

  const std::string& Cammand() const { return cmdMemberName; }
  void SetCammand(std::string name) { cmdMemberName = std::move(name); }

  /// The provider that has been set, or else the registered one of the class `ModelType`.
  std::shared_ptr<ICammandProvider> CmdProvider() const override;
  /// It is held weakly, since it is usually the pop-up that owns this binder.
  void SetCmdProvider(const std::shared_ptr<ICammandProvider>& provider) { provider_ = provider; }

  /// Does nothing, silently, without a provider or without such a command.
  virtual void Execute();

  const Type& BindingBaseType() const override { return ClassOf<ICammandProvider>(); }

 private:
  std::weak_ptr<ICammandProvider> provider_;
};

/// Runs its command when its widget is clicked.
class RQClickEvtBinder : public RQCammandBinder, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData&) override { Execute(); }
};

}  // namespace RQFrame
