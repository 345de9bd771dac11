/*
 * Decodes WAV bytes and plays them through SDL_mixer, with one shared `mixer` state that ties
 * channels to the sources last played on them. `Mixer::Open` has to come before any sound can be
 * heard; `Play` then claims a channel, and `Mixer::Tick` moves the master volume and applies it to
 * the channels. With no device open, plays are still counted and the volume still moves, but no
 * channel is touched.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/platform/Descriptor.h"
#include "engine/scene/Time.h"

namespace sorvane {
namespace {

constexpr int sampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound.
constexpr int bufferSamples = 1024;
// Sizes `players` and is also the number of channels allocated in `Open`, so a channel number is a
// valid index.
constexpr int channelCount = 16;

struct MixerState {
  bool open = false;
  float volume = 1;
  float targetVolume = 1;
  float volumePerFrame = 0;

  /// Who last played on each channel.
  std::array<Ref<AudioSource>, channelCount> players;
};

MixerState mixer;

int Loudness(const AudioSource& source) {
  // Half volume on a half-open mixer is 0.25, which gives 32 of SDL_mixer's 128.
  return source.Muted() ? 0 : RoundToInt(Clamp01(source.volume * mixer.volume) * MIX_MAX_VOLUME);
}

int FreeChannel() {
  for (int channel = 0; channel < channelCount; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

/// Shuts the terminal's error stream while it lives: the system's sound library prints a page when it finds no card.
class QuietTerminal {
 public:
  QuietTerminal() {
    // `dup2` makes its own copy, so the temporary descriptor need not outlive the line.
    if (terminal.Open()) dup2(Descriptor(open("/dev/null", O_WRONLY)).Number(), STDERR_FILENO);
  }
  ~QuietTerminal() { dup2(terminal.Number(), STDERR_FILENO); }

 private:
  Descriptor terminal{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

bool OpenDevice() {
  const QuietTerminal quiet;
  // Has to be set before SDL starts, or SDL would take over the interrupt and terminate signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0;
}

}  // namespace

struct AudioClip::Decoded {
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
};

AudioClip::AudioClip(std::string wavBytes) : wavBytes(std::move(wavBytes)) {}
AudioClip::~AudioClip() = default;

void AudioSource::Play() {
  if (!clip) return;
  ++playCount;
  if (!mixer.open) return;

  if (!clip->decoded) {
    SDL_RWops* bytes = SDL_RWFromConstMem(clip->wavBytes.data(), static_cast<int>(clip->wavBytes.size()));
    // Decoded on first play and kept. A damaged sound keeps a null chunk, so it is neither decoded
    // nor reported again.
    clip->decoded = std::make_unique<AudioClip::Decoded>(AudioClip::Decoded{{Mix_LoadWAV_RW(bytes, 1), Mix_FreeChunk}});
    if (!clip->decoded->chunk) Log::Warning(fmt::format("A sound is damaged: {}", Mix_GetError()));
  }
  // Frees this source's own channel first, so a restart can succeed even when all the others are
  // busy.
  Stop();
  channel = clip->decoded->chunk ? FreeChannel() : -1;
  if (channel < 0) return;
  mixer.players[channel] = this;
  // Set before the start, so the first samples do not sound at the previous player's volume.
  Mix_Volume(channel, Loudness(*this));
  Mix_PlayChannel(channel, clip->decoded->chunk.get(), loop ? -1 : 0);
}

void AudioSource::Stop() {
  if (Playing()) Mix_HaltChannel(channel);
}

bool AudioSource::Playing() const {
  // `channel` is kept after the sound ends and another source may have taken it since, so the
  // owner is checked too.
  return mixer.open && channel >= 0 && mixer.players[channel].Get() == this && Mix_Playing(channel);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void Mixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
  mixer.targetVolume = snapshot.volume;
  // A step fixed for the whole fade: from 1 to 0 in 0.5 s, with frames of 0.02 s, it is 0.04. The
  // lower limit on `seconds` avoids dividing by zero and makes a fade of 0 s finish in one tick.
  mixer.volumePerFrame = std::abs(snapshot.volume - mixer.volume) * Time::frame / std::max(seconds, Time::frame);
}

float Mixer::Volume() { return mixer.volume; }

void Mixer::Open(bool withDevice) {
  mixer = {};
  if (!withDevice) return;
  mixer.open = OpenDevice();
  if (mixer.open) {
    Mix_AllocateChannels(channelCount);
  } else {
    Log::Info(fmt::format("There is no sound device, so the game is silent: {}", SDL_GetError()));
  }
}

void Mixer::Tick() {
  mixer.volume = MoveTowards(mixer.volume, mixer.targetVolume, mixer.volumePerFrame);
  for (int channel = 0; mixer.open && channel < channelCount; ++channel) {
    // Reapplied on each tick, so changes to a source's volume or mute reach a sound already
    // playing.
    if (mixer.players[channel]) Mix_Volume(channel, Loudness(*mixer.players[channel]));
  }
}

void Mixer::Close() {
  if (!std::exchange(mixer.open, false)) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sorvane
