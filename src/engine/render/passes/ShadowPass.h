#pragma once

#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Sun.h"
#include "engine/render/passes/MeshBatcher.h"

namespace sorvane {

/// Draws how far the sun reaches, for the part of its shadow bounds that a camera sees.
///
/// Most casters stand still from one frame to the next, so they are drawn into a map of their own that is kept while
/// they and the sun's view stay as they are; each frame starts from a copy of it and adds only what moves, or uses it
/// as it is when nothing does.
class ShadowPass {
 public:
  struct Result {
    Mat4 worldToMap{1};
    float texelSize = 0;  ///< In the world; 0 when there are no shadows.
  };

  ShadowPass();

  Result Draw(const Camera& camera, const Sun& sun, MeshBatcher& batcher);

  /// The map that the last draw made.
  GLuint Map() const { return mapInUse; }

 private:
  /// A caster as it was when it was drawn.
  struct StillCaster {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    std::uint64_t revision = 0;
    int firstSlot = 0;
    int slotCount = 0;
    Mat4 matrix{1};

    bool operator==(const StillCaster& other) const = default;
  };

  /// What a map of still casters shows.
  struct StillView {
    Mat4 viewProjection{0};
    std::vector<StillCaster> casters;

    bool operator==(const StillView& other) const = default;
  };

  /// Where a caster was when last drawn, and for how many draws it has stayed there.
  struct Motion {
    Mat4 matrix{0};
    int stillDraws = 0;
    std::uint64_t lastDraw = 0;
  };

  bool StandsStill(const Renderer& renderer, bool skinned);
  void DrawCasters(const Mat4& viewProjection, LayerMask layers, MeshBatcher& batcher);
  /// Answers what it drew.
  RenderStats DrawInto(GLuint target, const Mat4& viewProjection, std::vector<DrawItem>& items, bool clears,
                       MeshBatcher& batcher) const;

  gl::Name map{gl::Name::Kind::Texture};
  gl::Name framebuffer{gl::Name::Kind::Framebuffer};
  gl::Name stillMap{gl::Name::Kind::Texture};
  gl::Name stillFramebuffer{gl::Name::Kind::Framebuffer};
  GLuint mapInUse = map;
  gl::Program rigid = gl::Program::FromLibrary("Shadow");
  gl::Program skinned = gl::Program::FromLibrary("Shadow", "#define SKINNED");

  std::uint64_t mapDraws = 0;
  std::unordered_map<const Renderer*, Motion> motions;
  StillView kept;        ///< What `stillMap` shows.
  RenderStats keptWork;  ///< What drawing `stillMap` took.
  StillView lastUnkept;  ///< The still casters of the last draw that could not use `stillMap`.
};

}  // namespace sorvane
