#pragma once

#include <string>

#include "engine/base/Random.h"

namespace sorvane {

/// Damages a text as disks, editors and meddlers do: cuts it short, flips bytes, drops or repeats a line, drops an
/// attribute, or gives one a value that is huge, negative, no number, another's, or a path that climbs out.
std::string Mutated(std::string text, Dice& dice);

/// Leaves a well-formed document of one element per line that holds an element where no reader would look for it: a
/// copy of one of its childless elements after the end of the root, or inside another childless element that holds
/// nothing of that name anywhere in the document. Unchanged when it has no such elements.
std::string Misplaced(std::string text, Dice& dice);

/// Moves one attribute to an element of another name that has none of that name, as a hand that edits the file
/// carelessly might. A text that does not parse, or has nowhere to move one, stays as it is.
std::string Moved(const std::string& text, Dice& dice);

/// Leaves a list of the document empty, or its entries all alike: drops every element of one name, or every child of
/// one element, or gives one attribute a single value wherever it stands. A text that does not parse stays as it is.
std::string Thinned(const std::string& text, Dice& dice);

}  // namespace sorvane
