#pragma once

#include <algorithm>

/// Searches in lists of pointers or references; no match gives an empty one.
namespace sorvane {

template <class List, class Test>
typename List::value_type FirstWhere(const List& list, Test test) {
  const auto found = std::find_if(list.begin(), list.end(), test);
  return found == list.end() ? typename List::value_type{} : *found;
}

template <class List, class Test>
typename List::value_type LastWhere(const List& list, Test test) {
  const auto found = std::find_if(list.rbegin(), list.rend(), test);
  return found == list.rend() ? typename List::value_type{} : *found;
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace sorvane
