#pragma once

#include <string>
#include <string_view>

/// The key-value store of texts and integers in the persistent data folder. A key of the other kind reads as the
/// fallback.
namespace sorvane::Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

/// Has the changes written at the end of this frame, once however often it is called. They are also written on loss of
/// focus and at quit.
void Save();

/// Writes the changes before it returns; false when that failed.
bool SaveNow();

/// Reads the store from the persistent data folder. A damaged file is kept aside and the last good copy used.
void Load();

/// The engine's part of `Save`.
void SaveIfAsked();

}  // namespace sorvane::Settings
