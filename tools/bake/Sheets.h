/// Cuts the artists' SVG sheets into pictures that can be drawn on their own.
#pragma once

#include "bake/Files.h"
#include "bake/Image.h"

#include <functional>

namespace tormalo::bake {

/// One texture before it is drawn. Sizes are design pixels.
struct Picture {
    std::string name;
    std::string source; ///< the sheet and the name, for faults
    double width = 0;
    double height = 0;
    double density = 0; ///< texels per design pixel
    bool opaque = false;
    std::string page;   ///< pictures that name the same page share pages apart from the rest, which go together
    std::string svg;    ///< a whole document: the drawing, the styles, and every symbol and flag that it refers to
    std::string family; ///< the name before it is filled in, such as `body_{{jersey}}`; empty outside a family

    Size sizeAt(double texelsPerPixel) const;
};

using NameFilter = std::function<bool(const std::string&)>;

/// What only the baker reads in a sheet, so that editors draw the sheet as it stands. `bake:fill="{{shirt}}"` is the
/// fill of every variant, while the plain `fill` holds the first variant's; `bake:href="flag:de"` is a flag, while
/// `href` holds the flag itself.
constexpr std::string_view bakePrefix = "bake:";
constexpr const char* bakeNamespace = "urn:tormalo:bake";
/// An editor's link: Inkscape 1.2 follows no plain `href`. The baker's twin of either spelling is `bake:href`.
constexpr const char* editorLink = "xlink:href";
constexpr const char* xlinkNamespace = "http://www.w3.org/1999/xlink";

bool isLink(std::string_view attribute);

/// `bake:NAME` for the attribute NAME, `bake:href` for a link.
std::string bakersTwinOf(std::string_view attribute);

/// Marks what `tormalo-bake sheets` writes into a sheet for editors: copies of the common definitions that it uses, and
/// in a common file the samples of its definitions. The baker passes over both.
constexpr const char* copiesMark = "bake:copied";
constexpr const char* samplesMark = "bake:samples";

/// One row of a family's table: the values by column.
using Variant = std::map<std::string, std::string>;

/// The rows of a family's table, the first being the one that editors show.
std::vector<Variant> readVariants(const Path& table);

/// `text` with every `{{column}}` replaced by the variant's value.
std::string fillIn(std::string text, const Variant& variant, const std::string& source);

constexpr std::string_view flagScheme = "flag:";

/// The flag that `flag:de` names, as a data URI.
std::string flagUri(const std::string& target, const std::string& source);

/// The pictures of all sheets in `art`/`atlas`, in the order of the sheets, with every family expanded.
/// With a filter, the pictures that it rejects are skipped unchecked.
std::vector<Picture> readPictures(const Path& art, const std::string& atlas, const NameFilter& wanted = {});

} // namespace tormalo::bake
