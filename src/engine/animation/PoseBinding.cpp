/*
 * Turns weighted clip samples into property values on nodes. Each pair of node and property is one
 * channel, shared by the clips that drive it. `Mix` adds samples to a channel's sum, `EndLayer`
 * averages them and lays them over the layers before, and `Write` applies the result. The calls
 * must come in that order, with one `EndLayer` after each layer's mixes.
 */
#include "engine/animation/PoseBinding.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace sorvane {
namespace {

// Fade weights added as floats can fall just short of 1; from here up, the layer replaces what is
// below.
constexpr float fullWeight = 0.9999F;

Color TintOf(const Node& node) {
  if (const Ref<Graphic> graphic = node.Get<Graphic>()) return graphic->color;
  const Ref<Renderer> renderer = node.Get<Renderer>();
  return renderer && renderer->FirstMaterial() ? renderer->FirstMaterial()->GetColor("_Color") : Colors::white;
}

void SetTint(const Node& node, const Color& tint) {
  if (const Ref<Graphic> graphic = node.Get<Graphic>()) {
    graphic->color = tint;
  } else if (const Ref<Renderer> renderer = node.Get<Renderer>(); renderer && renderer->FirstMaterial()) {
    renderer->OwnMaterial()->SetColor("_Color", tint);
  }
}

Vec4 ReadProperty(const Node& node, Animated property) {
  switch (property) {
    case Animated::Position:
      return {node.LocalPosition(), 0};
    case Animated::Rotation:
      return {node.LocalRotation().x, node.LocalRotation().y, node.LocalRotation().z, node.LocalRotation().w};
    case Animated::Scale:
      return {node.LocalScale(), 0};
    case Animated::AnchoredPosition:
      return {node.Get<UiRect>()->AnchoredPosition(), 0, 0};
    case Animated::Tint:
      return TintOf(node).ToVec4();
    case Animated::Opacity:
      return Vec4{node.Get<CanvasGroup>() ? node.Get<CanvasGroup>()->opacity : TintOf(node).a};
    case Animated::Fill:
      return Vec4{node.Get<Image>()->fillAmount};
    case Animated::Active:
      return Vec4{node.ActiveSelf() ? 1.0F : 0.0F};
  }
  return {};
}

void WriteProperty(Node& node, Animated property, const Vec4& value) {
  switch (property) {
    case Animated::Position:
      return node.SetLocalPosition(value);
    case Animated::Rotation:
      // The quaternion is built with w first, while the vector holds it last.
      return node.SetLocalRotation({value.w, value.x, value.y, value.z});
    case Animated::Scale:
      return node.SetLocalScale(value);
    case Animated::AnchoredPosition:
      return node.Get<UiRect>()->SetAnchoredPosition(value);
    case Animated::Tint:
      return SetTint(node, Color::FromVec4(value));
    case Animated::Opacity:
      // Without a group only the alpha changes, and the colour is read back first to keep the
      // rest.
      if (!node.Get<CanvasGroup>()) return SetTint(node, TintOf(node).WithAlpha(value.x));
      node.Get<CanvasGroup>()->opacity = value.x;
      return;
    case Animated::Fill:
      node.Get<Image>()->fillAmount = value.x;
      return;
    case Animated::Active:
      // Blended states can give values between 0 and 1, so the node is active from one half up.
      return node.SetActive(value.x >= 0.5F);
  }
}

/// For a rotation, the one of its two quaternions that lies nearer to `other`.
Vec4 Aligned(Animated property, const Vec4& value, const Vec4& other) {
  // A quaternion and its negative are the same rotation, but adding two of opposite sign would
  // cancel them out.
  return property == Animated::Rotation && dot(value, other) < 0 ? -value : value;
}

}  // namespace

const std::vector<int>& PoseBinding::ChannelsOf(const AnimationClip& clip) {
  std::vector<int>& indices = channelsByClip[&clip];
  // The list's size tells how many tracks are already bound, so tracks added to a clip later are
  // picked up at its next mix. Each track's path is looked up only once per binding.
  for (std::size_t track = indices.size(); track < clip.tracks.size(); ++track) {
    const Channel wanted{root->Find(clip.tracks[track].path), clip.tracks[track].property};
    const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
      return channel.property == wanted.property && channel.node == wanted.node;
    });
    // Indices stay valid when `channels` grows, and a new channel's index is the old size.
    indices.push_back(static_cast<int>(found - channels.begin()));
    if (found == channels.end()) channels.push_back(wanted);
  }
  return indices;
}

void PoseBinding::Mix(const AnimationClip& clip, float time, float weight) {
  const std::vector<int>& indices = ChannelsOf(clip);
  for (std::size_t track = 0; track < indices.size(); ++track) {
    Channel& channel = channels[indices[track]];
    channel.layerSum += Aligned(channel.property, clip.tracks[track].Evaluate(time), channel.layerSum) * weight;
    channel.layerWeight += weight;
  }
}

void PoseBinding::EndLayer(float weight) {
  for (Channel& channel : channels) {
    // Both sums are cleared here, ready for the next layer, even if the channel is then skipped.
    const float mixed = std::exchange(channel.layerWeight, 0);
    const Vec4 sum = std::exchange(channel.layerSum, {});
    if (mixed <= 0 || !channel.node) continue;

    if (mixed * weight >= fullWeight) {
      // The sum is divided by its own weight: 0 at weight 0.25 and 4 at weight 0.75 average to 3.
      channel.value = sum / mixed;
    } else {
      // A track found in only one of two evenly mixed states, on a layer of weight 0.5, moves the
      // value a quarter of the way from the earlier layers' result, or from the node's own value
      // if none drove it.
      const Vec4 below = channel.driven ? channel.value : ReadProperty(*channel.node, channel.property);
      channel.value = Lerp(below, Aligned(channel.property, sum / mixed, below), mixed * weight);
    }
    channel.driven = true;
  }
}

void PoseBinding::Write() {
  for (Channel& channel : channels) {
    // The mark is cleared with each write, so a channel that the next pose does not drive is left
    // alone and its old value is not written again.
    if (std::exchange(channel.driven, false) && channel.node)
      WriteProperty(*channel.node, channel.property, channel.value);
  }
}

}  // namespace sorvane
