#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GpuResource.h"

namespace sorvane {

class Shader;
using ShaderPtr = std::shared_ptr<Shader>;

/// How a surface is coloured: a GLSL ES file that declares its properties as uniforms and defines
/// `vec4 Shade(Fragment f)`. "ShaderLibrary/Surface.glsl" in the resources says what it can call. A comment after a
/// uniform gives its default, and marks a colour (which the shader receives as linear light):
///
///     uniform vec4 _Color;         // colour 1 1 1 1
///     uniform float _Specular;     // 0.2
///     uniform sampler2D _MainTex;  // white        (or black, or flat for a normal map)
///     uniform vec4 _MainTex_Tiling;
///
/// A texture's `_Tiling` uniform receives its scale (xy) and offset (zw). A material's keywords are defined as macros.
/// Lines such as `#pragma blend alpha` (or `add`), `#pragma cull off`, `#pragma shadow off`, `#pragma depth_write off`,
/// `#pragma depth_test off` and `#pragma queue 10` set the state it draws with, and `#include "Name"` brings in a
/// file of "ShaderLibrary".
class Shader {
 public:
  enum class Blend { Opaque, Alpha, Add };
  enum class Kind { Float, Vector, Colour, Texture, Tiling };

  struct Property {
    std::string name;
    Kind kind = Kind::Float;
    Vec4 fallback;  ///< For a texture, the colour of the one pixel that stands in for a missing one.
  };

  Shader(std::string name, std::string source);

  /// The shader of that name in the resource folder "Shaders". Throws `FatalError` when there is none: what asks for
  /// it could not be drawn.
  static ShaderPtr Find(std::string_view name);
  /// The text of a file of the resource folder "ShaderLibrary", which every shader is built from. Throws `FatalError`
  /// when it is missing.
  static std::string Library(std::string_view name);

  const Property* FindProperty(std::string_view propertyName) const;
  bool UsesKeyword(std::string_view keyword) const { return keywords.contains(keyword); }

  std::string name;
  std::string source;
  std::vector<Property> properties;
  std::set<std::string, std::less<>> keywords;  ///< The macros that its conditions test.
  Blend blend = Blend::Opaque;
  int queue = 0;  ///< Lower queues are drawn first, among the opaque and among the blended.
  bool cullsBack = true;
  bool castsShadow = true;  ///< Blended shaders start without a shadow and without writing depth.
  bool writesDepth = true;
  bool testsDepth = true;

  GpuSlot gpu;
};

}  // namespace sorvane
