#pragma once

/// Declares, in a class, a text constant whose value is its own name.
#define RQ_SELF_NAMED(name) static constexpr char name[] = #name
