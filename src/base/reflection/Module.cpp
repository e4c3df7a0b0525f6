#include "base/reflection/Module.h"

#include <deque>
#include <utility>

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"

namespace Engine {
namespace {

struct Modules {
  std::deque<Module> All = {Module("Host")};
  Module* Open = &All.front();
};

}  // namespace

std::vector<const Module*> Module::All() {
  std::vector<const Module*> all;
  for (const Module& module : ProcessWide<Modules>().All) all.push_back(&module);
  return all;
}

const Module& Module::Host() { return ProcessWide<Modules>().All.front(); }

Module& Module::Open() { return *ProcessWide<Modules>().Open; }

const Module& Module::Collect(std::string name, const std::function<void()>& load) {
  Modules& modules = ProcessWide<Modules>();
  Module& module = modules.All.emplace_back(std::move(name));
  const ScopeExit reopen([&, before = std::exchange(modules.Open, &module)] { modules.Open = before; });
  try {
    load();
  } catch (...) {
    if (module.types_.empty() && &module == &modules.All.back()) modules.All.pop_back();
    throw;
  }
  return module;
}

const Type* Module::Find(std::string_view full_name) const {
  const auto found = by_name_.find(full_name);
  return found == by_name_.end() ? nullptr : found->second;
}

}  // namespace Engine
