#pragma once

#include <optional>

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
  bool UseProgramFor(const UiMesh::Run& run) const;

  // A software rasteriser pays for every branch of a shader, taken or not.
  gl::Program plainProgram = gl::Program::FromLibrary("Interface");
  gl::Program pictureProgram = gl::Program::FromLibrary("Interface", "#define PICTURE");
  gl::Program glyphProgram = gl::Program::FromLibrary("Interface", "#define PICTURE\n#define GLYPHS");

  gl::Name vertexArray{gl::Name::Kind::VertexArray};
  gl::Name vertices{gl::Name::Kind::Buffer};
  /// The glyph sheet's rows in use, rounded up to a power of two: most of the sheet stays blank, so the texture grows
  /// with it, and a glyph's height in the texture is rescaled exactly.
  std::optional<gl::Name> glyphs;
  int glyphRows = 0;
  int glyphRevision = -1;

  UiMesh mesh;
  Mat4 viewProjection;
  Vec2 pixelSize;
  bool testsDepth = false;
};

}  // namespace sorvane
