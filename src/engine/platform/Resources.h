#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Background.h"
#include "engine/platform/Files.h"

namespace sorvane {

class AudioClip;
class Font;
class Shader;
class Texture;

/// The resource store: the files under "Resources" in the application data folder, named by their path without the
/// ending. A missing resource reads as none; a damaged one also warns. Any thread may load.
namespace Resources {

/// The store's main folder.
Path Folder();

/// Adds a folder, relative to the application data folder, that is searched after the main one.
void AddFolder(const Path& folder);

/// Whether the store holds a file of that path and ending, readable or not.
bool Exists(std::string_view path, std::string_view ending);

/// ".xml" or ".txt".
std::optional<std::string> LoadText(std::string_view path);
Pending<std::optional<std::string>> LoadTextInBackground(std::string path);

/// ".png". The same path gives the same texture, until `Forget` or `ReleaseUnused` drops it.
std::shared_ptr<Texture> LoadTexture(std::string_view path);
Pending<std::shared_ptr<Texture>> LoadTextureInBackground(std::string path);

/// ".glsl", named after its file.
std::shared_ptr<Shader> LoadShader(std::string_view path);

/// The text of a ".glsl" file of "ShaderLibrary".
std::optional<std::string> LoadShaderInclude(std::string_view name);

/// ".font": one line that names an installed family, such as "Comfortaa:bold".
std::shared_ptr<Font> LoadFont(std::string_view path);

/// ".wav".
std::shared_ptr<AudioClip> LoadSound(std::string_view path);

/// The resource paths of the files in one folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Makes the next load read the file again.
void Forget(std::string_view path);

/// Drops the textures that nothing else holds.
void ReleaseUnused();

/// Drops everything, and the added folders.
void Reset();

}  // namespace Resources
}  // namespace sorvane
