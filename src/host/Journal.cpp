/*
 * Appends one dated line to a file, moving a full file aside first. Errors in making the folder or
 * renaming are not reported by themselves; the result depends on opening and writing.
 */
#include "host/Journal.h"

#include <fcntl.h>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/platform/Descriptor.h"

namespace sorvane {
namespace {

// Checked before appending, so the last line may carry a file past this size.
constexpr std::uintmax_t maxBytes = 128UL * 1024;
constexpr std::size_t maxLineBytes = 1024;

}  // namespace

bool AppendToJournal(const Path& file, std::string_view line) {
  Files::ClearForAppending(file);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    std::filesystem::create_directories(file.parent_path(), error);
  } else if (size >= maxBytes) {
    std::filesystem::rename(file, Files::PreviousOf(file), error);
  }
  // Whatever took the file's place meanwhile is neither followed nor waited for.
  const Descriptor out(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (!out.Open()) return false;
  // The limit counts the caller's text without the date, and line breaks become spaces to keep one
  // entry on one line.
  std::string text = Clock::Format(Clock::Now()) + ' ' + Replaced(line.substr(0, maxLineBytes), "\n", " ") + '\n';
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = write(out.Number(), rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A write may take part of the text; the loop goes on with what is left.
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace sorvane
