#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/ui/UiMesh.h"

namespace sorvane {

class Canvas;
class Graphic;

/// Draws canvases and labels in as few calls as their order allows.
class InterfacePass {
 public:
  InterfacePass();

  void Begin(const Mat4& newViewProjection, const Vec2& newPixelSize);
  void Add(const Canvas& canvas);
  void Add(const Graphic& label);

  /// Draws what was added.
  void Flush();

 private:
  void AddSubtree(const Node& node, float opacity, Rect clip);
  void AddGraphic(const Graphic& graphic, float opacity, const Rect& clip);
  Rect InPixels(const Node& node, const Rect& area) const;
  void SetDepthTest(bool test);
  void UploadGlyphs();

  gl::Program program = gl::Program::FromLibrary("Interface");
  gl::Name vertexArray{gl::Name::Kind::VertexArray};
  gl::Name vertices{gl::Name::Kind::Buffer};
  gl::Name glyphs{gl::Name::Kind::Texture};
  int glyphRevision = -1;

  UiMesh mesh;
  Mat4 viewProjection;
  Vec2 pixelSize;
  bool testsDepth = false;
};

}  // namespace sorvane
