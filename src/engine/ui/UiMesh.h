#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace sorvane {

class Node;

/// The triangles of the interface in drawing order, in runs that share a picture and a clipping rectangle.
class UiMesh {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    float glyphEdge = 0;  ///< 0 for a picture.
  };

  struct Run {
    const Texture* texture = nullptr;  ///< Null while it holds only glyphs.
    Rect clip;
    int first = 0;
    int count = 0;
    bool hasGlyphs = false;
  };

  /// For what is added next: from its node's space into the world, what its colours are multiplied by, and the pixels
  /// it may touch.
  void Place(const Mat4& newMatrix, const Color& newTint, const Rect& newClip);

  void AddPicture(const Texture& texture, const Rect& area, const Rect& uv, const Color& color);
  void AddTriangle(const Texture& texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uvs,
                   const Color& color);
  void AddGlyph(const Rect& area, const Rect& uv, const Color& color, float edge);

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<Run>& Runs() const { return runs; }

 private:
  void Continue(const Texture* texture, int count);
  void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color, float edge);

  std::vector<Vertex> vertices;
  std::vector<Run> runs;
  Mat4 matrix{1};
  Color tint = Colors::white;
  Rect clip;
};

}  // namespace sorvane
