/*
 * Builds the source of a shader variant, compiles it when it is first asked for, and readies it
 * for drawing with one material. `Use` gathers the macro definitions, which both head the source
 * and are the key to the variant in the shader's slot. It makes the program current before
 * `SetValues` sets uniforms and binds textures, since uniforms go to the current program.
 * Locations are matched to the shader's properties by index, so that list must keep its order once
 * a variant exists.
 */
#include "engine/render/gl/MaterialProgram.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/render/gl/Custody.h"
#include "engine/render/gl/GpuTexture.h"

namespace sorvane::gl {
namespace {

// `Use` hands out pointers to the values, which a map leaves in place when others are added.
struct Variants final : GpuResource {
  std::map<std::string, MaterialProgram> byDefinitions;
};

// The line directive makes compile errors in the shader's own source count from its first line.
// `TWO_SIDED` need not be part of the key, as each shader has its own variants.
std::string WholeSource(const Shader& shader, const std::string& definitions) {
  return fmt::format("{}{}{}\n{}\n#ifdef FRAGMENT\n#line 1\n{}\n#endif\n{}", definitions,
                     shader.cullsBack ? "" : "#define TWO_SIDED\n", Shader::Library("Surface"),
                     Shader::Library("Vertex"), shader.source, Shader::Library("Main"));
}

// Goes by x and z alone: (0, 0, 0, 1) gives black, (1, 1, 1, 1) white, and (0.5, 0.5, 1, 1) the
// flat pixel.
const Texture& StandIn(const Vec4& color) {
  static const Texture flat(1, 1, {128, 128, 255, 255});
  if (color.x == color.z) return color.x == 0 ? *Texture::Black() : *Texture::White();
  return flat;
}

/// Whether no texture property of the material has a picture, so that each stands in as its one pixel.
bool Untextured(const Material& material) {
  return std::ranges::none_of(material.GetShader()->properties, [&](const Shader::Property& property) {
    return property.kind == Shader::Kind::Texture && material.GetTexture(property.name);
  });
}

}  // namespace

MaterialProgram::MaterialProgram(const Shader& shader, const std::string& definitions)
    : program(shader.name, WholeSource(shader, definitions)),
      boneCount(program.Uniform("boneCount")),
      receivesShadows(program.Uniform("receivesShadows")) {
  // A property that the program does not use gets -1, which keeps the indices in step.
  for (const Shader::Property& property : shader.properties)
    locations.push_back(program.Uniform(property.name.c_str()));
  if (program.Use()) glUniform1i(program.Uniform("shadowMap"), shadowUnit);
}

const MaterialProgram* MaterialProgram::Use(const Material& material, bool skinned, bool receivesShadows,
                                            bool softShadows) {
  const Shader& shader = *material.GetShader();
  std::string definitions = skinned ? "#define SKINNED\n" : "";
  for (const std::string& keyword : material.Keywords()) {
    // Keywords that the shader does not use are dropped, so materials that differ only in those
    // share a program.
    if (shader.UsesKeyword(keyword)) definitions += fmt::format("#define {}\n", keyword);
  }
  // Looking up a picture of one pixel costs as much as any other, so a shader may leave it out.
  if (shader.UsesKeyword("UNTEXTURED") && Untextured(material)) definitions += "#define UNTEXTURED\n";
  if (softShadows && shader.UsesKeyword("SOFT_SHADOWS")) definitions += "#define SOFT_SHADOWS\n";

  if (!shader.gpu.resource) shader.gpu.resource = std::make_unique<Variants>();
  auto& variants = static_cast<Variants&>(*shader.gpu.resource).byDefinitions;
  // Compiling takes long: the rasteriser may draw what waits meanwhile.
  if (!variants.contains(definitions)) Custody::Renderer().HandOver();
  // One that failed to compile stays in the map too, so it is not compiled again for every draw.
  const MaterialProgram& variant = variants.try_emplace(definitions, shader, definitions).first->second;
  if (!variant.program.Use()) return nullptr;

  glUniform1f(variant.receivesShadows, receivesShadows ? 1 : 0);
  variant.SetValues(material);
  Apply({.blend = shader.blend,
         .testsDepth = shader.testsDepth,
         .writesDepth = shader.writesDepth,
         .cullsBack = shader.cullsBack});
  return &variant;
}

void MaterialProgram::SetValues(const Material& material) const {
  int unit = shadowUnit;
  for (std::size_t index = 0; index < locations.size(); ++index) {
    const GLint location = locations[index];
    if (location < 0) continue;
    const Shader::Property& property = material.GetShader()->properties[index];
    const auto setVector = [&](const Vec4& value) { glUniform4fv(location, 1, &value.x); };

    switch (property.kind) {
      case Shader::Kind::Float:
        glUniform1f(location, material.GetFloat(property.name));
        break;
      case Shader::Kind::Vector:
        setVector(material.GetVector(property.name));
        break;
      case Shader::Kind::Colour:
        setVector(ToLinear(material.GetColor(property.name)));
        break;
      case Shader::Kind::Tiling: {
        // A property `a_b_c` belongs to the texture `a_b`; the scale comes first in the vector,
        // then the offset.
        const std::string_view texture = std::string_view(property.name).substr(0, property.name.rfind('_'));
        setVector({material.GetTextureScale(texture), material.GetTextureOffset(texture)});
        break;
      }
      case Shader::Kind::Texture: {
        const TexturePtr texture = material.GetTexture(property.name);
        // The first texture goes to unit 1, and one that the program leaves out takes no unit.
        Bind(++unit, texture ? *texture : StandIn(property.fallback), TextureUse::Surface);
        glUniform1i(location, unit);
        break;
      }
    }
  }
}

}  // namespace sorvane::gl
