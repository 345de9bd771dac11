#include "engine/platform/Settings.h"

#include <future>
#include <map>
#include <variant>

#include "engine/platform/Files.h"
#include "engine/platform/HomeFile.h"
#include "engine/platform/SaveState.h"
#include "engine/platform/Xml.h"

namespace sorvane::Settings {
namespace {

using Value = std::variant<int, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

Store store;
bool changed = false;
bool asked = false;

/// Saves that the game asks for are written on another thread, so that a slow disk never holds up a frame. It answers
/// why the write failed, if it did.
std::future<std::optional<Files::WriteFailure>> writing;

constexpr std::string_view saveName = "The settings";

/// Writes the store, and tells whether that worked.
std::optional<Files::WriteFailure> Write(const Path& file, const std::string& document) {
  if (Files::WriteKeepingPrevious(file, document)) return std::nullopt;
  return Files::LastWriteFailure();
}

void Report(const std::optional<Files::WriteFailure>& failure) {
  if (failure) {
    changed = true;  // to be tried again at the next save
    SaveState::Failed(saveName, *failure);
  } else {
    SaveState::Written(saveName);
  }
}

/// A few hundred keys take a few kilobytes.
constexpr std::size_t largestStore = 1UL << 20;

Path File() { return Files::HomeFolder() / "settings.xml"; }

template <class T>
const T* Find(std::string_view key) {
  const auto found = store.find(key);
  return found == store.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
  const auto found = store.find(key);
  if (found != store.end() && found->second == value) return;
  store.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

std::string ToDocument() {
  XmlElement root("Settings");
  for (const auto& [key, value] : store) {
    XmlElement& entry = root.Add(std::holds_alternative<int>(value) ? "Number" : "Text").Set("key", key);
    std::visit([&](const auto& held) { entry.Set("value", held); }, value);
  }
  return root.ToDocument();
}

Store FromDocument(const XmlElement& root) {
  if (root.name != "Settings") root.Fail("is not a settings store");
  Store read;
  for (const XmlElement* entry : root.Children()) {
    if (entry->name != "Number" && entry->name != "Text") entry->Fail("is no kind of setting");
    read[entry->String("key")] = entry->name == "Number" ? Value(entry->Int("value")) : Value(entry->String("value"));
  }
  return read;
}

/// Nothing of a damaged file is kept.
bool LoadFrom(const Path& file) {
  Store read;
  const auto take = [&](const XmlElement& root) { read = FromDocument(root); };
  if (HomeFile::Read(file, {.largest = largestStore}, take) != HomeFile::Found::read) return false;
  store = std::move(read);
  return true;
}

void FinishWriting() {
  if (writing.valid()) Report(writing.get());
}

}  // namespace

bool Has(std::string_view key) { return store.contains(key); }

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Remove(std::string_view key) {
  if (store.erase(std::string(key)) > 0) changed = true;
}

void RemoveAll() {
  store.clear();
  changed = true;
}

void Save() { asked = true; }

bool SaveNow() {
  FinishWriting();
  asked = false;
  if (std::exchange(changed, false)) Report(Write(File(), ToDocument()));
  return !changed;
}

void SaveIfAsked() {
  // A write that failed is told of as soon as it is known, not at the next save.
  if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishWriting();
  if (!asked || writing.valid()) return;
  asked = false;
  if (!std::exchange(changed, false)) return;
  writing = std::async(std::launch::async, [file = File(), document = ToDocument()] { return Write(file, document); });
}

void Load() {
  FinishWriting();
  store.clear();
  asked = false;
  changed = !LoadFrom(File()) && LoadFrom(Files::PreviousOf(File()));
}

}  // namespace sorvane::Settings
