#pragma once

#include <string_view>

#include "engine/scene/Scene.h"

/// How the designer's components find each other and the things of their scene.
namespace sorvane::Kestrova {

class ScrollMenager;

inline constexpr std::string_view sceneName = "MainSceneKV";

namespace DesignerLayers {
inline constexpr int part = 8;
inline constexpr int accessory = 9;
inline constexpr int carousel = 10;
/// Seen only by the camera of the order thumbnail.
inline constexpr int thumbnail = 11;
inline constexpr int hiddenCarousel = 13;
inline constexpr int copyMenu = 15;
}  // namespace DesignerLayers

/// A component of "ScriptsHolder".
template <class T>
Ref<T> Manager() {
  return Scene::Find("ScriptsHolder")->Get<T>();
}

Ref<ScrollMenager> Carousel();

/// Below "Canvas", and below "3dScene".
inline Ref<Node> OnCanvas(std::string_view path) { return Scene::Find("Canvas")->Find(path); }
inline Ref<Node> OnStage(std::string_view path) { return Scene::Find("3dScene")->Find(path); }

/// The node that turns the figure with all she wears.
inline Ref<Node> Turntable() { return OnStage("Model/RotationHolder"); }

/// The whole number between the first "_" of a name and the next; 0 when there is none.
int NumberInName(std::string_view name);

}  // namespace sorvane::Kestrova
