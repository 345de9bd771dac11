/*
 * Wraps the OpenGL calls that make programs, set the draw state and prepare textures and vertex
 * attributes. A Name creates its object on construction and hands the number to the Custody on
 * destruction, which deletes it later on the drawing thread. The free functions change the
 * context's current state and do not put it back, so what they bind or switch stays in force for
 * the calls that follow.
 */
#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Custody.h"

namespace sorvane::gl {
namespace {

/// By `Name::Kind`; programs are made one at a time.
const std::array makers = {glGenBuffers, glGenVertexArrays, glGenTextures, glGenRenderbuffers, glGenFramebuffers};

using Complaint = std::array<char, 2048>;

// Both stages come from the same source, and the VERTEX or FRAGMENT macro selects the part to
// compile. The version has to be the first line, as GLSL demands. A stage that fails is logged and
// attached all the same; the link then fails too, which is what marks the program unusable.
void AttachStage(GLuint program, GLenum stage, std::string_view label, const std::string& source,
                 std::string_view version) {
  const std::string text = fmt::format(
      "#version {}\n#define {}\n#define SHADOW_MAP_SIZE {}\n#define MAX_BONE_ROWS {}\nprecision highp float;\n{}{}",
      version, stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", shadowMapSize, maxBoneRows,
      DrawsInSoftware() ? "#define SOFTWARE_RASTERISER\n" : "", source);
  const GLuint shader = glCreateShader(stage);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    Complaint complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    Log::Error(fmt::format("The shader {} does not compile: {}", label, complaint.data()));
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion: the driver keeps it for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// The first answer is kept for the whole run, so the first call needs a current context; a null
// renderer string counts as no software.
bool DrawsInSoftware() {
  static const bool software = [] {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe"));
  }();
  return software;
}

Name::Name(Kind kind) : kind(kind) {
  Window::RequireContext();
  if (kind == Kind::Program) {
    number = glCreateProgram();
  } else {
    makers.at(static_cast<std::size_t>(kind))(1, &number);
  }
}

Name::~Name() { Custody::Renderer().GiveUp(kind, number); }

Program::Program(std::string_view label, const std::string& source, std::string_view version) {
  AttachStage(name, GL_VERTEX_SHADER, label, source, version);
  AttachStage(name, GL_FRAGMENT_SHADER, label, source, version);
  glLinkProgram(name);

  GLint status = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &status);
  linked = status != 0;
  if (!linked) {
    Complaint complaint{};
    glGetProgramInfoLog(name, complaint.size(), nullptr, complaint.data());
    Log::Error(fmt::format("The shader {} does not link: {}", label, complaint.data()));
    return;
  }
  // Bindings are set after the link because block indices exist only then. A program that does not
  // use a block has no index for it and is skipped.
  for (const auto& [block, binding] : {std::pair("View", viewBlock), std::pair("Bones", bonesBlock)}) {
    const GLuint index = glGetUniformBlockIndex(name, block);
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(name, index, binding);
  }
}

// Builds a temporary Shader just to expand the includes, and keeps only its text. The line break
// matters, since an include is recognised only at the start of a line; the definitions come first
// so that the file's conditions see them.
Program Program::FromLibrary(std::string_view file, std::string_view definitions, std::string_view version) {
  return {file, Shader(std::string(file), fmt::format("{}\n#include \"{}\"", definitions, file)).source, version};
}

// When this returns false, the program used before is still current, so the caller must not draw.
bool Program::Use() const {
  if (linked) glUseProgram(name);
  return linked;
}

// OpenGL writes no depth while the depth test is off, so writesDepth has an effect only together
// with testsDepth.
void Apply(const DrawState& state) {
  Switch(GL_DEPTH_TEST, state.testsDepth);
  Switch(GL_CULL_FACE, state.cullsBack);
  Switch(GL_BLEND, state.blend != Shader::Blend::Opaque);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
  const GLenum source = state.premultiplied ? GL_ONE : GL_SRC_ALPHA;
  if (state.blend == Shader::Blend::Add) {
    glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75. The additive case above leaves the target's alpha as it was.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void Clear(const Color& color) {
  // glClear obeys the depth mask: after a state that writes no depth, the old depth would
  // otherwise survive.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void BindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint minFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  // Magnification accepts no mipmap filter, so GL_LINEAR_MIPMAP_LINEAR, for one, becomes GL_LINEAR
  // here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The storage is immutable, so the map must be a new texture name. With the compare mode on, a
// shadow sampler gets the result of the depth comparison, not the depth. The framebuffer stays
// bound afterwards.
void MakeShadowMap(GLuint map, GLuint framebuffer) {
  BindTexture(0, map);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

// Records into the bound vertex array and takes the buffer bound to GL_ARRAY_BUFFER at this
// moment, so both must be bound first. The shader receives floats even from integer types: an
// unsigned byte of 255 arrives as 1 when normalized, else as 255.
void SetAttribute(GLuint location, int components, GLenum type, bool normalized, std::size_t stride,
                  std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

}  // namespace sorvane::gl
