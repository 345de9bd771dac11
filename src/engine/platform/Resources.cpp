/*
 * Finds resources by path and ending in the main folder and then in the added ones, and caches the
 * decoded objects by path. The typed loaders share `Load`, which looks in the cache, reads and
 * decodes without the lock, then stores the result. Texts, shader includes and listings are not
 * cached and go to the disk each time. One mutex guards both the caches and the list of folders.
 */
#include "engine/platform/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace sorvane::Resources {
namespace {

template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

struct Store {
  std::vector<Path> addedFolders;
  Cache<Texture> textures;
  Cache<Shader> shaders;
  Cache<Font> fonts;
  Cache<AudioClip> sounds;
};

// Not recursive: `Folders` takes it, so nothing that holds it may call `Folders` or `Read`.
std::mutex mutex;
Store store;

// Returns a copy, so that the disk is searched without holding the lock.
std::vector<Path> Folders() {
  const std::scoped_lock lock(mutex);
  std::vector<Path> folders{Folder()};
  folders.insert(folders.end(), store.addedFolders.begin(), store.addedFolders.end());
  return folders;
}

std::optional<std::string> Read(std::string_view path, std::string_view ending) {
  for (const Path& folder : Folders()) {
    const std::optional<Path> file = Files::Inside(folder, std::string(path).append(ending));
    if (!file) continue;
    // A file that is missing or cannot be read here does not end the search; the next folder is
    // tried.
    if (auto bytes = Files::Read(*file)) return bytes;
  }
  return std::nullopt;
}

// "ui/icons/star" gives "star". Without a slash, `npos + 1` wraps to 0 and the whole path is the
// name.
std::string NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

/// Decoding runs unlocked; when two threads load one file, both end up with the first result.
template <class T, class Decode>
std::shared_ptr<T> Load(Cache<T>& cache, std::string_view path, std::string_view ending, const Decode& decode) {
  {
    const std::scoped_lock lock(mutex);
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
  }
  std::optional<std::string> bytes = Read(path, ending);
  // A missing file leaves no entry, so a later load searches the folders again.
  if (!bytes) return nullptr;
  std::shared_ptr<T> resource = decode(std::move(*bytes));
  if (!resource) Log::Warning(fmt::format("The resource {}{} is damaged", path, ending));

  const std::scoped_lock lock(mutex);
  // `emplace` keeps an entry that is already there. A null from `decode` is stored too: later
  // loads of a damaged resource answer null without reading or warning again, until `Forget` or
  // `Reset`.
  return cache.emplace(path, std::move(resource)).first->second;
}

template <class FromBytes>
TexturePtr LoadPicture(std::string_view path, const FromBytes& fromBytes) {
  return Load(store.textures, path, ".png", [&](std::string bytes) {
    TexturePtr texture = fromBytes(std::move(bytes));
    // Named before `Load` puts it in the cache, where other threads can get it.
    if (texture) texture->name = NameOf(path);
    return texture;
  });
}

}  // namespace

Path Folder() { return Files::DataFolder() / "Resources"; }

void AddFolder(const Path& folder) {
  const std::scoped_lock lock(mutex);
  const Path whole = Files::DataFolder() / folder;
  // A folder added twice keeps its first place in the search order.
  if (std::ranges::find(store.addedFolders, whole) == store.addedFolders.end()) store.addedFolders.push_back(whole);
}

bool Exists(std::string_view path, std::string_view ending) {
  return std::ranges::any_of(Folders(), [&](const Path& folder) {
    const std::optional<Path> file = Files::Inside(folder, std::string(path).append(ending));
    return file && Files::Exists(*file);
  });
}

std::optional<std::string> LoadText(std::string_view path) {
  std::optional<std::string> text = Read(path, ".xml");
  // Every folder is searched for ".xml" first, so an ".xml" in an added folder wins over a ".txt"
  // in the main one.
  return text ? text : Read(path, ".txt");
}

Pending<std::optional<std::string>> LoadTextInBackground(std::string path) {
  return Pending<std::optional<std::string>>([path = std::move(path)] { return LoadText(path); });
}

TexturePtr LoadTexture(std::string_view path) { return LoadPicture(path, Texture::FromPngOnDemand); }

Pending<TexturePtr> LoadTextureInBackground(std::string path) {
  // Only the file is read here. A picture that is only ever drawn is decoded for the upload alone, and stays packed.
  return Pending<TexturePtr>([path = std::move(path)] { return LoadPicture(path, Texture::FromPngOnDemand); });
}

ShaderPtr LoadShader(std::string_view path) {
  return Load(store.shaders, path, ".glsl",
              [&](std::string source) { return std::make_shared<Shader>(NameOf(path), std::move(source)); });
}

FontPtr LoadFont(std::string_view path) {
  // Trimmed, so that a line break at the end of the file does not become part of the pattern.
  return Load(store.fonts, path, ".font",
              [](const std::string& pattern) { return std::make_shared<Font>(std::string(Trimmed(pattern))); });
}

std::shared_ptr<AudioClip> LoadSound(std::string_view path) {
  return Load(store.sounds, path, ".wav",
              [](std::string bytes) { return std::make_shared<AudioClip>(std::move(bytes)); });
}

std::optional<std::string> LoadShaderInclude(std::string_view name) {
  return Read(fmt::format("ShaderLibrary/{}", name), ".glsl");
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths;
  for (const Path& root : Folders()) {
    std::error_code ignored;
    // With the error code, a root that lacks this folder gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, ignored)) {
      // `stem` drops the last ending, so "star.png" and "star.xml" both give "star".
      if (entry.is_regular_file(ignored)) paths.push_back((Path(folder) / entry.path().stem()).string());
    }
  }
  // `unique` removes only neighbours that are equal, so the sort must come first.
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

// The path carries no ending, so it is dropped from each cache. Objects already handed out live on
// with their holders.
void Forget(std::string_view path) {
  const std::scoped_lock lock(mutex);
  const std::string key(path);
  store.textures.erase(key);
  store.shaders.erase(key);
  store.fonts.erase(key);
  store.sounds.erase(key);
}

void ReleaseUnused() {
  const std::scoped_lock lock(mutex);
  // A count of 1 means that only the cache holds the texture. A null entry counts 0 and stays.
  std::erase_if(store.textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Reset() {
  const std::scoped_lock lock(mutex);
  store = {};
}

}  // namespace sorvane::Resources
