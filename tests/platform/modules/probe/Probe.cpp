/*
 * Registers for reflection a component with one field and a plain class with three static methods,
 * which create a scene object, add a number to PROBE_VERSION and throw a FormatError.
 */
#include "base/reflection/Register.h"
#include "engine/scene/Scene.h"

namespace Probe {

using namespace Engine;

class Beacon : public Component {
 public:
  int Range = 0;
};

RQ_CLASS(Beacon, Component).Field("Range", &Beacon::Range);

struct Entry {
  static void Startup() { SceneObject::Create("Made by the probe"); }
  static int VersionPlus(int number) { return PROBE_VERSION + number; }
  static void Fail() { throw FormatError("thrown by the probe"); }
};

RQ_CLASS(Entry)
    .Method("Startup", &Entry::Startup)
    .Method("VersionPlus", &Entry::VersionPlus)
    .Method("Fail", &Entry::Fail);

}  // namespace Probe
