/*
 * Polls the game's state between frames and prints each change once. Start-up steps are pairs of a
 * test and a text in a list that shrinks as they are reached. Stages and pop-ups go on for the
 * whole run, so for these the last id told is remembered instead. Sound is the exception to
 * polling: a listener on the mixer sets a flag, which a test in the list then reads.
 */
#include "client/program/Milestones.h"

#include "base/reflection/Module.h"
#include "base/text/Format.h"
#include "client/hotfix/HotfixSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/loop/Time.h"
#include "environment/EvnServer.h"
#include "foundation/config/Build.h"
#include "stage/BaseStage.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/splash/SplashBehaviour.h"

namespace RQFrame {
namespace {

// Outside the class because `Hear` is a plain function without an object. It is not reset, so a
// later `Milestones` does not listen again.
bool is_sound_heard = false;

/// The mix is read only until it first carries sound: that is all there is to tell of it, and unread it costs nothing.
void Hear(std::span<const float> mix) {
  if (std::ranges::all_of(mix, [](float sample) { return sample == 0.0f; })) return;
  is_sound_heard = true;
  AudioMixer::Mixed() -= &Hear;
}

}  // namespace

Milestones::Milestones(const Console& console) : console_(console) {
  if (!is_sound_heard) AudioMixer::Mixed() += &Hear;
  // The list's order only settles who speaks first within one call; a later entry may be reached
  // earlier. The module test looks at the newest module alone, so it holds only while the game's
  // module is the last one loaded.
  ahead_ = {
      {[] { return Build::VersionNameRemote.has_value(); },
       [] {
         return Concat("Gateway ", EvnServer::Instance()->HttpGateUrl.value_or(""), " won the race, with resources ",
                       *Build::VersionNameRemote);
       }},
      {[] { return SystemManager::Instance() && SystemManager::Instance()->Initialized; },
       [] { return std::string("The services are up"); }},
      {&Splash::SplashBehaviour::IsDisposed, [] { return std::string("The splash has closed"); }},
      {[] { return SystemManager::Instance() && SystemManager::Instance()->InitializedExternal; },
       [] { return std::string("The version check has finished"); }},
      {[] { return Module::All().back()->Name() == HotfixSystem::kModuleName; },
       [] {
         return Concat("Loaded ", HotfixSystem::kModuleName, " from its bundle, to enter at ",
                       HotfixSystem::kEntryClass, ".", HotfixSystem::kEntryMethod, ", in frame ", Time::FrameCount());
       }},
      {[] { return is_sound_heard; }, [] { return Concat("A sound reached the mix, in frame ", Time::FrameCount()); }},
  };
}

void Milestones::ReportNew() {
  // The text is made when the test first holds, so a frame number in it is that of the report.
  // Erasing the entry keeps it from being told twice.
  std::erase_if(ahead_, [this](const Milestone& milestone) {
    if (!milestone.IsReached()) return false;
    console_.Say(milestone.News());
    return true;
  });
  ReportStage();
  ReportPopUp();
}

void Milestones::ReportStage() {
  const auto stage = SystemManager::GetStage().As<BaseStage>();
  // The exchange runs only for a loaded stage, so one still loading is not marked as told and gets
  // its line later. Ids 5, 5, 7 on successive calls give two lines.
  if (!stage || !stage->Loaded() || std::exchange(last_stage_, stage.Id()) == stage.Id()) return;
  console_.Say("Stage " + stage->GetClass().FullName());
}

void Milestones::ReportPopUp() {
  const auto top = DialogUtils::getTopPopLayout();
  // An id must exceed the newest one told. When pop-up 12 closes and uncovers 9, nothing is said
  // again. One not yet initialised is left for a later call.
  if (!top || !top->IsInited || top->Id() <= newest_pop_up_) return;
  newest_pop_up_ = top->Id();
  console_.Say("Pop-up " + top->resName.value_or(top->Name));
}

}  // namespace RQFrame
