/*
 * Builds a text dialog from the current template address and gets it shown on the main thread. The
 * caller's thread creates and fills the dialog; presenting it happens directly or as a task for
 * the main thread. There a system dialog waits in a routine until the system's pop-up stack has a
 * root, and others are shown at once. The address is shared by all threads and guarded by a lock.
 */
#include "ui/dialogs/DefaultDialogUtils.h"

#include <mutex>

#include "base/ProcessWide.h"
#include "foundation/log/Log.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/SystemManager.h"
#include "ui/dialogs/StockTemplates.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

struct Address {
  std::string Bundle = kTextDialog.Bundle;
  std::string Name = kTextDialog.Name;
};

// Bundle and name change together under the lock. Readers get a copy, so no reference to the
// strings outlives the lock.
class DefaultAddress {
 public:
  Address Get() {
    const std::scoped_lock lock(mutex_);
    return address_;
  }
  void Set(Address address) {
    const std::scoped_lock lock(mutex_);
    address_ = std::move(address);
  }

 private:
  std::mutex mutex_;
  Address address_;
};

// False both when there is no stack yet and when it has no root.
bool SystemStackHasRoot() {
  const auto stack = PopManager::OfSystem();
  return stack && stack->PopRoot;
}

}  // namespace

std::string DefaultDialogUtils::DefaultDialog_resBundle() { return ProcessWide<DefaultAddress>().Get().Bundle; }

std::string DefaultDialogUtils::DefaultDialog_resName() { return ProcessWide<DefaultAddress>().Get().Name; }

void DefaultDialogUtils::InitDefaultDialogUI(std::string resBundle, std::string resName) {
  ProcessWide<DefaultAddress>().Set({std::move(resBundle), std::move(resName)});
}

std::shared_ptr<Dialog> DefaultDialogUtils::ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack,
                                                          Action cancelCallBack, bool isSystemDialog, bool isBlurBg,
                                                          bool only_confirm) {
  // One read takes both parts. The two public getters lock separately, so a change between them
  // could pair an old bundle with a new name.
  const auto [bundle, name] = ProcessWide<DefaultAddress>().Get();
  if (bundle.empty() || name.empty()) {
    Log::Error("DefaultDialogUtils.ShowTxtDialog resBundle:" + bundle + " resName:" + name);
    return nullptr;
  }
  const auto dialog = New<Dialog>(bundle, name, "", mode, only_confirm);
  dialog->confirmListener = std::move(confirmCallBack);
  dialog->cancelListener = std::move(cancelCallBack);
  dialog->IsSystemDialog = isSystemDialog;
  dialog->IsBlurBackGround = isBlurBg;
  // All the settings are made before the dialog is presented, as it may be shown within that call.
  dialog->HideWhenNewDialog = false;

  if (RQApplication::IsMainThread()) {
    Present(dialog, std::move(txt));
  } else if (auto* system = SystemManager::Instance()) {
    // The task owns the dialog and the text, so both last until it runs, even if the caller drops
    // the result.
    system->AddTaskInMainThread([dialog, text = std::move(txt)] { Present(dialog, text); });
  }
  return dialog;
}

void DefaultDialogUtils::Present(const std::shared_ptr<Dialog>& dialog, std::string text) {
  // The text comes before the showing; the dialog keeps it until its content has loaded.
  dialog->setText(std::move(text));
  if (dialog->IsSystemDialog && !SystemStackHasRoot()) {
    EngineRoutine::StartRoutine(SystemManager::Instance(), DelayShowDialog(dialog));
  } else {
    dialog->show();
  }
}

Steps DefaultDialogUtils::DelayShowDialog(std::shared_ptr<Dialog> dialog) {
  while (!SystemStackHasRoot()) co_yield nullptr;
  // The routine holds its own share of the dialog through the parameter, which keeps it alive over
  // the frames spent waiting.
  dialog->show();
}

}  // namespace RQFrame
