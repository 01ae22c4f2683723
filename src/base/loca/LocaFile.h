#pragma once
/// Reads a file of texts, as the game and the baker both do: one "KEY = text" to a line, and lines without an equals
/// sign are ignored.

#include "framework/util/Strings.h"

namespace tormalo::Loca {

/// The texts by key. A text cannot hold an equals sign, so a line with a second one throws an error with the source,
/// the line and the fault; a later line of the same key wins.
StringMap<std::string> parseTexts(std::string_view source, std::string_view fileText);

} // namespace tormalo::Loca
