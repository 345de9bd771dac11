#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace sorvane::gl {

/// The texture unit of the shadow map; a material's textures take those after it.
inline constexpr int shadowUnit = 0;

/// A shader compiled for one set of keywords, for rigid or for skinned meshes.
class MaterialProgram {
 public:
  MaterialProgram(const Shader& shader, const std::string& definitions);

  /// Makes the material's program current, with its values, textures and draw state. Null when it does not compile.
  /// With `softShadows` a shader that can blend its shadows' edges over a few texels does.
  static const MaterialProgram* Use(const Material& material, bool skinned, bool receivesShadows, bool softShadows);

  GLint BoneCountLocation() const { return boneCount; }

 private:
  void SetValues(const Material& material) const;

  Program program;
  GLint boneCount;
  GLint receivesShadows;
  std::vector<GLint> locations;  ///< Of the shader's properties.
};

/// A screen colour as linear light, by the same curve as the shaders'.
inline Vec4 ToLinear(const Color& color) { return {color.r * color.r, color.g * color.g, color.b * color.b, color.a}; }

}  // namespace sorvane::gl
