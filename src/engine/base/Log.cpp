/*
 * Sends each line to the log file, if one is open, and then either to the innermost living
 * `LogCapture` or, for warnings and errors, to the terminal. One mutex guards the file and the
 * chain of captures, and all levels pass through `Write`.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/base/LogCapture.h"
#include "engine/base/Strings.h"

namespace sorvane {
namespace {

constexpr std::size_t maxFileBytes = 512UL * 1024;

std::mutex mutex;
std::unique_ptr<spdlog::logger> file;
LogCapture* capture = nullptr;
// Atomic because `ErrorCount` reads it without the mutex.
std::atomic<int> errorCount = 0;

void Write(spdlog::level::level_enum level, std::vector<std::string> LogCapture::*list, std::string_view line) {
  const std::scoped_lock lock(mutex);
  // The line is passed as an argument, so braces in it are not taken for placeholders.
  if (file) file->log(level, "{}", line);
  if (capture) {
    (capture->*list).emplace_back(line);
  } else if (level != spdlog::level::info) {
    if (level == spdlog::level::err) ++errorCount;
    std::fputs(fmt::format("{}: {}\n", spdlog::level::to_string_view(level), line).c_str(), stderr);
  }
}

}  // namespace

void Log::Info(std::string_view line) { Write(spdlog::level::info, &LogCapture::infos, line); }
void Log::Warning(std::string_view line) { Write(spdlog::level::warn, &LogCapture::warnings, line); }
void Log::Error(std::string_view line) { Write(spdlog::level::err, &LogCapture::errors, line); }

void Log::OpenFile(const std::filesystem::path& path) {
  // The log is appended to, so a link in its place would carry it elsewhere.
  std::error_code ignored;
  if (std::filesystem::is_symlink(path, ignored)) std::filesystem::remove(path, ignored);
  try {
    // At 512 KiB the file is set aside as the one backup, so the two take about 1 MiB. The `_st`
    // sink does no locking of its own and relies on `Write` holding the mutex.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), maxFileBytes, 1);
    const std::scoped_lock lock(mutex);
    file = std::make_unique<spdlog::logger>("sorvane", std::move(sink));
    file->set_pattern("%Y-%m-%d %H:%M:%S %l: %v");
    // Lines of level info may wait in the buffer until a warning, an error or the closing of the
    // file.
    file->flush_on(spdlog::level::warn);
    file->set_error_handler([](const std::string&) {});  // A full disk is reported by the writes that matter.
  } catch (const spdlog::spdlog_ex& failure) {
    // `Warning` takes the mutex itself. That works here because the lock in the `try` block is
    // released before the handler runs.
    Warning(fmt::format("There will be no log file: {}", failure.what()));
  }
}

void Log::CloseFile() {
  const std::scoped_lock lock(mutex);
  file.reset();
}

int Log::ErrorCount() { return errorCount; }

LogCapture::LogCapture() {
  const std::scoped_lock lock(mutex);
  // Captures nest like a stack: the newest gets the lines, and its destructor hands back to
  // `outer`. They must therefore end in reverse order.
  outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(mutex);
  capture = outer;
}

bool LogCapture::Has(std::string_view part) const {
  // Other threads may be adding lines during the search.
  const std::scoped_lock lock(mutex);
  const auto holdsIt = [&](const std::string& line) { return Contains(line, part); };
  return std::ranges::any_of(infos, holdsIt) || std::ranges::any_of(warnings, holdsIt) ||
         std::ranges::any_of(errors, holdsIt);
}

}  // namespace sorvane
