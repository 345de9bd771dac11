#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Shader.h"

/// Thin wrappers around OpenGL ES, for the renderer alone.
namespace sorvane::gl {

/// Owns one OpenGL object. It may be destroyed on any thread; `Custody` deletes the object on the drawing thread.
class Name {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit Name(Kind kind);
  ~Name();
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return number; }

 private:
  Kind kind;
  GLuint number = 0;
};

/// A vertex and a fragment shader, linked. One that does not compile is logged as an error, and draws nothing.
class Program {
 public:
  /// The one source holds both stages, told apart by the macros VERTEX and FRAGMENT, in the shading language of the
  /// given version.
  Program(std::string_view label, const std::string& source, std::string_view version = "300 es");

  /// From a file of "ShaderLibrary", after the given macro definitions.
  static Program FromLibrary(std::string_view file, std::string_view definitions = {},
                             std::string_view version = "300 es");

  /// False for a program that did not compile.
  bool Use() const;
  GLint Uniform(const char* uniformName) const { return linked ? glGetUniformLocation(name, uniformName) : -1; }

 private:
  Name name{Name::Kind::Program};
  bool linked = false;
};

/// Where the shared uniform blocks are bound.
inline constexpr GLuint viewBlock = 0;
inline constexpr GLuint bonesBlock = 1;

inline constexpr int shadowMapSize = 2048;
inline constexpr int maxBoneRows = 1020;

struct DrawState {
  Shader::Blend blend = Shader::Blend::Opaque;
  bool premultiplied = false;
  bool testsDepth = false;
  bool writesDepth = false;
  bool cullsBack = false;
};

void Apply(const DrawState& state);

/// Whether the pictures are drawn in memory by the processor, rather than by a graphics card.
bool DrawsInSoftware();

/// The most triangles in one part; a rasteriser in memory is sent a large mesh in parts of this size.
inline constexpr int trianglesPerHandOver = 15'000;

/// Colour and depth, or depth alone, of the bound framebuffer.
void Clear(const Color& color);
void ClearDepth();

void BindTexture(int unit, GLuint texture);
void SetSampling(GLint minFilter, GLint wrap);

/// Gives a new texture the size and sampling of the shadow map, and makes it the depth of a new framebuffer.
void MakeShadowMap(GLuint map, GLuint framebuffer);

/// Points a vertex attribute at the bound array buffer.
void SetAttribute(GLuint location, int components, GLenum type, bool normalized, std::size_t stride,
                  std::size_t offset);

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// OpenGL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace sorvane::gl
