/*
 * Plays one click through the real sound path into a file and measures its loudest sample, once
 * with sound and once muted.
 */
#include <cstdlib>
#include <thread>

#include "content/Services.h"
#include "services/SoundManager.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"

namespace sorvane {
namespace {

/// The loudest sample that reaches the sound device, here a file, while the click plays.
int LoudestOfClick(bool muted) {
  const TemporaryFolder home;
  const Path recording = home.Get() / "sound.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  {
    // SDL reads the two variables when the sound device is opened, so they are set before the
    // engine is built. The inner block destroys the engine before the file is read.
    Engine engine({.dataFolder = ShippedData(), .homeFolder = home.Get(), .sound = true});
    Host::Install(std::make_shared<RecordingHost>());
    Node::Create("Canvas");
    BuildServices();
    engine.RunFor(0.5F);
    if (muted) SoundManager::Instance()->Mute();
    engine.RunFor(0.5F);

    SoundManager::Click();
    EXPECT_EQ(SoundManager::Instance()->click->PlayCount(), 1);
    while (SoundManager::Instance()->click->Playing()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  const std::string bytes = Files::Read(recording).value();
  int loudest = 0;
  // Samples are 16 bits in the machine's byte order. On a little-endian one the bytes 00 80 give
  // -32768, whose absolute value fits because it is taken as an int.
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    loudest = std::max(loudest, std::abs(std::bit_cast<std::int16_t>(std::array{bytes[at], bytes[at + 1]})));
  }
  return loudest;
}

TEST(ClickSoundTest, IsHeardUnlessTheGameIsMuted) {
  EXPECT_GT(LoudestOfClick(false), 8000);
  EXPECT_EQ(LoudestOfClick(true), 0);
}

}  // namespace
}  // namespace sorvane
