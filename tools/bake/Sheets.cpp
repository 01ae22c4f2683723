/*
 * Turns sheets of many drawings into pictures that each carry a complete SVG document. One Library
 * indexes the common files and another each sheet; a Cutting then builds one picture for one
 * variant. It copies the styles and the drawing, fills in the variant's values and notes every
 * reference on the way, then fetches what was referred to until nothing is left open. The nodes in
 * a Library point into its documents, so it must outlive the Cuttings that use it, while the
 * finished pictures hold plain text and values and need neither.
 */
#include "bake/Sheets.h"

#include "bake/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <sstream>

namespace tormalo::bake {

namespace {

using Node = pugi::xml_node;

constexpr double defaultDensity = 2;
const Path flagFolder = "/usr/share/iso-flags-svg/country-4x3";

bool is(Node node, std::string_view name) {
    return node.name() == name;
}

/// Visits `node` and everything in it, in document order.
template <class Visit>
void walk(Node node, const Visit& visit) {
    visit(node);
    for (Node child : node)
        walk(child, visit);
}

/// Every stretch of `text` from after `opening` up to one of the `closing` characters.
std::vector<std::string> findAll(std::string_view text, std::string_view opening, std::string_view closing) {
    std::vector<std::string> found;
    // The search goes on right after the opening, so a stretch that is never closed runs to the
    // end of the text. In `url(#a) url(#b)` it finds `#a` and `#b`.
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        found.emplace_back(text.substr(0, text.find_first_of(closing)));
    }
    return found;
}

// Strips blanks and quotes from both ends but not from the middle: ` 'Open Sans' ` gives `Open
// Sans`. Text of nothing else gives an empty string.
std::string unquote(const std::string& text) {
    constexpr const char* noise = " \t\r\n\"'";
    const auto first = text.find_first_not_of(noise);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(noise) + 1 - first);
}

} // namespace

bool isLink(std::string_view attribute) {
    return attribute == "href" || attribute == editorLink;
}

std::string bakersTwinOf(std::string_view attribute) {
    return std::string(bakePrefix) + std::string(isLink(attribute) ? "href" : attribute);
}

// Families

std::vector<Variant> readVariants(const Path& table) {
    // The first line that is neither empty nor a comment names the columns. A table with no line
    // after it has no variants, and its family then gives no pictures.
    std::vector<std::string> columns;
    std::vector<Variant> variants;
    int lineNumber = 0;
    for (std::string line : split(readFile(table), '\n')) {
        // Counted before any line is skipped, so that a fault names the line as an editor shows
        // it.
        ++lineNumber;
        std::erase(line, '\r');
        // A comment needs a blank after its `#`, so a row may start with a colour such as `#fff`.
        if (line.empty() || line == "#" || line.starts_with("# "))
            continue;
        auto cells = split(line, '\t');
        if (columns.empty()) {
            columns = std::move(cells);
            continue;
        }
        if (cells.size() != columns.size())
            throw Fault(fmt::format("{}:{}", table.string(), lineNumber),
                        fmt::format("{} cells under {} columns", cells.size(), columns.size()));
        Variant& variant = variants.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i)
            variant[columns[i]] = cells[i];
    }
    return variants;
}

// With `jersey` as `red`, `body_{{jersey}}` has its braces at 5 and 13; the ten characters from 5
// give way to `red`, and the search resumes at 8. Since it resumes behind the value, braces within
// a cell are not filled in again. A text without braces comes back unchanged, even for an empty
// variant.
std::string fillIn(std::string text, const Variant& variant, const std::string& source) {
    for (auto open = text.find("{{"); open != text.npos; open = text.find("{{", open)) {
        const auto close = text.find("}}", open);
        const std::string column = text.substr(open + 2, close - open - 2);
        const auto cell = variant.find(column);
        // Braces that never close take the rest of the text as their column and end in the same
        // fault.
        if (close == text.npos || cell == variant.end())
            throw Fault(source, "unknown column {{" + column + "}}");
        text.replace(open, close + 2 - open, cell->second);
        open += cell->second.size();
    }
    return text;
}

// `target` must start with the scheme, which is cut off unchecked; `link` tests for it first.
// `flag:de` reads `de.svg` from the flag folder.
std::string flagUri(const std::string& target, const std::string& source) {
    const Path flag = flagFolder / (target.substr(flagScheme.size()) + ".svg");
    if (!exists(flag))
        throw Fault(source, "unknown " + target);
    return dataUri("image/svg+xml", readFile(flag));
}

namespace {

bool isMadeForEditors(Node node) {
    return node.attribute(copiesMark) || node.attribute(samplesMark);
}

// What pictures can refer to

/// The styles and the elements with an id of one sheet, or of all the common files.
class Library {
public:
    /// Takes in a file and returns its root.
    Node add(const Path& file) {
        // By default the parser drops text that is only blanks, which would close the gap between
        // two styled words of a `text` element.
        const Node root =
            documents_.emplace_back(readXml(file, pugi::parse_default | pugi::parse_ws_pcdata)).child("svg");
        if (!root)
            throw Fault(file, "the root is not <svg>");
        // What editors were given must not be indexed: `resolve` asks the sheet before the common
        // files, so an old copy in the sheet would win over the definition it was copied from. Any
        // other top-level `svg` is a picture, and the rest are definitions.
        for (Node child : root)
            if (isMadeForEditors(child))
                continue;
            else if (is(child, "svg"))
                addPicture(child);
            else
                addDefinitions(child, file);
        return root;
    }

    const std::vector<Node>& styles() const { return styles_; }
    Node element(const std::string& id) const {
        // A definition wins over an element of the same id inside a picture.
        return find(definitions_, id) ? find(definitions_, id) : find(details_, id);
    }
    Node picture(const std::string& name) const { return find(pictures_, name); }

private:
    using Index = std::map<std::string, Node>;

    static Node find(const Index& index, const std::string& id) {
        const auto found = index.find(id);
        return found == index.end() ? Node{} : found->second;
    }

    // Only the outermost id names a picture. Ids inside may repeat, and emplace keeps the first in
    // document order.
    void addPicture(Node picture) {
        walk(picture, [&](Node node) {
            if (const auto id = node.attribute("id"))
                (node == picture ? pictures_ : details_).emplace(id.value(), node);
        });
    }

    // The index spans every file added to this Library, so two common files cannot define the same
    // id, whereas a sheet, having its own Library, can redefine a common one.
    void addDefinitions(Node definitions, const Path& file) {
        walk(definitions, [&](Node node) {
            if (is(node, "style"))
                styles_.push_back(node);
            else if (const auto id = node.attribute("id"); id && !definitions_.emplace(id.value(), node).second)
                throw Fault(file, fmt::format("#{} is defined twice", id.value()));
        });
    }

    // The nodes in the indexes are handles into these documents, and a list leaves each document
    // in place when another is added.
    std::list<pugi::xml_document> documents_;
    std::vector<Node> styles_;
    Index definitions_;
    Index details_; ///< ids inside pictures, which different pictures may repeat
    Index pictures_;
};

// One picture

/// Builds the document of one picture. It holds only what the picture needs, so that an edit elsewhere in the sheet
/// leaves it the same and the cache can answer.
class Cutting {
public:
    Cutting(const Library& common, const Library& sheet, const Variant& variant, std::string source)
        : common_(common), sheet_(sheet), variant_(variant), source_(std::move(source)) {}

    // The order matters: copying the styles and the drawing notes the references that are then
    // pulled in, and the document is saved only after that. The common styles come before the
    // sheet's, so that at equal specificity the sheet's rules win.
    Picture cut(Node original, const std::string& name) {
        original_ = original;
        Node root = document_.append_child("svg");
        for (const Library* library : {&common_, &sheet_})
            for (Node style : library->styles())
                copy(style, root);
        const Node drawing = copy(original, root);
        pullInReferences(root.append_child("defs"));

        // Read from the copy, not the original, so that the values are those of the variant and
        // the baker's twins have taken effect.
        Picture picture{.name = name,
                        .source = source_,
                        .width = drawing.attribute("width").as_double(),
                        .height = drawing.attribute("height").as_double(),
                        .density = drawing.attribute("data-density").as_double(defaultDensity),
                        .opaque = drawing.attribute("data-opaque").as_bool(),
                        .page = drawing.attribute("data-page").as_string()};
        // Written as a negation so that a NaN fails too. A missing width or height reads as 0 and
        // ends here.
        if (!(picture.width > 0 && picture.height > 0 && picture.density > 0))
            throw Fault(source_, "width, height and density must be above 0");

        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", picture.width, picture.height).c_str();
        // `sizeAt` rounds each side on its own, so the proportions in texels can differ slightly
        // from the view box. The drawing is stretched to fit instead of leaving a margin.
        root.append_attribute("preserveAspectRatio") = "none";
        root.append_attribute("stroke-linejoin") = "round";
        root.append_attribute("stroke-linecap") = "round";
        std::ostringstream svg;
        document_.save(svg, "", pugi::format_raw);
        picture.svg = std::move(svg).str();
        return picture;
    }

    const std::set<std::string>& typefaces() const { return typefaces_; }

private:
    Node copy(Node original, Node parent) {
        Node copied = parent.append_copy(original);
        // The x and y of a top-level picture only place it on its sheet; on its own it starts at
        // the corner. A nested `svg` keeps its place.
        if (is(original, "svg") && original.parent() == original.root().child("svg")) {
            copied.remove_attribute("x");
            copied.remove_attribute("y");
        }
        // The picture `ball` may well be drawn with the symbol #ball.
        if (original == original_)
            copied.remove_attribute("id");
        // The id must be gone by now. Otherwise it would count as defined, and the symbol of the
        // same name would never be fetched.
        walk(copied, [&](Node node) { adopt(node); });
        return copied;
    }

    /// Fills in the variant and notes what the node defines and needs.
    void adopt(Node node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            node.set_value(fillIn(node.value(), variant_, source_).c_str());
            if (is(node.parent(), "style"))
                scanCss(node.value());
        }
        // Attributes are collected here and removed after the loop, since removing one would upset
        // the iteration. For `fill="#f00" bake:fill="{{shirt}}"` the first goes to the editors'
        // list unread, the second is filled in, and in the end its value stands under the plain
        // name `fill`.
        std::vector<pugi::xml_attribute> forBaker, forEditors;
        for (pugi::xml_attribute attribute : node.attributes()) {
            std::string name = attribute.name();
            if (name.starts_with(bakePrefix)) {
                forBaker.push_back(attribute);
                name.erase(0, bakePrefix.size());
            } else if (node.attribute(bakersTwinOf(name).c_str())) {
                forEditors.push_back(attribute);
                continue;
            }
            std::string value = fillIn(attribute.value(), variant_, source_);
            if (name == "id")
                defined_.insert(value);
            else if (isLink(name))
                value = link(value);
            else if (name == "font-family")
                addTypeface(value);
            else
                scanCss(value);
            attribute.set_value(value.c_str());
        }
        for (const pugi::xml_attribute attribute : forEditors)
            node.remove_attribute(attribute);
        for (const pugi::xml_attribute attribute : forBaker) {
            // A plain attribute that is still there is overwritten, as XML allows no two
            // attributes of one name on an element.
            const std::string name = std::string(attribute.name()).substr(bakePrefix.size());
            (node.attribute(name.c_str()) ? node.attribute(name.c_str()) : node.append_attribute(name.c_str()))
                .set_value(attribute.value());
            node.remove_attribute(attribute);
        }
    }

    void scanCss(std::string_view css) {
        for (const auto& target : findAll(css, "url(", ")"))
            link(unquote(target));
        for (const auto& families : findAll(css, "font-family:", ";}"))
            addTypeface(families);
    }

    // Only the first choice counts: `Dosis, sans-serif` notes `Dosis`, and the fallbacks go
    // unchecked.
    void addTypeface(const std::string& families) { typefaces_.insert(unquote(split(families, ',').front())); }

    /// Returns what to write in place of `target`.
    std::string link(const std::string& target) {
        if (target.starts_with(flagScheme))
            return flagUri(target, source_);
        if (target.starts_with('#'))
            needed_.push_back(target.substr(1));
        else if (!target.starts_with("data:"))
            throw Fault(source_, fmt::format("cannot refer to \"{}\"", target));
        return target;
    }

    // Each copy can add to the queue through `adopt`, so symbols that use gradients or other
    // symbols bring those along. An id that is already defined is not fetched again, which also
    // ends a circle of references.
    void pullInReferences(Node definitions) {
        while (!needed_.empty()) {
            // Moved out before the copy, which may grow the vector and leave a reference into it
            // dangling.
            const std::string id = std::move(needed_.back());
            needed_.pop_back();
            if (!defined_.contains(id))
                copy(resolve(id), definitions);
        }
    }

    // The sheet's own elements come first, then the common ones, then whole pictures of the same
    // sheet. The picture being cut is passed over, or it would contain itself.
    Node resolve(const std::string& id) const {
        for (Node candidate : {sheet_.element(id), common_.element(id), sheet_.picture(id)})
            if (candidate && candidate != original_)
                return candidate;
        throw Fault(source_, "unknown #" + id);
    }

    const Library& common_;
    const Library& sheet_;
    const Variant& variant_;
    std::string source_;
    Node original_;
    pugi::xml_document document_;
    // Ids that the document already holds, with the variant filled in.
    std::set<std::string> defined_;
    std::vector<std::string> needed_;
    std::set<std::string> typefaces_;
};

} // namespace

// Rounds to the nearest texel but never down to nothing: at 2 texels per pixel 10.3 gives 21, and
// 0.1 gives 1 instead of 0.
Size Picture::sizeAt(double texelsPerPixel) const {
    const auto texels = [&](double pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * texelsPerPixel)));
    };
    return {texels(width), texels(height)};
}

std::vector<Picture> readPictures(const Path& art, const std::string& atlas, const NameFilter& wanted) {
    Library common;
    for (const Path& file : filesIn(art / "common", ".svg"))
        common.add(file);

    std::vector<Picture> pictures;
    // Names must be unique within the atlas being read; the map starts anew with each call, and
    // pictures that the filter rejects are not entered.
    std::map<std::string, Path> sheetOfName;
    std::map<std::string, std::string> firstUserOfTypeface;
    for (const Path& file : filesIn(art / atlas, ".svg")) {
        Library sheet;
        for (Node original : sheet.add(file).children("svg")) {
            const std::string id = original.attribute("id").value();
            if (id.empty())
                throw Fault(file, "a picture has no id");
            const auto table = original.attribute("data-variants");
            // A picture without a table gets one empty variant, so that the same loop runs once
            // for it. The table's path is relative to the sheet's folder.
            for (const Variant& variant :
                 table ? readVariants(file.parent_path() / table.value()) : std::vector<Variant>(1)) {
                const std::string name = fillIn(id, variant, file.string() + ": " + id);
                if (wanted && !wanted(name))
                    continue;
                const std::string source = file.string() + ": " + name;
                if (const auto [first, isNew] = sheetOfName.emplace(name, file); !isNew)
                    throw Fault(source, "duplicate name, first used in " + first->second.string());

                Cutting cutting(common, sheet, variant, source);
                pictures.push_back(cutting.cut(original, name));
                if (table)
                    pictures.back().family = id;
                for (const auto& family : cutting.typefaces())
                    firstUserOfTypeface.emplace(family, source);
            }
        }
    }

    // The renderer would take another typeface without a word.
    for (const auto& [family, source] : firstUserOfTypeface)
        if (!findTypeface(family))
            throw Fault(source, fmt::format("the typeface \"{}\" is not installed", family));
    return pictures;
}

} // namespace tormalo::bake
