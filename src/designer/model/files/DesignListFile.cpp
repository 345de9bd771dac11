// Reads and writes the list of saved designs.

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/files/DesignFiles.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/HomeFile.h"
#include "engine/platform/Settings.h"

namespace sorvane::Parser {
namespace {

using GlobalVariables::listSaveItem;
using namespace Kestrova;
using namespace Kestrova::DesignFiles;

/// The hour runs from 01 to 12, with nothing to tell morning from afternoon; stored lists have it so.
XmlElement CreateXMLSaveItem(const SaveItem& sItem) {
  const LocalTime& at = sItem.date;
  XmlElement xml("saveItem");
  xml.Set("indexName", sItem.indexName);
  xml.Set("date", fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", at.day, at.month, at.year, (at.hour + 11) % 12 + 1,
                              at.minute, at.second));
  return xml;
}

SaveItem ParseSaveItem(const XmlElement& xml) {
  const std::string date = xml.String("date");
  const auto number = [&](std::size_t at, std::size_t digits = 2) {
    return at < date.size() ? ParseInt(date.substr(at, digits)).value_or(-1) : -1;
  };
  const SaveItem item{xml.Int("indexName"), {number(6, 4), number(3), number(0), number(11), number(14), number(17)}};
  if (!Clock::FromLocal(item.date) || CreateXMLSaveItem(item).String("date") != date) xml.Fail("has no proper date");
  if (item.indexName < -largestId || item.indexName > largestId) xml.Fail("has no proper id");
  return item;
}

/// A list of ten thousand designs takes less than a megabyte.
constexpr std::size_t largestList = 4UL << 20;

/// Fills `items` with the entries that can be read, and answers whether the file was whole. A damaged list is kept
/// aside, and so is a damaged copy of it.
bool ReadList(const Path& file, std::vector<SaveItem>& items) {
  const auto read = [&](const XmlElement& root) {
    std::vector<std::string> damage;
    for (const XmlElement* xml : root.Children("saveItem")) {
      try {
        items.push_back(ParseSaveItem(*xml));
      } catch (const XmlError& error) {
        damage.emplace_back(error.what());
      }
    }
    root.RequirePlaced();
    if (!damage.empty()) throw XmlError(fmt::format("{}", fmt::join(damage, "; ")));
  };
  return HomeFile::Read(file, {.largest = largestList, .everyAttributeRead = false}, read) != HomeFile::Found::damaged;
}

/// A design that the player deleted keeps its files only when it was an everyday outfit, and is marked so.
bool IsSaved(int id) {
  return Files::Exists(Design(id)) && !(id < 0 && Settings::GetString(DeletedKey(id)) == deletedMark);
}

bool Listed(int id) { return std::ranges::find(listSaveItem, id, &SaveItem::indexName) != listSaveItem.end(); }

/// The designs whose files are in the folder, oldest first, dated by their files.
std::vector<SaveItem> DesignsInFolder() {
  std::vector<std::pair<std::filesystem::file_time_type, SaveItem>> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("Design_") || !name.ends_with(".xml")) continue;
    const std::optional<int> id = ParseInt(std::string_view(name).substr(7, name.size() - 11));
    if (!id || *id < -largestId || *id > largestId || Design(*id).filename() != name || !IsSaved(*id)) continue;
    std::error_code unknown;
    const auto written = std::filesystem::last_write_time(entry.path(), unknown);
    const Moment at = std::chrono::floor<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(written));
    found.emplace_back(written, SaveItem{*id, Clock::ToLocal(at)});
  }
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.indexName) < std::tie(b.first, b.second.indexName);
  });
  std::vector<SaveItem> items;
  for (const auto& [written, item] : found) items.push_back(item);
  return items;
}

}  // namespace

void ParseSaveItems() {
  listSaveItem.clear();
  const bool damaged = !ReadList(List(), listSaveItem);
  if (damaged) {
    std::vector<SaveItem> kept;
    ReadList(Files::PreviousOf(List()), kept);
    std::erase_if(kept, [](const SaveItem& item) { return !IsSaved(item.indexName); });
    for (const SaveItem& item : kept) {
      if (!Listed(item.indexName)) listSaveItem.push_back(item);
    }
  }
  // Every design that is there belongs in the list, whatever became of the list.
  bool found = false;
  for (const SaveItem& item : DesignsInFolder()) {
    if (Listed(item.indexName)) continue;
    Log::Warning(fmt::format("{} was not in the list of designs; it is listed again", Design(item.indexName).string()));
    listSaveItem.push_back(item);
    found = true;
  }
  if (damaged || found) UpadateSavedItems();
}

bool SaveSaveItems(const SaveItem& lastSaveItem) {
  const auto earlier =
      std::ranges::find(listSaveItem.rbegin(), listSaveItem.rend(), lastSaveItem.indexName, &SaveItem::indexName);
  if (earlier != listSaveItem.rend()) listSaveItem.erase(std::next(earlier).base());
  listSaveItem.push_back(lastSaveItem);
  return UpadateSavedItems();
}

bool UpadateSavedItems() {
  XmlElement root("saves");
  for (const SaveItem& item : listSaveItem) root.Add(CreateXMLSaveItem(item));
  return Files::WriteKeepingPrevious(List(), root.ToDocument());
}

}  // namespace sorvane::Parser
