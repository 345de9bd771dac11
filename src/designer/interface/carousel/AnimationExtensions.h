#pragma once

#include "designer/interface/carousel/ScrollItem.h"
#include "engine/animation/ClipPlayer.h"

namespace sorvane::Kestrova::AnimationExtensions {

/// Steps a card's clip by hand. A card that runs off one end comes back at the other, a whole ring's numbers away.
inline void PlayFrame(ClipPlayer& animation, std::string_view clipName, float numberOfFrames, float frameCount,
                      ScrollItem& obj, int numOfScrollItems) {
  if (frameCount == 0) return;
  float& time = animation[clipName].normalizedTime;
  time += numberOfFrames / frameCount;
  if (time > 1) {
    time -= 1;
    obj.SetMyCurrentCardNum(obj.MyCurrentCardNum() - numOfScrollItems);
  } else if (time < 0) {
    time += 1;
    obj.SetMyCurrentCardNum(obj.MyCurrentCardNum() + numOfScrollItems);
  }
}

}  // namespace sorvane::Kestrova::AnimationExtensions
