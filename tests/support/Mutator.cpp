/*
 * Damages documents at random, with each choice drawn from the caller's dice, so equal dice give
 * equal damage. Two of the four entry points work on the raw text through spans: one may leave it
 * unparsable, the other looks for lines that hold a whole element. The other two parse the text,
 * change the tree and write it out again, so their result is always written by the XML writer.
 * Where they find nothing to change, they hand back the text as it came.
 */
#include "support/Mutator.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/platform/Xml.h"

namespace sorvane {
namespace {

// A stretch of the text in bytes. It holds offsets, not characters, so it is stale once the text
// has changed.
struct Span {
  std::size_t start = 0;
  std::size_t size = 0;
};

constexpr std::array oddValues = {"",
                                  "0",
                                  "-1",
                                  "1",
                                  "7",
                                  "1000",
                                  "-2147483648",
                                  "2e9",
                                  "NaN",
                                  "1e38",
                                  "words",
                                  "2147483647",
                                  "99999999",
                                  "99999999999999999999",
                                  "../",
                                  ".",
                                  "/tmp",
                                  "{}",
                                  "../../escaped",
                                  "9999-12-31T23:59:59+00:00"};

// The text must not be empty: its last index would be -1.
std::size_t Place(const std::string& text, Dice& dice) { return dice.Int(0, static_cast<int>(text.size()) - 1); }

// The line with its line break. In "a\nb\n" place 2 gives start 2 and size 2; a place on a line
// break gives the line after it. Without a closing break the size wraps to a huge number, which
// erase and substr cut at the end of the text.
Span LineAt(const std::string& text, std::size_t place) {
  const std::size_t start = text.rfind('\n', place) + 1;
  return {start, text.find('\n', start) + 1 - start};
}

/// What stands between each pair of quotes.
std::vector<Span> Values(const std::string& text) {
  std::vector<Span> values;
  // In <A b="12"/> the mark is found at 4, so the value starts at 6 and has size 2. An empty value
  // counts too, with size 0.
  for (std::size_t open = text.find("=\""); open != std::string::npos; open = text.find("=\"", open + 2)) {
    const std::size_t close = text.find('"', open + 2);
    if (close != std::string::npos) values.push_back({open + 2, close - open - 2});
  }
  return values;
}

void MutateAttribute(std::string& text, Dice& dice) {
  const std::vector<Span> values = Values(text);
  if (values.empty()) return;
  const Span value = dice.Pick(values);
  // Of six equal chances, one drops the attribute, one copies a value from the document and four
  // put in an odd value.
  const int kind = dice.Int(0, 5);
  if (kind == 0) {
    // The name begins after the last space before the value. The erased part runs through the
    // closing quote, which is the 1 added to the size: <A b="12"/> becomes <A />.
    const std::size_t name = text.rfind(' ', value.start) + 1;
    text.erase(name, value.start + value.size + 1 - name);
  } else if (kind == 1) {
    const Span other = dice.Pick(values);
    text.replace(value.start, value.size, text.substr(other.start, other.size));
  } else {
    text.replace(value.start, value.size, dice.Pick(oddValues));
  }
}

/// Which names hold which, anywhere below `element`.
void CollectHolding(const XmlElement& element, std::set<std::pair<std::string, std::string>>& holding) {
  for (const XmlElement& child : element.children) {
    // Pairs of names, not of elements: one parent holding such a child speaks for all parents of
    // that name.
    holding.emplace(element.name, child.name);
    CollectHolding(child, holding);
  }
}

/// The name of the element that a line of the form `<Name ... />` holds, or nothing.
std::string ChildlessElementOn(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos || line.substr(start, 1) != "<" || line.find("/>") == std::string_view::npos)
    return {};
  // The name ends at a space or at the slash, so both <Item id="1" /> and <Item/> give "Item".
  const std::size_t end = line.find_first_of(" />", start + 1);
  return std::string(line.substr(start + 1, end - start - 1));
}

/// Every element below the root, parents before their children.
std::vector<XmlElement*> Descendants(XmlElement& root) {
  std::vector<XmlElement*> all;
  const std::function<void(XmlElement&)> visit = [&](XmlElement& parent) {
    for (XmlElement& child : parent.children) {
      // These point into the children lists, so they hold only until such a list is changed.
      all.push_back(&child);
      visit(child);
    }
  };
  visit(root);
  return all;
}

void DropEvery(XmlElement& parent, const std::string& name) {
  // Erases first and then goes down, so only the survivors are searched. The element passed in is
  // never dropped itself.
  std::erase_if(parent.children, [&](const XmlElement& child) { return child.name == name; });
  for (XmlElement& child : parent.children) DropEvery(child, name);
}

/// The document, or none when it does not parse.
std::optional<XmlElement> Parsed(const std::string& text) {
  try {
    return XmlElement::Parse(text);
  } catch (const XmlError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string Misplaced(std::string text, Dice& dice) {
  std::set<std::pair<std::string, std::string>> holding;
  try {
    // Parsed only to learn which names hold which; the damage itself is done on the text.
    CollectHolding(XmlElement::Parse(text), holding);
  } catch (const XmlError&) {
    return text;
  }
  std::vector<Span> childless;
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a break ends at the end of the text: in "ab\nc" the ends are 3 and 4.
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    if (!ChildlessElementOn(std::string_view(text).substr(start, end - start)).empty())
      childless.push_back({start, end - start});
    start = end;
  }
  if (childless.empty()) return text;
  const auto lineOf = [&](const Span& span) { return text.substr(span.start, span.size); };
  // A copy with its line break; the original line stays where it is.
  const std::string moved = lineOf(dice.Pick(childless));
  if (dice.Int(0, 1) == 0) return text + moved;

  const std::string movedName = ChildlessElementOn(moved);
  std::vector<Span> hosts;
  for (const Span& line : childless) {
    const std::string name = ChildlessElementOn(lineOf(line));
    // A name that holds the moved one anywhere is ruled out, since there the element would be in a
    // usual place.
    if (!holding.contains({name, movedName})) hosts.push_back(line);
  }
  if (hosts.empty()) return text + moved;
  const Span host = dice.Pick(hosts);
  const std::string hostLine = lineOf(host);
  const std::size_t close = hostLine.rfind("/>");
  // Opens up the host around the moved line: host <B /> and moved <C /> become <B ><C />, a line
  // break, and </B>.
  const std::string nested =
      hostLine.substr(0, close) + ">" + moved + "</" + ChildlessElementOn(hostLine) + ">" + hostLine.substr(close + 2);
  return text.replace(host.start, host.size, nested);
}

std::string Moved(const std::string& text, Dice& dice) {
  std::optional<XmlElement> parsed = Parsed(text);
  if (!parsed) return text;
  XmlElement& root = *parsed;
  std::vector<XmlElement*> elements = Descendants(root);
  // The root can give or take an attribute as well.
  elements.push_back(&root);
  // One entry for each attribute, so an element with many is chosen more often.
  std::vector<std::pair<XmlElement*, std::size_t>> attributes;
  for (XmlElement* element : elements) {
    for (std::size_t place = 0; place < element->attributes.size(); ++place) attributes.emplace_back(element, place);
  }
  if (attributes.empty()) return text;
  const auto [from, place] = dice.Pick(attributes);
  // Copies, because the erase below destroys the original.
  const auto [name, value] = from->attributes[place];
  std::vector<XmlElement*> hosts;
  for (XmlElement* element : elements) {
    if (element->name != from->name && !element->Has(name)) hosts.push_back(element);
  }
  if (hosts.empty()) return text;
  from->attributes.erase(from->attributes.begin() + static_cast<std::ptrdiff_t>(place));
  dice.Pick(hosts)->Set(name, value);
  return root.ToDocument();
}

std::string Thinned(const std::string& text, Dice& dice) {
  std::optional<XmlElement> parsed = Parsed(text);
  if (!parsed) return text;
  XmlElement& root = *parsed;
  std::vector<XmlElement*> elements = Descendants(root);
  // The root is not among these, so a document of a lone root comes back as it was.
  if (elements.empty()) return text;
  XmlElement& chosen = *dice.Pick(elements);
  switch (dice.Int(0, 2)) {
    case 0:
      // The name is copied because the chosen element is itself among those dropped.
      DropEvery(root, std::string(chosen.name));
      break;
    case 1:
      // Here the root may be picked too, which empties the whole document.
      elements.push_back(&root);
      dice.Pick(elements)->children.clear();
      break;
    default: {
      if (chosen.attributes.empty()) return root.ToDocument();
      const auto& [attribute, sample] = dice.Pick(chosen.attributes);
      // Name and value are copied, as the loop also writes to the element they come from.
      const std::string name = attribute;
      const std::string value = dice.Coin() ? sample : dice.Pick(oddValues);
      for (XmlElement* element : elements) {
        // Only elements that already have the attribute get the value; none gains it.
        if (element->Has(name)) element->Set(name, value);
      }
    }
  }
  return root.ToDocument();
}

std::string Mutated(std::string text, Dice& dice) {
  if (text.empty()) return text;
  const std::size_t place = Place(text, dice);
  const Span line = LineAt(text, place);
  // Cases 0 to 3 have one chance in ten each; the other six go to an attribute.
  switch (dice.Int(0, 9)) {
    case 0:
      return text.substr(0, place);
    case 1:
      // Flips a single bit: with bit 1, 'A' (65) becomes 'C' (67).
      text[place] = static_cast<char>(text[place] ^ (1 << dice.Int(0, 7)));
      return text;
    case 2:
      return text.erase(line.start, line.size);
    case 3:
      return text.insert(line.start, text.substr(line.start, line.size));
    default:
      MutateAttribute(text, dice);
      return text;
  }
}

}  // namespace sorvane
