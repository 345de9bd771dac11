#pragma once

#include <filesystem>
#include <string_view>

/// The log is a size-capped file; warnings and errors also reach the terminal. Any thread may write.
namespace sorvane::Log {

void Info(std::string_view line);

/// Something was wrong and the game recovered, as from a damaged file.
void Warning(std::string_view line);

/// A fault of the program. Every error fails a test or a journey.
void Error(std::string_view line);

void OpenFile(const std::filesystem::path& path);
void CloseFile();

int ErrorCount();

}  // namespace sorvane::Log
