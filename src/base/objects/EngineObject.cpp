#include "base/objects/EngineObject.h"

#include <deque>
#include <mutex>
#include <vector>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"

namespace Engine {
namespace {

/// Locked, because a worker may happen to drop the last reference to an asset.
class LifeRecords {
 public:
  LifeRecord* Take() {
    const std::scoped_lock lock(mutex_);
    if (free_.empty()) free_.push_back(&all_.emplace_back());
    LifeRecord* record = free_.back();
    free_.pop_back();
    ++last_id_;
    record->Set(last_id_, last_id_);
    return record;
  }

  void Return(LifeRecord* record) {
    const std::scoped_lock lock(mutex_);
    record->Set(0, 0);
    free_.push_back(record);
  }

  size_t Taken() {
    const std::scoped_lock lock(mutex_);
    return all_.size() - free_.size();
  }

 private:
  std::mutex mutex_;
  std::deque<LifeRecord> all_;
  std::vector<LifeRecord*> free_;
  uint64_t last_id_ = 0;
};

}  // namespace

RQ_CLASS(EngineObject, Object).Property("Name", &EngineObject::Name, &EngineObject::SetName).Transient();

EngineObject::EngineObject() : life_(ProcessWide<LifeRecords>().Take()) {}

EngineObject::~EngineObject() { ProcessWide<LifeRecords>().Return(life_); }

std::string EngineObject::ToString() const { return Name() + " (" + GetClass().FullName() + ")"; }

size_t EngineObject::Count() { return ProcessWide<LifeRecords>().Taken(); }

}  // namespace Engine
