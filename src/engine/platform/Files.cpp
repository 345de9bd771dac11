/*
 * Loads files up to a size limit and replaces them whole. A write goes to a new file beside the
 * old one, is synced to disk and then renamed over it, so the name leads to the old bytes or the
 * new ones; the version before can be kept under a second name. Most failures end as a logged
 * warning and an empty or false answer, and the latest failed write is also remembered.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Descriptor.h"

namespace sorvane::Files {
namespace {

namespace fs = std::filesystem;

Path dataFolder;
Path homeFolder;

// Adds to the name itself, not as a new path step: "a.txt" and ".new" give "a.txt.new".
Path WithEnding(Path file, std::string_view ending) { return file += ending; }

// Ask right after the call that failed, before another one overwrites errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

/// Read in steps of this beyond the size that the disk reported.
constexpr std::size_t readAhead = 4096;

// One for each thread, so writers on workers do not mix up their errors. A later success does not
// clear it.
thread_local WriteFailure lastWriteFailure;

bool Succeeded(std::string_view action, const Path& file, const std::error_code& error) {
  if (error) Log::Warning(fmt::format("Could not {} {}: {}", action, file.string(), error.message()));
  return !error;
}

/// Always a new file: whatever had the name before, a link or a leftover, is removed and never written through.
std::error_code WriteAndSync(const Path& file, std::string_view bytes) {
  // Having had no such file is fine. O_EXCL below then refuses if something takes the name in
  // between.
  if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!out.Open()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    // An interrupted write answers -1, takes nothing off the front and is tried again. A short
    // write takes off just what was written.
    if (written < 0 && errno != EINTR) return LastError();
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  // Synced before Replace renames it, so the final name is not given to bytes that the disk may
  // not hold yet.
  return fsync(out.Number()) == 0 ? std::error_code{} : LastError();
}

/// The file keeps its own name all the while, so there is no moment without it.
std::error_code RememberAsPrevious(const Path& file) {
  const Path link = WithEnding(PreviousOf(file), ".new");
  std::error_code error;
  // Clears a leftover, as a hard link cannot be made over an existing name. Its error is
  // overwritten by the next call.
  fs::remove(link, error);
  fs::create_hard_link(file, link, error);
  // For when no hard link can be made, as on file systems without them.
  if (error) fs::copy_file(file, link, error);
  if (!error) fs::rename(link, PreviousOf(file), error);
  return error;
}

bool Replace(const Path& file, std::string_view bytes, bool keepPrevious) {
  const Path temporary = WithEnding(file, ".new");
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (!error) error = WriteAndSync(temporary, bytes);
  // Waits until the new bytes are on disk, so a write that fails before this leaves the earlier
  // previous version in place.
  if (!error && keepPrevious && Exists(file)) error = RememberAsPrevious(file);
  // Both names are in one folder, so the rename replaces the old file in a single step.
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    unlink(temporary.c_str());
    lastWriteFailure = {file, error};
  }
  return Succeeded("write", file, error);
}

// Finds a name not yet in use: "log.txt.unused", then "log.txt.2.unused", "log.txt.3.unused" and
// so on.
Path FreeName(const Path& file, std::string_view ending) {
  Path name = WithEnding(file, ending);
  // A link counts as taken, even one that leads nowhere.
  std::error_code ignored;
  for (int number = 2; fs::exists(fs::symlink_status(name, ignored)); ++number)
    name = WithEnding(file, fmt::format(".{}{}", number, ending));
  return name;
}

}  // namespace

const Path& DataFolder() { return dataFolder; }
const Path& HomeFolder() { return homeFolder; }

void SetFolders(Path data, Path home) {
  dataFolder = std::move(data);
  homeFolder = std::move(home);
}

std::optional<Path> Inside(const Path& folder, std::string_view name) {
  // Joining a name that starts with '/' would discard the folder, and a zero byte would cut the
  // path short in system calls.
  if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return std::nullopt;
  const std::vector<std::string> steps = Split(name, '/');
  // Only a whole step of ".." is refused: "a/../b" is, "a..b" is not.
  if (std::ranges::find(steps, "..") != steps.end()) return std::nullopt;
  return folder / name;
}

bool Exists(const Path& file) {
  std::error_code ignored;
  // Folders and devices answer false, and so does a path that cannot be looked at. A link is
  // followed.
  return fs::is_regular_file(file, ignored);
}

Contents Load(const Path& file, std::size_t limit) {
  const auto failed = [](Failure failure, std::string reason) {
    return Contents{.failure = failure, .reason = std::move(reason)};
  };
  const auto unreadable = [&] { return failed(Failure::unreadable, LastError().message()); };
  // O_NONBLOCK keeps the open from hanging on a pipe without a writer, and O_NOCTTY keeps a
  // terminal from becoming the process's own. Such files are turned away below.
  const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!in.Open()) return errno == ENOENT ? failed(Failure::missing, "there is no such file") : unreadable();
  struct stat status {};
  // Asks about the open file rather than its name, so the answer fits what will be read.
  if (fstat(in.Number(), &status) != 0) return unreadable();
  if (S_ISDIR(status.st_mode)) return failed(Failure::unreadable, "a folder is in its place");
  if (!S_ISREG(status.st_mode)) return failed(Failure::unreadable, "it is not a plain file");
  const auto tooLarge = [&] {
    return failed(Failure::tooLarge, fmt::format("it is larger than any such file can be ({} bytes)", limit));
  };
  // Refused before any memory is set aside for it. A file of exactly the limit is allowed.
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return tooLarge();

  // The size that the disk reports is only a first guess: read on until the end, but never beyond the limit.
  Contents contents;
  // The spare room lets the end be met without growing: a file of 100 bytes gets 4196, the first
  // read can fill 100 and the next answers 0.
  contents.bytes.resize(static_cast<std::size_t>(status.st_size) + readAhead);
  std::size_t filled = 0;
  for (;;) {
    if (filled == contents.bytes.size()) contents.bytes.resize(filled + readAhead);
    const ssize_t got = read(in.Number(), contents.bytes.data() + filled, contents.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable();
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled > limit) return tooLarge();
  }
  contents.bytes.resize(filled);
  return contents;
}

// A missing file gives no warning, since callers may well expect it; the other failures are
// logged.
std::optional<std::string> Read(const Path& file, std::size_t limit) {
  Contents contents = Load(file, limit);
  if (contents) return std::move(contents.bytes);
  if (contents.failure == Failure::tooLarge) {
    Log::Warning(
        fmt::format("{} is larger than any such file can be ({} bytes); it is not read", file.string(), limit));
  } else if (contents.failure == Failure::unreadable) {
    Log::Warning(fmt::format("Could not read {}: {}", file.string(), contents.reason));
  }
  return std::nullopt;
}

// Tries it out by making a file and letting it go again. An empty answer means that it worked.
std::string WhyNoFileCanBeWrittenIn(const Path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return LastError().message();
  if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  // A file without a name is gone when it is closed; not every file system can make one.
  if (const Descriptor unnamed(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)); unnamed.Open()) return {};
  // These three say that unnamed files are not supported here, so a named one is tried; other
  // errors are the answer. A descriptor that never opened closes nothing, so errno is still the
  // one from open.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return LastError().message();
  std::string name = (folder / ".written.XXXXXX").string();
  // Replaces the X's in `name` with the letters chosen, which is the name that unlink needs.
  const Descriptor named(mkostemp(name.data(), O_CLOEXEC));
  if (!named.Open()) return LastError().message();
  unlink(name.c_str());
  return {};
}

const WriteFailure& LastWriteFailure() { return lastWriteFailure; }

bool Write(const Path& file, std::string_view bytes) { return Replace(file, bytes, false); }
bool WriteKeepingPrevious(const Path& file, std::string_view bytes) { return Replace(file, bytes, true); }
Path PreviousOf(const Path& file) { return WithEnding(file, ".previous"); }

bool MoveAside(const Path& file, std::string_view ending) {
  std::error_code error;
  fs::rename(file, FreeName(file, ending), error);
  return Succeeded("set aside", file, error);
}

bool CopyAside(const Path& file, std::string_view ending) {
  std::error_code error;
  fs::copy_file(file, FreeName(file, ending), error);
  return Succeeded("keep a copy of", file, error);
}

void ClearForAppending(const Path& file) {
  struct stat status {};
  // Looks at a link itself, not at its target. With nothing there, nothing needs clearing.
  if (lstat(file.c_str(), &status) != 0) return;
  if (S_ISLNK(status.st_mode)) {
    // Takes away the link and leaves the file it leads to.
    Remove(file);
  } else if (!S_ISREG(status.st_mode)) {
    Log::Warning(fmt::format("{} is not a plain file; it is set aside and a new one begun", file.string()));
    MoveAside(file, ".unused");
  } else if (status.st_nlink > 1) {
    // The other name keeps what it held.
    Log::Warning(fmt::format("{} is also another file's name; a new one is begun in its place", file.string()));
    Remove(file);
  }
}

bool Remove(const Path& file) {
  std::error_code error;
  // A file that is already gone is no error, so the answer is still true.
  fs::remove(file, error);
  return Succeeded("remove", file, error);
}

}  // namespace sorvane::Files
