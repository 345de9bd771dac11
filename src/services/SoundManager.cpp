/*
 * Gives the buttons of a canvas their click and applies the stored mute choice to the mixer, the
 * icons and the settings. OnStart and OnSceneLoaded both wire the buttons and then call Restore.
 * Every change of the choice passes through SetMuted, which also saves it at once.
 */
#include "services/SoundManager.h"

#include "engine/base/Strings.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

namespace sorvane {
namespace {

constexpr std::string_view muteKey = "mute";
constexpr float fadeSeconds = 0.1F;

Ref<Node> FindCanvas() { return Scene::Root().Find("Canvas"); }

}  // namespace

void SoundManager::Click() {
  if (const Ref<SoundManager> sound = Instance()) sound->ClickAudio();
}

void SoundManager::ClickAudio() const {
  if (click) click->Play();
}

void SoundManager::OnStart() {
  const Ref<Node> canvas = FindCanvas();
  if (!canvas) return;
  SetSoundClickOnAllButtons(canvas);
  Restore();
}

void SoundManager::OnSceneLoaded() {
  const Ref<Node> canvas = FindCanvas();
  const Ref<Node> icons = canvas ? canvas->Find("Settings/SettingPanel/SoundBtn/Mute") : nullptr;
  if (!icons || Scene::ActiveName() == "Loading") return;

  muteObj = icons->Find("Mute");
  unmuteObj = icons->Find("Unmute");
  icons->Parent()->Get<Button>()->onClick.Add(this, &SoundManager::Mute);
  SetSoundClickOnAllButtons(canvas);
  // Runs after the icons have been found, so that SetMuted can show the one that fits the stored
  // choice.
  Restore();
}

void SoundManager::SetSoundClickOnAllButtons(const Ref<Node>& root) {
  // OnStart and OnSceneLoaded may both arrive with the same canvas; wiring it twice would play two
  // clicks for one press.
  if (std::exchange(wiredRoot, root) == root) return;
  for (const Ref<Button>& button : root->GetAllInSubtree<Button>())
    button->onClick.Add(this, &SoundManager::ClickAudio);
}

// When ParseBool yields nothing for the stored text, the sound is on.
void SoundManager::Restore() { SetMuted(ParseBool(Settings::GetString(muteKey)).value_or(false)); }

void SoundManager::SetMuted(bool muted) {
  mute = muted;
  Mixer::TransitionTo(mute ? muteSnapshot : unmuteSnapshot, fadeSeconds);
  if (muteObj) muteObj->SetActive(mute);
  if (unmuteObj) unmuteObj->SetActive(!mute);
  Settings::SetString(muteKey, mute ? "True" : "False");
  Settings::Save();
}

}  // namespace sorvane
