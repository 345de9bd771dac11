/*
 * Keeps values, texture slots and keywords by name, apart from the shader, and boils down what the
 * shader reads to one hash. Each setter zeroes the cached hash, and LookHash works it out again
 * when asked.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace sorvane {
namespace {

// Atomic, so materials made on different threads still get different ids.
std::atomic<int> lastId = 0;

class Hasher {
 public:
  void Add(std::string_view bytes) { hash = (hash ^ std::hash<std::string_view>{}(bytes)) * 0x100000001B3U + 1; }

  template <class T>
  void AddBytesOf(const T& value) {
    // Hashes the raw bytes, so T must have no padding, and 0.0 and -0.0 count as different.
    Add({reinterpret_cast<const char*>(&value), sizeof(value)});
  }

  std::uint64_t hash = 1;
};

}  // namespace

Material::Material(std::string name, ShaderPtr shader)
    : name(std::move(name)), id(++lastId), shader(std::move(shader)) {}

MaterialPtr Material::Make(std::string name, std::string_view shaderName) {
  return std::make_shared<Material>(std::move(name), Shader::Find(shaderName));
}

MaterialPtr Material::Copy() const {
  auto copy = std::make_shared<Material>(name, shader);
  copy->CopyPropertiesFrom(*this);
  return copy;
}

// Leaves name, id and shader alone. The hash is reset and not taken over, because the two shaders
// may differ.
void Material::CopyPropertiesFrom(const Material& other) {
  values = other.values;
  textures = other.textures;
  keywords = other.keywords;
  lookHash = 0;
}

void Material::SetShader(ShaderPtr newShader) {
  shader = std::move(newShader);
  lookHash = 0;
}

bool Material::HasProperty(std::string_view property) const { return shader && shader->FindProperty(property); }

Vec4 Material::GetVector(std::string_view property) const {
  // A value that was set wins even if the shader does not declare the property; the declared
  // default comes next.
  if (const auto found = values.find(property); found != values.end()) return found->second;
  const Shader::Property* declared = shader ? shader->FindProperty(property) : nullptr;
  return declared ? declared->fallback : Vec4{};
}

void Material::SetVector(std::string_view property, const Vec4& value) {
  values.insert_or_assign(std::string(property), value);
  lookHash = 0;
}

const Material::TextureSlot& Material::Slot(std::string_view property) const {
  // One shared slot answers for every unset property, so reading adds nothing to the map.
  static const TextureSlot unset;
  const auto found = textures.find(property);
  return found == textures.end() ? unset : found->second;
}

Material::TextureSlot& Material::EditSlot(std::string_view property) {
  // The hash is dropped before the caller writes, so the write must follow at once: a LookHash in
  // between would cache the old look.
  lookHash = 0;
  return textures[std::string(property)];
}

TexturePtr Material::GetTexture(std::string_view property) const { return Slot(property).texture; }
Vec2 Material::GetTextureScale(std::string_view property) const { return Slot(property).scale; }
Vec2 Material::GetTextureOffset(std::string_view property) const { return Slot(property).offset; }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  EditSlot(property).texture = std::move(texture);
}
void Material::SetTextureScale(std::string_view property, const Vec2& scale) { EditSlot(property).scale = scale; }
void Material::SetTextureOffset(std::string_view property, const Vec2& offset) { EditSlot(property).offset = offset; }

void Material::SetKeyword(std::string_view keyword, bool on) {
  if (on) {
    keywords.emplace(keyword);
  } else {
    keywords.erase(std::string(keyword));
  }
  lookHash = 0;
}

// Only what the shader reads counts, and a value set to its default is the same as one never set.
std::uint64_t Material::LookHash() const {
  // Zero means not yet worked out; without a shader the result stays zero.
  if (lookHash != 0 || !shader) return lookHash;
  Hasher hasher;
  hasher.Add(shader->name);
  for (const Shader::Property& property : shader->properties) {
    if (property.kind == Shader::Kind::Texture) {
      const TextureSlot& slot = Slot(property.name);
      // Textures count by address, so two objects with the same pixels give different looks.
      hasher.AddBytesOf(reinterpret_cast<std::uintptr_t>(slot.texture.get()));
      hasher.AddBytesOf(Vec4{slot.scale, slot.offset});
    } else {
      hasher.AddBytesOf(GetVector(property.name));
    }
  }
  // The set is sorted, so the order in which keywords were switched on does not matter.
  for (const std::string& keyword : keywords) {
    if (shader->UsesKeyword(keyword)) hasher.Add(keyword);
  }
  return lookHash = hasher.hash;
}

}  // namespace sorvane
