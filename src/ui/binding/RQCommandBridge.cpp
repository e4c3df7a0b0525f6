/*
 * Turns the command name that an event carries into a call on the provider set by code, with no
 * registry to fall back on.
 */
#include "ui/binding/RQCommandBridge.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"

namespace RQFrame {

RQ_CLASS(RQCommandBridge, Component).Method("Execute", &RQCommandBridge::Execute);

void RQCommandBridge::Execute(const std::string& str) {
  // Keeps the provider alive while its command runs.
  const auto provider = provider_.lock();
  if (!provider) return;
  const Cammand command = CammandsExt::GetCammand(*provider, str);
  if (!command) return EngineLog::Warning(str + " : Command doesn't exist!");
  command();
}

}  // namespace RQFrame
