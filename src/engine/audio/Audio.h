#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace sorvane {

/// A short sound, from `Resources::LoadSound`.
class AudioClip {
 public:
  explicit AudioClip(std::string wavBytes);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  friend class AudioSource;
  struct Decoded;

  std::string wavBytes;
  std::unique_ptr<Decoded> decoded;
};

/// Plays a clip. With no sound device it is silent.
class AudioSource final : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// From the start, also when it is playing.
  void Play();
  void Stop();
  bool Playing() const;

  bool Muted() const { return muted; }
  void SetMuted(bool mute) { muted = mute; }

  /// How often it was started, heard or not.
  int PlayCount() const { return playCount; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  int channel = -1;
  int playCount = 0;
  bool muted = false;
};

/// A state of the mixer.
struct MixerSnapshot {
  float volume = 1;
};

/// Everything that is heard passes through the one mixer.
namespace Mixer {

void TransitionTo(const MixerSnapshot& snapshot, float seconds);
float Volume();

/// The engine's part.
void Open(bool withDevice);
void Tick();
void Close();

}  // namespace Mixer
}  // namespace sorvane
