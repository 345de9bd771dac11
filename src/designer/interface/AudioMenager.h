#pragma once

#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// Whether a switch of the settings panel ("sound" or "music") is on; both start off.
bool SwitchIsOn(std::string_view key);

/// Gives the designer's buttons their click, which its node's audio source plays while the sound is on.
class AudioMenager final : public Component {
 public:
  Ref<Node> UIRoot;  ///< "Canvas" when empty.

  void OnStart() override;

  /// Buttons named "Back" are left out, because going back clicks by itself.
  void SetAudioClipsOnELements(const Ref<Node>& root);
  void PlayAudioClip() const;
};

}  // namespace sorvane::Kestrova
