// Reads and writes the list of saved designs.

#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/files/DesignFiles.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace sorvane::Parser {
namespace {

using GlobalVariables::listSaveItem;
using namespace Kestrova;

/// Far beyond any real id, and safe to count on from.
constexpr int largestId = 100'000'000;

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

}  // namespace

void ParseSaveItems() {
  listSaveItem.clear();
  const std::optional<std::string> document = Files::Read(DesignFiles::List());
  if (!document) return;

  bool damaged = false;
  const auto tolerate = [&](const auto& read) {
    try {
      read();
    } catch (const XmlError& error) {
      Log::Warning(fmt::format("{} is damaged: {}", DesignFiles::List().string(), error.what()));
      damaged = true;
    }
  };
  tolerate([&] {
    const XmlElement root = XmlElement::Parse(*document);
    for (const XmlElement* xml : root.Children("saveItem"))
      tolerate([&] { listSaveItem.push_back(ParseSaveItem(*xml)); });
  });
  if (damaged && Files::CopyAside(DesignFiles::List(), ".damaged")) UpadateSavedItems();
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
  return Files::Write(DesignFiles::List(), root.ToDocument());
}

}  // namespace sorvane::Parser
