#pragma once

#include <map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace sorvane {

class Node;

/// Mixes clips, layer over layer, and writes the result to the nodes that their tracks name.
class PoseBinding {
 public:
  explicit PoseBinding(Ref<Node> root) : root(std::move(root)) {}

  /// Adds a clip to the layer under way. The weights of a layer's clips add up to one at most.
  void Mix(const AnimationClip& clip, float time, float weight);

  /// Lays the clips mixed since the last call over what is there.
  void EndLayer(float weight);

  void Write();

 private:
  /// One property of one node.
  struct Channel {
    Ref<Node> node;
    Animated property = Animated::Position;
    Vec4 layerSum;
    float layerWeight = 0;
    Vec4 value;
    bool driven = false;
  };

  const std::vector<int>& ChannelsOf(const AnimationClip& clip);

  Ref<Node> root;
  std::vector<Channel> channels;
  std::map<const AnimationClip*, std::vector<int>> channelsByClip;
};

}  // namespace sorvane
