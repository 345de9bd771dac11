/*
 * Builds animation clips from keyed curves and answers what a player of them asks: a track's value
 * at a time, the clip time for a normalized time, and the events passed in between. Values of
 * different types are widened to four components, so that one kind of track holds them all. The
 * adding methods return the clip so that calls can be chained.
 */
#include "engine/animation/AnimationClip.h"

namespace sorvane {
namespace {

// Fills all four components, which lets UniformScale share the Scale property with three-part
// keys.
Vec4 Widened(float value) { return Vec4{value}; }
Vec4 Widened(bool value) { return Vec4{value ? 1.0F : 0.0F}; }
Vec4 Widened(const Vec2& value) { return {value, 0, 0}; }
Vec4 Widened(const Vec3& value) { return {value, 0}; }
Vec4 Widened(const Color& value) { return value.ToVec4(); }
Vec4 Widened(const Quat& value) { return {value.x, value.y, value.z, value.w}; }

template <class T>
AnimationClip& AddTrack(AnimationClip& clip, std::string path, Animated property, const std::vector<Key<T>>& keys) {
  AnimationClip::Track track{std::move(path), property};
  // The sign is compared with the key stored before, itself already flipped if needed, so the
  // choice carries down the whole track.
  for (const Key<T>& key : keys) {
    Vec4 value = Widened(key.value);
    // A quaternion and its negative are one rotation; the nearer of the two turns the short way.
    if (std::is_same_v<T, Quat> && !track.curve.Empty() && dot(track.curve.Keys().back().value, value) < 0)
      value = -value;
    // Active ignores the key's own ease, since a value between 0 and 1 has no meaning for it.
    track.curve.Add(key.time, value, property == Animated::Active ? Ease::Step : key.ease);
  }
  clip.tracks.push_back(std::move(track));
  return clip;
}

}  // namespace

Vec4 AnimationClip::Track::Evaluate(float time) const {
  const Vec4 value = curve.Evaluate(time);
  // Euler keys are blended as angles and converted afterwards, so keys at 0 and 360 degrees make a
  // full turn; as quaternions they would be one rotation and stand still.
  return euler ? Widened(FromEuler(value)) : value;
}

ClipPtr AnimationClip::Make(std::string name, float length, bool loops) {
  return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, loops});
}

AnimationClip& AnimationClip::Position(std::string path, const CurveOf<Vec3>& keys) {
  return AddTrack(*this, std::move(path), Animated::Position, keys.Keys());
}

AnimationClip& AnimationClip::Rotation(std::string path, const CurveOf<Quat>& keys) {
  return AddTrack(*this, std::move(path), Animated::Rotation, keys.Keys());
}

AnimationClip& AnimationClip::Euler(std::string path, const CurveOf<Vec3>& keys) {
  // Relies on AddTrack putting the new track last.
  AddTrack(*this, std::move(path), Animated::Rotation, keys.Keys()).tracks.back().euler = true;
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, const CurveOf<Vec3>& keys) {
  return AddTrack(*this, std::move(path), Animated::Scale, keys.Keys());
}

AnimationClip& AnimationClip::UniformScale(std::string path, const Curve& keys) {
  return AddTrack(*this, std::move(path), Animated::Scale, keys.Keys());
}

AnimationClip& AnimationClip::AnchoredPosition(std::string path, const CurveOf<Vec2>& keys) {
  return AddTrack(*this, std::move(path), Animated::AnchoredPosition, keys.Keys());
}

AnimationClip& AnimationClip::Tint(std::string path, const CurveOf<Color>& keys) {
  return AddTrack(*this, std::move(path), Animated::Tint, keys.Keys());
}

AnimationClip& AnimationClip::Opacity(std::string path, const Curve& keys) {
  return AddTrack(*this, std::move(path), Animated::Opacity, keys.Keys());
}

AnimationClip& AnimationClip::Fill(std::string path, const Curve& keys) {
  return AddTrack(*this, std::move(path), Animated::Fill, keys.Keys());
}

AnimationClip& AnimationClip::Active(std::string path, const std::vector<Key<bool>>& keys) {
  return AddTrack(*this, std::move(path), Animated::Active, keys);
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
  events.push_back({time, std::move(eventName)});
  return *this;
}

float AnimationClip::TimeAt(float normalizedTime) const {
  // At 2.25 with a length of 4, a looping clip gives 1 and any other stays at its end, 4.
  return (loops ? glm::fract(normalizedTime) : Clamp01(normalizedTime)) * length;
}

// Both bounds are normalized times that count past 1 with each loop. The range leaves out from and
// includes to, so back-to-back calls report an event on their border once. Names come in the order
// the events were added, each at most once a call.
void AnimationClip::CollectEvents(float from, float to, std::vector<std::string>& names) const {
  for (const TimedEvent& event : events) {
    float due = length > 0 ? Clamp01(event.time / length) : 0;
    // Moves the event to its first turn after from: at 0.25 with from at 2.1 it becomes 2.25.
    if (loops && due <= from) due += std::floor(from - due) + 1;
    if (due > from && due <= to) names.push_back(event.name);
  }
}

}  // namespace sorvane
