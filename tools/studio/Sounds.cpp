#include <cmath>
#include <stdexcept>

#include "engine/platform/Resources.h"
#include "studio/Studio.h"

namespace sorvane {
namespace {

constexpr int sampleRate = 44100;

void AppendLittleEndian(std::string& bytes, int value, int size) {
  for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

/// One channel of 16-bit samples of `wave`, a function of the time that stays within -1 and 1.
std::string Wav(float seconds, float (*wave)(float)) {
  constexpr int sampleSize = 2;
  const int samples = RoundToInt(seconds * sampleRate);

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, 36 + samples * sampleSize, 4);
  bytes += "WAVEfmt ";
  const std::array<std::pair<int, int>, 7> format{
      {{16, 4}, {1, 2}, {1, 2}, {sampleRate, 4}, {sampleRate * sampleSize, 4}, {sampleSize, 2}, {8 * sampleSize, 2}}};
  for (const auto& [value, size] : format) AppendLittleEndian(bytes, value, size);
  bytes += "data";
  AppendLittleEndian(bytes, samples * sampleSize, 4);
  for (int sample = 0; sample < samples; ++sample) {
    AppendLittleEndian(bytes, RoundToInt(32767 * wave(static_cast<float>(sample) / sampleRate)), sampleSize);
  }
  return bytes;
}

/// A soft bubble: a tone that slides upward and dies away, with a brief overtone for its edge.
float Click(float time) {
  constexpr float startHertz = 520;
  constexpr float hertzPerSecond = 7000;
  const float phase = 2 * pi * time * (startHertz + hertzPerSecond * time / 2);
  const float envelope = SmoothStep(0, 0.003F, time) * std::exp(-time * 55);
  return envelope * (0.5F * std::sin(phase) + 0.15F * std::sin(3 * phase) * std::exp(-time * 120));
}

const StudioJob sounds("sounds", "Bakes the interface's click", [](Studio& /*studio*/) {
  if (!Files::Write(Resources::Folder() / "Sounds/Click.wav", Wav(0.12F, Click))) {
    throw std::runtime_error("The click could not be written.");
  }
});

}  // namespace
}  // namespace sorvane
