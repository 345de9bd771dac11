// Reads what each level asks and allows.

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "core/ShippedFile.h"
#include "core/XmlFields.h"
#include "engine/base/Strings.h"

namespace sorvane::Parser {
namespace {

constexpr int mostCustomers = 1000;
constexpr int mostQuests = 100;
constexpr float slowestSale = 0.001F;
constexpr float fastestSale = 1000;

/// Two amounts joined by "_".
std::pair<int, int> ParseRange(const XmlElement& xml, std::string_view attribute) {
  // "50_120" gives 50 and 120. A missing or unreadable end becomes -1 and so fails the same test
  // as a negative one: "50" has no second piece and is refused.
  const std::vector<std::string> ends = Split(xml.String(attribute), '_');
  const auto end = [&](std::size_t index) {
    const int amount = index < ends.size() ? ParseInt(ends[index]).value_or(-1) : -1;
    if (amount < 0 || amount > XmlFields::largest)
      xml.Fail(fmt::format("\"{}\" is not a range like 50_120", attribute));
    return amount;
  };
  return {end(0), end(1)};
}

// A level must ask for at least 1 experience and have a sale rate above zero, while customers and
// quests may be 0. The two ranges are filled in afterwards, as each sets a pair of fields.
Level ParseLevel(const XmlElement& xml) {
  Level level{
      .id = xml.Int("num"),
      .exp = XmlFields::IntIn(xml, "exp", 1, XmlFields::largest),
      .selPerMinute = XmlFields::FloatIn(xml, "sellPerMin", slowestSale, fastestSale),
      .numOfCustomers = XmlFields::IntIn(xml, "numOfCustomers", 0, mostCustomers),
      .numOfQuests = XmlFields::IntIn(xml, "numOfQuests", 0, mostQuests),
  };
  std::tie(level.minQuestCoins, level.maxQuestCoins) = ParseRange(xml, "qusetCoins");
  std::tie(level.minQuestExp, level.maxQuestExp) = ParseRange(xml, "questExp");
  return level;
}

}  // namespace

// Levels are kept in the order of the file. The check for an empty table sits inside the reader,
// so that its failure is reported with the file's name like any other.
void ParseExperience(std::string_view nameOfFile) {
  GlobalVariables::listOfLevels.clear();
  ShippedFile::Read(nameOfFile, [](const XmlElement& root) {
    for (const XmlElement* row : root.Children("level")) GlobalVariables::listOfLevels.push_back(ParseLevel(*row));
    if (GlobalVariables::listOfLevels.empty()) root.Fail("there is no level");
  });
}

}  // namespace sorvane::Parser
