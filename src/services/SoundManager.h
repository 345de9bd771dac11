#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"

namespace sorvane {

/// Gives every button of a scene its click, and keeps the choice to mute. It outlives its scene.
class SoundManager final : public Component {
 public:
  Ref<AudioSource> click;
  MixerSnapshot muteSnapshot{0};
  MixerSnapshot unmuteSnapshot{1};

  /// The two faces of the sound button.
  Ref<Node> muteObj;
  Ref<Node> unmuteObj;

  bool mute = true;

  static Ref<SoundManager> Instance() { return Scene::Single<SoundManager>(); }

  /// Clicks, when the scene has a sound manager.
  static void Click();

  void OnCreate() override { node->KeepAcrossScenes(); }
  void OnStart() override;
  void OnSceneLoaded() override;

  void ClickAudio() const;
  /// Turns the sound off, or on again.
  void Mute() { SetMuted(!mute); }
  void SetSoundClickOnAllButtons(const Ref<Node>& root);

 private:
  void SetMuted(bool muted);
  void Restore();

  Ref<Node> wiredRoot;
};

}  // namespace sorvane
