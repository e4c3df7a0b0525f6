#pragma once

namespace RQFrame {

/// Where a template that the framework relies on lies among the game's resources.
struct StockTemplate {
  const char* Bundle;
  const char* Name;
};

inline constexpr StockTemplate kTextDialog{"prefab/common/dialog_confirm_cancel_ui.quab", "Dialog_Confirm_Cancel_UI"};
inline constexpr StockTemplate kBigDialog{"prefab/common/dialog_confirm_cancel_bigui.quab",
                                          "Dialog_Confirm_Cancel_BigUI"};
inline constexpr StockTemplate kTimePanel{"prefab/ui/timeloading", "timeloading"};

}  // namespace RQFrame
