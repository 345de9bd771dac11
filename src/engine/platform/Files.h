#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

/// Why a read gave nothing.
enum class Failure { none, missing, tooLarge, unreadable };

/// The whole of a file, or why it could not be had.
struct Contents {
  std::string bytes;
  Failure failure = Failure::none;
  /// For a file that is there but was not read: the system's reason, or what stands in the file's place.
  std::string reason;

  explicit operator bool() const { return failure == Failure::none; }
};

/// Reads only a regular file, and never waits for one: a folder, a pipe or a device in its place is unreadable. A
/// file larger than `limit` bytes is too large, whatever size the disk reports for it. Nothing is logged.
Contents Load(const Path& file, std::size_t limit = largestFile);

/// `Load`, with a warning for a file that is there but was not read.
std::optional<std::string> Read(const Path& file, std::size_t limit = largestFile);

/// Empty when a new file can be made in the folder; else why not. Nothing is left behind.
std::string WhyNoFileCanBeWrittenIn(const Path& folder);

/// Which file a write could not make, and why.
struct WriteFailure {
  Path file;
  std::error_code error;
};

/// The last write of this thread that failed.
const WriteFailure& LastWriteFailure();

/// Writes a new temporary file, syncs it and renames it over `file`, creating the folder: the old file stays whole, and
/// a link in the way is replaced, never followed.
[[nodiscard]] bool Write(const Path& file, std::string_view bytes);

/// As `Write`, and what `file` held becomes `PreviousOf(file)`.
[[nodiscard]] bool WriteKeepingPrevious(const Path& file, std::string_view bytes);
Path PreviousOf(const Path& file);

/// Renames or copies `file` to a free name that ends in `ending` (".damaged", say), replacing nothing.
bool MoveAside(const Path& file, std::string_view ending);
bool CopyAside(const Path& file, std::string_view ending);

/// Makes sure that what is appended to `file` lands in a file of its own: a link, another file's second name or
/// anything but a plain file in its place is removed or set aside (with a warning), never written through or waited
/// for.
void ClearForAppending(const Path& file);

/// True also when there was no such file.
bool Remove(const Path& file);

}  // namespace Files
}  // namespace sorvane
