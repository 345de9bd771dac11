/*
 * Hooks one click sound to the buttons below a root node at the start, and reads the setting at
 * each press, so switching the sound needs no new wiring.
 */
#include "designer/interface/AudioMenager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace sorvane::Kestrova {

// A value that can't be read as a bool counts as off.
bool SwitchIsOn(std::string_view key) { return ParseBool(Settings::GetString(key)).value_or(false); }

void AudioMenager::OnStart() {
  if (!UIRoot) UIRoot = Scene::Find("Canvas");
  if (UIRoot) SetAudioClipsOnELements(UIRoot);
}

void AudioMenager::SetAudioClipsOnELements(const Ref<Node>& root) {
  for (const Ref<Button>& button : root->GetAllInSubtree<Button>()) {
    // A button on the root itself is left out too.
    if (button->node != root && button->node->name != "Back") button->onClick.Add(this, &AudioMenager::PlayAudioClip);
  }
}

void AudioMenager::PlayAudioClip() const {
  if (SwitchIsOn("sound")) node->Get<AudioSource>()->Play();
}

}  // namespace sorvane::Kestrova
