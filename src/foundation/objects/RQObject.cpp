#include "foundation/objects/RQObject.h"

#include <atomic>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "foundation/binding/ObjectRegistor.h"

namespace RQFrame {
namespace {

constexpr size_t kReportedObjects = 99;

std::atomic<int64_t> last_id = 0;

}  // namespace

RQ_CLASS(RQObject, Object)
    .Property("Id", &RQObject::Id)
    .Property("IsDisposed", &RQObject::IsDisposed)
    .Field("RefCount", &RQObject::RefCount)
    .Transient()
    .Field("RefName", &RQObject::RefName)
    .Transient();
RQ_CLASS(RQRegistObject, RQObject);

RQObject::RQObject() : id_(++last_id) {}

std::string RQObject::ToString() const {
  std::string text = GetClass().Name() + "[Id:" + NumberText(id_);
  if (RefName) text += " " + *RefName;
  if (RefCount > 0) text += " Ref:" + NumberText(RefCount);
  if (is_disposed_) text += " false";
  return text + "]";
}

int64_t RQObject::InstanceCount() { return last_id; }

std::vector<WeakReference<RQObject>>& RQObject::TrackedObjects() {
  return ProcessWide<std::vector<WeakReference<RQObject>>>();
}

std::string RQObject::ToStructString() {
  auto& tracked = TrackedObjects();
  std::erase_if(tracked, [](const auto& reference) { return !reference.Target(); });

  std::string report = "RQObject AliveCount:" + NumberText(AliveCount) + "\n";
  for (size_t line = 0; line < std::min(tracked.size(), kReportedObjects); ++line) {
    report += NumberText(line) + ")" + tracked[tracked.size() - 1 - line].Target()->ToString() + "\n";
  }
  if (tracked.size() > kReportedObjects) report += "......(refCount:" + NumberText(tracked.size()) + ")";
  return report;
}

void RQRegistObject::OnConstructed() {
  RQObject::OnConstructed();
  if (const auto registry = ObjectRegistor::CommandRegistryFor(*this)) registry->AddInstance(*this);
}

}  // namespace RQFrame
