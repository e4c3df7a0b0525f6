// Part of every program of a sanitized build. Each entry names one outside library that never calls back into our code,
// so none can hide a fault of ours.

#include <cstdlib>

/// Without the variable, the C library copies the zone's name afresh at each look-up, under a lock of its own that the
/// thread sanitizer cannot see. This names the zone that it would take anyway.
[[gnu::constructor]] static void NameTheTimeZone() { setenv("TZ", ":/etc/localtime", /*overwrite=*/0); }

extern "C" {

/// SDL connects to D-Bus with the first window, and the library keeps a buffer until the process ends.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

/// Mesa's software driver hands fences between its threads with atomics, which the sanitizer cannot see in a library
/// that was built without it.
const char* __tsan_default_suppressions() { return "race:swrast_dri.so\n"; }

/// Closing a window unloads Mesa's driver, and what the driver's globals point to would then count as leaked, in a
/// library that no longer has a name to suppress it by. So libraries stay loaded.
int dlclose(void*) { return 0; }
}
