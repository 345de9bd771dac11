/*
 * Collects world-space triangles in one vertex list, split into runs that can each be drawn with
 * one picture and one clip. `Place` sets the matrix, tint and clip for later additions and leaves
 * earlier ones alone.
 */
#include "engine/ui/UiMesh.h"

namespace sorvane {

void UiMesh::Place(const Mat4& newMatrix, const Color& newTint, const Rect& newClip) {
  matrix = newMatrix;
  tint = newTint;
  clip = newClip;
}

void UiMesh::AddPicture(const Texture& texture, const Rect& area, const Rect& uv, const Color& color) {
  AddQuad(&texture, area, uv, color, 0);
}

void UiMesh::AddGlyph(const Rect& area, const Rect& uv, const Color& color, float edge) {
  AddQuad(nullptr, area, uv, color, edge);
}

void UiMesh::AddTriangle(const Texture& texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uvs,
                         const Color& color) {
  // Must come before the vertices are added, since a new run takes the present vertex count as its
  // `first`.
  Continue(&texture, 3);
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    vertices.push_back({TransformPoint(matrix, {corners[corner], 0}), uvs[corner], Color32::From(color * tint)});
  }
}

void UiMesh::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color, float edge) {
  // Returning before `Continue` keeps an empty run from being opened.
  if (area.Empty()) return;
  Continue(texture, 6);
  const Color32 tinted = Color32::From(color * tint);
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    vertices.push_back({TransformPoint(matrix, {area.Corners()[corner], 0}), uv.Corners()[corner], tinted, edge});
  }
}

// Glyphs come from their own sheet, so they fit into a run of any picture.
void UiMesh::Continue(const Texture* texture, int count) {
  // Only the last run may grow, which keeps the drawing order. Picture A, glyphs and A again share
  // one run; picture B then opens another.
  const bool fits =
      !runs.empty() && runs.back().clip == clip && (!texture || !runs.back().texture || runs.back().texture == texture);
  if (!fits) runs.push_back({nullptr, clip, static_cast<int>(vertices.size())});
  // A run begun by glyphs takes on the first picture that joins it.
  if (texture) runs.back().texture = texture;
  if (!texture) runs.back().hasGlyphs = true;
  runs.back().count += count;
}

}  // namespace sorvane
