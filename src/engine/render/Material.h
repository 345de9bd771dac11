#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace sorvane {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its properties. Values outlast a change of shader; one that was never set reads as the
/// shader's default. Materials with equal values are drawn together, whatever their identity.
class Material {
 public:
  std::string name;

  Material(std::string name, ShaderPtr shader);

  /// With the shader found by name.
  static MaterialPtr Make(std::string name, std::string_view shaderName);

  /// The same name and values under a new identity.
  MaterialPtr Copy() const;
  void CopyPropertiesFrom(const Material& other);

  int Id() const { return id; }

  const ShaderPtr& GetShader() const { return shader; }
  void SetShader(ShaderPtr newShader);

  /// Whether the shader declares it.
  bool HasProperty(std::string_view property) const;

  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Color GetColor(std::string_view property) const { return Color::FromVec4(GetVector(property)); }
  Vec4 GetVector(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { SetVector(property, Vec4{value, 0, 0, 0}); }
  void SetColor(std::string_view property, const Color& value) { SetVector(property, value.ToVec4()); }
  void SetVector(std::string_view property, const Vec4& value);

  TexturePtr GetTexture(std::string_view property) const;
  Vec2 GetTextureScale(std::string_view property) const;
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetTexture(std::string_view property, TexturePtr texture);
  void SetTextureScale(std::string_view property, const Vec2& scale);
  void SetTextureOffset(std::string_view property, const Vec2& offset);

  bool HasKeyword(std::string_view keyword) const { return keywords.contains(keyword); }
  void SetKeyword(std::string_view keyword, bool on);
  const std::set<std::string, std::less<>>& Keywords() const { return keywords; }

  /// Equal for materials that draw alike.
  std::uint64_t LookHash() const;

 private:
  struct TextureSlot {
    TexturePtr texture;
    Vec2 scale{1};
    Vec2 offset;
  };

  const TextureSlot& Slot(std::string_view property) const;
  TextureSlot& EditSlot(std::string_view property);

  int id;
  ShaderPtr shader;
  std::map<std::string, Vec4, std::less<>> values;
  std::map<std::string, TextureSlot, std::less<>> textures;
  std::set<std::string, std::less<>> keywords;
  mutable std::uint64_t lookHash = 0;
};

}  // namespace sorvane
