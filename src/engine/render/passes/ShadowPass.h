#pragma once

#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Sun.h"
#include "engine/render/passes/JoinedParts.h"
#include "engine/render/passes/MeshBatcher.h"

namespace sorvane {

/// Draws how far the sun reaches, for the part of its shadow bounds that a camera sees.
///
/// Most casters stand still from one frame to the next, so they are drawn into a map of their own that is kept while
/// they and the sun's view stay as they are. The map in use is that one with what moves drawn over it: each frame
/// copies back only the patches that the last frame's moving casters covered, and draws them where they are now. When
/// nothing moves the kept map is used as it is.
class ShadowPass {
 public:
  struct Result {
    Mat4 worldToMap{1};
    float texelSize = 0;  ///< In the world; 0 when there are no shadows.
  };

  ShadowPass();

  Result Draw(const Camera& camera, const Sun& sun, MeshBatcher& batcher);

  /// Lets go of what was kept for the scene's figures.
  void ReleaseScene() { joinedParts.Clear(); }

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

  /// Texels of the maps, from `low` up to but not including `high`.
  struct Patch {
    glm::ivec2 low{0};
    glm::ivec2 high{0};
  };

  /// Where a caster was when last drawn, and for how many draws it has stayed there.
  struct Motion {
    Mat4 matrix{0};
    int stillDraws = 0;
    std::uint64_t lastDraw = 0;
  };

  bool StandsStill(const Renderer& renderer, bool skinned);
  /// Brings `map` back to what `stillMap` shows and draws what moves over it.
  /// `places` are the world boxes of the moving casters.
  void DrawMoving(const Mat4& viewProjection, const std::vector<Bounds>& places, std::vector<DrawItem>& moving,
                  MeshBatcher& batcher);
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
  /// Whether `map` shows what `stillMap` does outside `covered`, which the moving casters drawn into it cover.
  bool mapFollowsStill = false;
  std::vector<Patch> covered;
  JoinedParts joinedParts;
};

}  // namespace sorvane
