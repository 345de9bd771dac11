#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorvane {

/// A document that is not well formed, or lacks what its reader needs. The message names the line.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An element of an XML document, as a plain value.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;  ///< Its own character data, joined.
  int line = 0;      ///< Where it was read.
  /// Some reader has asked for it by name; what none asked for was not placed. Only the lookups below set it.
  mutable bool lookedFor = false;
  /// The same for each of `attributes`, by place; what is not yet there was not asked for.
  mutable std::vector<bool> attributesAskedFor;

  XmlElement() = default;
  explicit XmlElement(std::string name) : name(std::move(name)) {}

  /// The root element; throws `XmlError`, also for a second element after the root.
  static XmlElement Parse(std::string_view document);

  /// An indented UTF-8 document with this element as its root.
  std::string ToDocument() const;

  /// The first child of that name, or null.
  const XmlElement* Find(std::string_view childName) const;
  /// The same, but throws `XmlError` when there is none.
  const XmlElement& Child(std::string_view childName) const;
  std::vector<const XmlElement*> Children(std::string_view childName) const;
  /// Every child, for a reader that takes each by its name.
  std::vector<const XmlElement*> Children() const;

  /// The elements below this one that no reader asked for by name: nested where nothing of their kind belongs, or a
  /// second of what a reader takes only once. Each is named, its own children are not.
  std::vector<const XmlElement*> Unplaced() const;
  /// Throws an `XmlError` for the first of them: a reader must not drop what it cannot place.
  void RequirePlaced() const;
  /// The same, and also for an attribute that no reader asked for, of an element that it did: for a file whose reader
  /// asks for all that its writer puts, where an amount moved elsewhere would be taken as absent.
  void RequireAllPlaced() const;

  bool Has(std::string_view attribute) const { return Optional(attribute).has_value(); }
  std::optional<std::string> Optional(std::string_view attribute) const;

  /// These throw `XmlError` when the attribute is missing or not of that kind.
  std::string String(std::string_view attribute) const;
  int Int(std::string_view attribute) const;
  float Float(std::string_view attribute) const;
  bool Bool(std::string_view attribute) const;

  /// Throws an `XmlError` that names this element and its line.
  [[noreturn]] void Fail(std::string_view problem) const;

  /// The new last child; the reference lasts until the next one is added.
  XmlElement& Add(std::string childName);
  XmlElement& Add(XmlElement child);

  XmlElement& Set(std::string_view attribute, std::string_view value);
  XmlElement& Set(std::string_view attribute, const char* value) { return Set(attribute, std::string_view(value)); }
  XmlElement& Set(std::string_view attribute, int value);
  XmlElement& Set(std::string_view attribute, float value);
  XmlElement& Set(std::string_view attribute, bool value);
};

}  // namespace sorvane
