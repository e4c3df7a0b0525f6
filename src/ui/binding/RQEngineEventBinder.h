#pragma once

#include "ui/binding/RQModelBinder.h"

namespace RQFrame {

/// Sends the message "PlayAnim" to the components of its object whenever a member of the model changes. The first value
/// after each enabling is only noted.
class RQEngineEventBinder : public RQModelBinder {
 public:
  std::shared_ptr<BindingInfo> EventBinding = New<BindingInfo>("event");
  bool IsInit = false;

  void Init() override;

 protected:
  Bindings RegisterBindingInfos() override { return {EventBinding}; }
  void OnCreated() override;
  void OnEnabled() override { Init(); }
  void OnDisabled() override { IsInit = false; }

 private:
  void HandleEvent(const Value& value);

  Value old_value_;
};

}  // namespace RQFrame
