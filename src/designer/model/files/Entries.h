#pragma once

#include "designer/model/Catalogue.h"
#include "engine/platform/Xml.h"

namespace sorvane::Kestrova {

/// The entry that a file names by its id; throws `XmlError` when the catalogue lacks it.
template <class T>
std::shared_ptr<T> EntryOf(const Catalogue<T>& catalogue, int id, const XmlElement& namedIn) {
  if (!catalogue.dic.Contains(id)) namedIn.Fail("names an id that is not in its catalogue");
  return catalogue.dic.At(id);
}

/// By the element's attribute "id".
template <class T>
std::shared_ptr<T> EntryOf(const Catalogue<T>& catalogue, const XmlElement& namedIn) {
  return EntryOf(catalogue, namedIn.Int("id"), namedIn);
}

}  // namespace sorvane::Kestrova
