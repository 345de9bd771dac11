#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

using Path = std::filesystem::path;

/// Whole-file reading and safe writing. Nothing here throws; a change that fails is logged as a warning with its
/// reason and answers false.
namespace Files {

/// The application data folder (it holds "Resources") and the player's persistent data folder.
const Path& DataFolder();
const Path& HomeFolder();
void SetFolders(Path data, Path home);

/// `folder / name`, or nothing when the name is empty or would lead out of the folder. Every name that comes from a
/// file goes through this.
std::optional<Path> Inside(const Path& folder, std::string_view name);

/// The most that any file of the game holds: pictures and catalogues stay far below it.
inline constexpr std::size_t largestFile = 64UL << 20;

bool Exists(const Path& file);
/// Nothing, with a warning, for a file larger than `limit` bytes, whatever size the disk reports for it.
std::optional<std::string> Read(const Path& file, std::size_t limit = largestFile);

/// Writes a new temporary file, syncs it and renames it over `file`, creating the folder: the old file stays whole, and
/// a link in the way is replaced, never followed.
[[nodiscard]] bool Write(const Path& file, std::string_view bytes);

/// As `Write`, and what `file` held becomes `PreviousOf(file)`.
[[nodiscard]] bool WriteKeepingPrevious(const Path& file, std::string_view bytes);
Path PreviousOf(const Path& file);

/// Renames or copies `file` to a free name that ends in `ending` (".damaged", say), replacing nothing.
bool MoveAside(const Path& file, std::string_view ending);
bool CopyAside(const Path& file, std::string_view ending);

/// True also when there was no such file.
bool Remove(const Path& file);

}  // namespace Files
}  // namespace sorvane
