/*
 * Reads XML text into a tree of plain values and writes such a tree back, with pugixml doing the
 * syntax. `Parse` copies pugixml's tree through `Read`, so the result does not depend on it or on
 * the source text. The const lookups leave marks in mutable fields on each child and attribute
 * they hand out. `Unplaced` and the two `Require` checks go by those marks, so they make sense
 * only after a reader has taken all it wants.
 */
#include "engine/platform/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Strings.h"

namespace sorvane {
namespace {

// Bounds the recursion of `Read`. The root has depth 0, so an element with 100 ancestors passes
// and one with 101 fails.
constexpr int maxDepth = 100;

/// Turns rising offsets into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view document) : document(document) {}

  int LineAt(std::ptrdiff_t offset) {
    const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(offset, counted, std::ssize(document));
    line += static_cast<int>(std::count(document.begin() + counted, document.begin() + end, '\n'));
    counted = end;
    return line;
  }

 private:
  std::string_view document;
  std::ptrdiff_t counted = 0;
  int line = 1;
};

XmlElement Read(const pugi::xml_node& source, LineCounter& lines, int depth) {
  XmlElement element(source.name());
  // Must come before the children are read: their offsets are higher, and the counter cannot go
  // back.
  element.line = lines.LineAt(source.offset_debug());
  if (depth > maxDepth) element.Fail("is nested too deeply");
  for (const pugi::xml_attribute& attribute : source.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : source.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Read(child, lines, depth + 1));
    } else {
      // Pieces of text around child elements are joined and their places lost: "a<b/>c" gives
      // "ac". pugixml's default options have already dropped comments and text that is only white
      // space.
      element.text += child.value();
    }
  }
  return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node target = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) target.append_attribute(name.c_str()) = value.c_str();
  // Text goes in ahead of the children, so "a<b/>c" is written back as "ac<b/>".
  if (!element.text.empty()) target.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Write(child, target);
}

// A missing attribute already throws in `String`; only one that is present but cannot be parsed
// gets the message about its kind.
template <class Value>
Value Parsed(const XmlElement& element, std::string_view attribute, std::optional<Value> (*parse)(std::string_view),
             std::string_view kind) {
  const std::optional<Value> value = parse(element.String(attribute));
  if (!value) element.Fail(fmt::format("has a \"{}\" that is not {}", attribute, kind));
  return *value;
}

/// An attribute moved to an element that does not have it, such as an amount that the reader takes as absent there.
void RequireAttributesPlaced(const XmlElement& element) {
  for (std::size_t place = 0; place < element.attributes.size(); ++place) {
    // The marks may be fewer than the attributes, or none if no attribute was found by a lookup; a
    // place beyond them counts as not asked for.
    if (place >= element.attributesAskedFor.size() || !element.attributesAskedFor[place]) {
      element.Fail(fmt::format("has a \"{}\" where no reader looks for it", element.attributes[place].first));
    }
  }
  for (const XmlElement& child : element.children) RequireAttributesPlaced(child);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
  pugi::xml_document tree;
  LineCounter lines(document);
  const pugi::xml_parse_result result =
      tree.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw XmlError(fmt::format("line {}: {}", lines.LineAt(result.offset), result.description()));
  // There is a root here, since pugixml reports a document without an element as an error under
  // these options.
  const pugi::xml_node root = tree.document_element();
  // pugixml accepts several top-level elements, hence this check. The counter moves here only on
  // the way to a throw, so `Read` still starts it from the first line.
  for (pugi::xml_node after = root.next_sibling(); after; after = after.next_sibling()) {
    if (after.type() == pugi::node_element) {
      throw XmlError(fmt::format("line {}: <{}> comes after the end of <{}>", lines.LineAt(after.offset_debug()),
                                 after.name(), root.name()));
    }
  }
  return Read(root, lines, 0);
}

std::string XmlElement::ToDocument() const {
  pugi::xml_document tree;
  pugi::xml_node declaration = tree.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  Write(*this, tree);
  std::ostringstream out;
  tree.save(out, "  ");
  return std::move(out).str();
}

const XmlElement* XmlElement::Find(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  if (found == children.end()) return nullptr;
  // Only the first match is marked. A second child of that name stays unmarked and turns up in
  // `Unplaced`.
  found->lookedFor = true;
  return &*found;
}

const XmlElement& XmlElement::Child(std::string_view childName) const {
  const XmlElement* child = Find(childName);
  if (!child) Fail(fmt::format("has no <{}>", childName));
  return *child;
}

namespace {

/// The children of that name, or all of them without one, each marked as asked for.
std::vector<const XmlElement*> AskFor(const std::vector<XmlElement>& children, std::optional<std::string_view> name) {
  std::vector<const XmlElement*> taken;
  for (const XmlElement& child : children) {
    if (name && child.name != *name) continue;
    child.lookedFor = true;
    taken.push_back(&child);
  }
  return taken;
}

}  // namespace

std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
  return AskFor(children, childName);
}

std::vector<const XmlElement*> XmlElement::Children() const { return AskFor(children, std::nullopt); }

std::vector<const XmlElement*> XmlElement::Unplaced() const {
  std::vector<const XmlElement*> unplaced;
  for (const XmlElement& child : children) {
    // An unmarked child stands for everything below it; only marked ones are searched further.
    if (!child.lookedFor) {
      unplaced.push_back(&child);
    } else {
      std::ranges::copy(child.Unplaced(), std::back_inserter(unplaced));
    }
  }
  return unplaced;
}

void XmlElement::RequirePlaced() const {
  const std::vector<const XmlElement*> unplaced = Unplaced();
  if (!unplaced.empty()) unplaced.front()->Fail("is where no reader looks for it");
}

void XmlElement::RequireAllPlaced() const {
  // The elements are checked first, so the attribute check that follows meets only elements some
  // reader asked for, apart from this one, whose own attributes count too.
  RequirePlaced();
  RequireAttributesPlaced(*this);
}

std::optional<std::string> XmlElement::Optional(std::string_view attribute) const {
  for (std::size_t place = 0; place < attributes.size(); ++place) {
    if (attributes[place].first != attribute) continue;
    // Brings the marks up to the present number of attributes and keeps the earlier ones. Asking
    // for the second of three gives false, true, false.
    attributesAskedFor.resize(attributes.size());
    attributesAskedFor[place] = true;
    return attributes[place].second;
  }
  return std::nullopt;
}

std::string XmlElement::String(std::string_view attribute) const {
  std::optional<std::string> value = Optional(attribute);
  if (!value) Fail(fmt::format("has no \"{}\"", attribute));
  return std::move(*value);
}

int XmlElement::Int(std::string_view attribute) const { return Parsed(*this, attribute, ParseInt, "a whole number"); }
float XmlElement::Float(std::string_view attribute) const { return Parsed(*this, attribute, ParseFloat, "a number"); }
bool XmlElement::Bool(std::string_view attribute) const { return Parsed(*this, attribute, ParseBool, "true or false"); }

void XmlElement::Fail(std::string_view problem) const {
  throw XmlError(fmt::format("line {}: <{}> {}", line, name, problem));
}

// Returns the new child, while `Set` returns the element itself, so `Add("a").Set("x", 1).Set("y",
// 2)` puts both attributes on the child.
XmlElement& XmlElement::Add(std::string childName) { return children.emplace_back(std::move(childName)); }
XmlElement& XmlElement::Add(XmlElement child) { return children.emplace_back(std::move(child)); }

// An attribute that is already there keeps its place and gets the new value, so no name is added
// twice.
XmlElement& XmlElement::Set(std::string_view attribute, std::string_view value) {
  for (auto& [key, held] : attributes) {
    if (key != attribute) continue;
    held = value;
    return *this;
  }
  attributes.emplace_back(attribute, value);
  return *this;
}

XmlElement& XmlElement::Set(std::string_view attribute, int value) { return Set(attribute, std::to_string(value)); }
XmlElement& XmlElement::Set(std::string_view attribute, float value) { return Set(attribute, FormatFloat(value)); }
XmlElement& XmlElement::Set(std::string_view attribute, bool value) { return Set(attribute, value ? "true" : "false"); }

}  // namespace sorvane
