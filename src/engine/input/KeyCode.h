#pragma once

namespace Engine {

/// The keys that `Input` reports. A phone's back button is `Escape`.
enum class KeyCode {
  // clang-format off
  None,
  Backspace, Tab, Return, Escape, Space, Delete,
  UpArrow, DownArrow, LeftArrow, RightArrow, Home, End,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::F12) + 1;

}  // namespace Engine
