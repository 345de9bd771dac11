#include "host/Journal.h"

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace sorvane {
namespace {

constexpr std::uintmax_t maxBytes = 128UL * 1024;
constexpr std::size_t maxLineBytes = 1024;

}  // namespace

bool AppendToJournal(const Path& file, std::string_view line) {
  std::error_code error;
  // It is appended to, so a link in its place would carry the line elsewhere.
  if (std::filesystem::is_symlink(file, error)) std::filesystem::remove(file, error);
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    std::filesystem::create_directories(file.parent_path(), error);
  } else if (size >= maxBytes) {
    std::filesystem::rename(file, Files::PreviousOf(file), error);
  }
  std::ofstream out(file, std::ios::app);
  out << Clock::Format(Clock::Now()) << ' ' << Replaced(line.substr(0, maxLineBytes), "\n", " ") << '\n' << std::flush;
  return out.good();
}

}  // namespace sorvane
