#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"

namespace sorvane {
namespace {

using Words = std::vector<std::string>;

constexpr int maxIncludeDepth = 8;

Words WordsOf(std::string_view text) {
  std::istringstream stream{std::string(text)};
  Words words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Recurses into each include, so a file brought in twice appears twice. At the depth limit the
// line is kept as text, which ends the recursion when files include each other.
std::string WithIncludes(const std::string& source, int depth) {
  std::string whole;
  for (const std::string& line : Split(source, '\n')) {
    const Words quoted = line.starts_with("#include") && depth < maxIncludeDepth ? Split(line, '"') : Words{};
    whole +=
        quoted.size() == 3 ? WithIncludes(Shader::Library(Replaced(quoted[1], ".glsl", "")), depth + 1) : line + '\n';
  }
  return whole;
}

// Numbers that the note leaves out keep their value from the fallback: "colour 1 0.5" over all
// ones gives 1, 0.5, 1, 1. The first other word ends the list, so a number in a later remark is
// not taken.
Vec4 NumbersOf(const Words& words, Vec4 numbers) {
  int count = 0;
  for (const std::string& word : words) {
    const std::optional<float> number = ParseFloat(word);
    if (number && count < 4) numbers[count++] = *number;
    if (!number && word != "colour") break;
  }
  return numbers;
}

Shader::Property PropertyOf(const std::string& type, const std::string& name, const Words& note) {
  using Kind = Shader::Kind;
  const std::string first = note.empty() ? "" : note.front();
  if (type == "sampler2D") {
    return {name, Kind::Texture,
            first == "black" ? Vec4{0, 0, 0, 1} : (first == "flat" ? Vec4{0.5, 0.5, 1, 1} : Vec4{1})};
  }
  if (name.ends_with("_Tiling")) return {name, Kind::Tiling, {1, 1, 0, 0}};
  if (first == "colour") return {name, Kind::Colour, NumbersOf(note, Vec4{1})};
  return {name, type == "float" ? Kind::Float : Kind::Vector, NumbersOf(note, {})};
}

void ApplyPragma(Shader& shader, const std::string& setting, const std::string& value) {
  const bool on = value != "off";
  if (setting == "blend") {
    shader.blend = value == "add" ? Shader::Blend::Add : Shader::Blend::Alpha;
    shader.castsShadow = shader.writesDepth = false;
  }
  if (setting == "cull") shader.cullsBack = on;
  if (setting == "shadow") shader.castsShadow = on;
  if (setting == "depth_write") shader.writesDepth = on;
  if (setting == "depth_test") shader.testsDepth = on;
  if (setting == "queue") shader.queue = ParseInt(value).value_or(0);
}

}  // namespace

Shader::Shader(std::string name, std::string source) : name(std::move(name)), source(WithIncludes(source, 0)) {
  for (const std::string& line : Split(this->source, '\n')) {
    // Without a comment this is the line's length, which keeps both substr calls in range and
    // makes the note empty.
    const std::size_t comment = std::min(line.find("//"), line.size());
    const Words code = WordsOf(Replaced(line.substr(0, comment), ";", ""));
    if (line.starts_with("#if") || line.starts_with("#elif")) {
      for (const std::string& word : WordsOf(Replaced(Replaced(line, "(", " "), ")", " "))) keywords.insert(word);
    }
    if (code.size() < 3) continue;
    if (code[0] == "#pragma") ApplyPragma(*this, code[1], code[2]);
    if (code[0] != "uniform") continue;
    // Type and name are counted from the end, so a precision word, as in "uniform highp vec4
    // _Color", does no harm.
    properties.push_back(
        PropertyOf(code[code.size() - 2], code.back(), WordsOf(Replaced(line.substr(comment), "//", ""))));
  }
}

ShaderPtr Shader::Find(std::string_view name) {
  const std::string path = std::string("Shaders/").append(name);
  ShaderPtr shader = Resources::LoadShader(path);
  if (!shader)
    throw FatalError(fmt::format("Cannot read {}.glsl: the file is missing", (Resources::Folder() / path).string()));
  return shader;
}

std::string Shader::Library(std::string_view name) {
  std::optional<std::string> text = Resources::LoadShaderInclude(name);
  if (!text) {
    const Path file = Resources::Folder() / "ShaderLibrary" / fmt::format("{}.glsl", name);
    throw FatalError(fmt::format("Cannot read {}: the file is missing", file.string()));
  }
  return std::move(*text);
}

// The pointer leads into the properties vector, so it lasts only until that changes or the shader
// goes.
const Shader::Property* Shader::FindProperty(std::string_view propertyName) const {
  const auto found = std::ranges::find(properties, propertyName, &Property::name);
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace sorvane
