/*
 * Turns a text file into a map by splitting it into lines and each line at its equals sign. A
 * faulty line ends the whole parse, so a caller never receives half a file.
 */
#include "base/loca/LocaFile.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tormalo {

StringMap<std::string> Loca::parseTexts(std::string_view source, std::string_view fileText) {
    StringMap<std::string> texts;
    int lineNumber = 0;
    for (const std::string_view line : split(fileText, '\n')) {
        // Counted before the line is judged, so numbers start at 1 and include ignored lines.
        ++lineNumber;
        const auto pieces = split(line, '=');
        if (pieces.size() > 2)
            throw std::runtime_error(fmt::format("{}:{}: the text of {} holds an equals sign, which no text can",
                                                 source, lineNumber, trimmed(pieces[0])));
        if (pieces.size() == 2)
            texts[std::string(trimmed(pieces[0]))] = trimmed(pieces[1]);
    }
    return texts;
}

} // namespace tormalo
