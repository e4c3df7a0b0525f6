/*
 * Runs one web request as a routine, opens the body as a bundle in memory and reports through a
 * shared state object. The caller gets that state at once and can poll it or set its callback.
 */
#include "assets/bundles/ResBundleLoader.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "platform/http/HttpRequest.h"

namespace RQFrame {
namespace {

Steps Fetch(std::string url, std::shared_ptr<ResBundleLoadState> state) {
  const auto request = HttpRequest::Get(std::move(url));
  // Runs however the routine ends, also when it is dropped while waiting for the response.
  const ScopeExit dispose([&request] { request->Dispose(); });
  co_yield request->Send();

  const bool has_arrived = request->Result() == RequestResult::Success;
  const auto bundle = has_arrived ? Bundle::LoadFromMemory(*request->Data()) : nullptr;
  const std::string error = bundle ? "" : request->ErrorText().value_or("The body is not a resource bundle.");
  if (!bundle) EngineLog::Error(" load resbundle error: " + error);
  // Comes before the callback, so a handler that looks at the state finds it done.
  state->SetLoadResult(bundle, error);
  if (state->OnLoadedCB) state->OnLoadedCB(bundle ? request->Data() : nullptr, error);
}

}  // namespace

RQ_CLASS(ResBundleLoader, Component);

void ResBundleLoadState::SetLoadResult(std::shared_ptr<Bundle> bundle, std::string error) {
  bundle_ = std::move(bundle);
  error_ = std::move(error);
  is_done_ = true;
}

std::shared_ptr<ResBundleLoadState> ResBundleLoader::LoadResBundleAsync(std::string url) {
  auto state = std::make_shared<ResBundleLoadState>();
  StartRoutine(Fetch(std::move(url), state));
  return state;
}

}  // namespace RQFrame
