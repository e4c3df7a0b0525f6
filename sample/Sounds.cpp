/*
 * Plays effects and music by name from one sound bundle, through the player component that
 * `InstallSounds` adds to the system manager's object.
 */
#include "Sounds.h"

#include "audio/RQAudioPlayManager.h"
#include "base/text/Format.h"
#include "foundation/system/SystemManager.h"
#include "ui/buttons/ExtendsUtils.h"

namespace Sample {

using namespace RQFrame;

// A bundle path, a bar and the name inside it: "click" becomes "audio/sample.quab|click".
static std::string AddressOf(std::string_view name) { return Concat("audio/sample.quab|", name); }

// Needs the system manager to be there already, since the player lives on its scene object.
void InstallSounds() {
  const auto player = SystemManager::Instance()->GetSceneObject()->AddComponent<RQAudioPlayManager>();
  player->canPlayEffectMusic = true;
  player->canPlayBackMusic = true;
  ExtendsUtils::onClickSoundCallback = [] { PlaySound("click"); };
}

void PlaySound(std::string_view name) {
  RQAudioPlayManager::instance()->Play(AddressOf(name), RQAudioPlayManagerType::ONCE);
}

void PlayMusic() { RQAudioPlayManager::instance()->PlayBackMusic(AddressOf("music"), RQAudioPlayManagerType::LOOP); }

void StopMusic() { RQAudioPlayManager::instance()->StopBackMusic(); }

}  // namespace Sample
