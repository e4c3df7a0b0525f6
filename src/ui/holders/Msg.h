#pragma once

#include <string>

/// What an operation reports to its callback.
struct Msg {
  bool isSucc = false;
  /// The key that the report is about.
  std::string id;
};
