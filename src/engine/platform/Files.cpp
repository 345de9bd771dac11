#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Descriptor.h"

namespace sorvane::Files {
namespace {

namespace fs = std::filesystem;

Path dataFolder;
Path homeFolder;

Path WithEnding(Path file, std::string_view ending) { return file += ending; }

std::error_code LastError() { return {errno, std::generic_category()}; }

bool Succeeded(std::string_view action, const Path& file, const std::error_code& error) {
  if (error) Log::Warning(fmt::format("Could not {} {}: {}", action, file.string(), error.message()));
  return !error;
}

/// Always a new file: whatever had the name before, a link or a leftover, is removed and never written through.
std::error_code WriteAndSync(const Path& file, std::string_view bytes) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!out.Open()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return fsync(out.Number()) == 0 ? std::error_code{} : LastError();
}

/// The file keeps its own name all the while, so there is no moment without it.
std::error_code RememberAsPrevious(const Path& file) {
  const Path link = WithEnding(PreviousOf(file), ".new");
  std::error_code error;
  fs::remove(link, error);
  fs::create_hard_link(file, link, error);
  if (error) fs::copy_file(file, link, error);
  if (!error) fs::rename(link, PreviousOf(file), error);
  return error;
}

bool Replace(const Path& file, std::string_view bytes, bool keepPrevious) {
  const Path temporary = WithEnding(file, ".new");
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (!error) error = WriteAndSync(temporary, bytes);
  if (!error && keepPrevious && Exists(file)) error = RememberAsPrevious(file);
  if (!error) fs::rename(temporary, file, error);
  if (error) unlink(temporary.c_str());
  return Succeeded("write", file, error);
}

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
  if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return std::nullopt;
  const std::vector<std::string> steps = Split(name, '/');
  if (std::ranges::find(steps, "..") != steps.end()) return std::nullopt;
  return folder / name;
}

bool Exists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const Path& file, std::size_t limit) {
  const auto tooLarge = [&] {
    Log::Warning(
        fmt::format("{} is larger than any such file can be ({} bytes); it is not read", file.string(), limit));
    return std::nullopt;
  };
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  if (size > limit) return tooLarge();
  // The size that the disk reports is only a first guess: read on until the end, but never beyond the limit.
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), std::ssize(bytes));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::array<char, 4096> more{};
  while (in && bytes.size() <= limit) {
    in.read(more.data(), more.size());
    bytes.append(more.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (bytes.size() > limit) return tooLarge();
  if (in.bad() || !in.eof()) return std::nullopt;
  return bytes;
}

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

bool Remove(const Path& file) {
  std::error_code error;
  fs::remove(file, error);
  return Succeeded("remove", file, error);
}

}  // namespace sorvane::Files
