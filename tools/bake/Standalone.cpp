/*
 * Builds, for each SVG of the art, a text that an editor can show without the rest of the program.
 * Common reads the shared folder once and indexes its styles and definitions by id; standalone
 * then takes one file at a time through a fixed chain of steps on a single document: strip the
 * marked blocks, show the first variants, copy in common parts, lay out samples, respell links.
 * The steps feed each other, so their order matters. The results are returned as texts by path,
 * and writing them is left to the caller.
 */
#include "bake/Standalone.h"

#include "bake/Bake.h"
#include "bake/Sheets.h"
#include "bake/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <set>
#include <sstream>

namespace tormalo::bake {

namespace {

using Node = pugi::xml_node;

/// The file is written back as it was read, comments and line breaks included.
constexpr unsigned keepAll = pugi::parse_full | pugi::parse_ws_pcdata;

// The string_view makes this compare the text and not two pointers. A null node has an empty name,
// so it matches no element name.
bool is(Node node, std::string_view name) {
    return node.name() == name;
}

// The mark counts by being there, whatever its value. One stands on the block of copies, the other
// on the group of samples.
bool isMadeForEditors(Node node) {
    return node.attribute(copiesMark) || node.attribute(samplesMark);
}

/// Visits `node` and everything in it in document order, but not what an earlier rewrite made.
template <class Visit>
void walk(Node node, const Visit& visit) {
    if (isMadeForEditors(node))
        return;
    visit(node);
    for (Node child : node)
        walk(child, visit);
}

// Collects the ids in text such as a style rule or a fill. In "url('#sky')" the search starts at
// 0, skips the bracket and quote to the # at 5 and finds the closing quote at 9, so substr(6, 3)
// gives "sky". Addresses without # are passed over.
void addUrls(std::string_view text, std::set<std::string>& ids) {
    constexpr std::string_view opening = "url(";
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at = text.find_first_not_of(" '\"", at + opening.size());
        // If nothing closes the address, end is npos and the id runs to the end of the text. If
        // nothing follows the bracket, at is npos too, which the next test catches before indexing
        // and which ends the loop.
        const auto end = text.find_first_of(" '\")", at);
        if (at != text.npos && text[at] == '#')
            ids.emplace(text.substr(at + 1, end - at - 1));
    }
}

/// The ids that `node` and what is in it refer to, by link or by url(#id).
std::set<std::string> referencesIn(Node node) {
    std::set<std::string> ids;
    walk(node, [&](Node inner) {
        // The rules of a style element are text or CDATA, and they can point at gradients or
        // filters as attributes do.
        if (inner.type() == pugi::node_pcdata || inner.type() == pugi::node_cdata)
            addUrls(inner.value(), ids);
        for (const pugi::xml_attribute attribute : inner.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            // The baker's values may still hold templates, so they name no real id. The plain
            // attribute beside them is the one an editor follows.
            if (name.starts_with(bakePrefix))
                continue;
            if (isLink(name) && value.starts_with('#'))
                ids.emplace(value.substr(1));
            else
                addUrls(value, ids);
        }
    });
    return ids;
}

// Ids inside blocks made for editors are left out, because walk does not enter them.
std::set<std::string> idsIn(Node node) {
    std::set<std::string> ids;
    walk(node, [&](Node inner) {
        if (const auto id = inner.attribute("id"))
            ids.emplace(id.value());
    });
    return ids;
}

/// The styles and definitions of all common files. A definition is a whole child of a `<defs>`, whatever id in it is
/// asked for.
class Common {
public:
    struct Definition {
        // Lets copyCommon leave out what the file being written defines itself.
        Path file;
        // A handle into one of the documents that Common owns, so it is good only as long as that
        // Common lives.
        Node node;
        int order = 0; ///< in the files and within them, so that copies come out in the same order each time
    };

    explicit Common(const Path& folder) {
        for (const Path& file : filesIn(folder, ".svg")) {
            // A file without an svg root gives a null node here, which has no children, so it adds
            // nothing.
            const Node root = documents_.emplace_back(readXml(file, keepAll)).child("svg");
            for (Node child : root.children())
                if (child.type() == pugi::node_element && !isMadeForEditors(child) && !is(child, "svg")) {
                    // What a defs holds is added piece by piece, so that one piece can be copied
                    // without its neighbours. Any other element below the root counts as one
                    // definition, groups included.
                    if (is(child, "defs"))
                        for (Node definition : child.children())
                            add(file, definition);
                    else
                        add(file, child);
                }
        }
    }

    const std::vector<Definition>& styles() const { return styles_; }

    // Null when no common file defines the id. The pointer stays good for the life of this object,
    // as the map is filled in the constructor and not changed after.
    const Definition* find(const std::string& id) const {
        const auto found = definitions_.find(id);
        return found == definitions_.end() ? nullptr : &found->second;
    }

private:
    void add(const Path& file, Node definition) {
        // The files are read with their comments and white space, which are nodes as well and are
        // passed over here.
        if (definition.type() != pugi::node_element)
            return;
        if (is(definition, "style"))
            styles_.push_back({file, definition, order_++});
        // One number for the whole definition, shared by all ids within it. copyCommon keys its
        // copies by this number, so a definition asked for by two of its ids is copied once.
        const int order = order_++;
        walk(definition, [&](Node inner) {
            // emplace keeps the entry that is there, so of two definitions with the same id the
            // first one read wins.
            if (const auto id = inner.attribute("id"))
                definitions_.emplace(id.value(), Definition{file, definition, order});
        });
    }

    // A list leaves its elements where they are as it grows, so the node handles taken from
    // earlier documents stay valid while more files are read.
    std::list<pugi::xml_document> documents_;
    std::vector<Definition> styles_;
    std::map<std::string, Definition> definitions_;
    int order_ = 0;
};

// Raw format adds no indents or line breaks: the white space kept by the parser is written as it
// was. A declaration in the document is still written, but none is made up.
std::string rawText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

void removeMadeForEditors(Node root) {
    for (Node child = root.first_child(); child;) {
        // Taken before the removal, because a removed node can no longer lead to its sibling.
        const Node next = child.next_sibling();
        if (isMadeForEditors(child)) {
            // copyCommon and addSamples each put a lone line break ahead of their block. It goes
            // with the block; otherwise every rewrite would leave one more empty line.
            if (const Node before = child.previous_sibling();
                before.type() == pugi::node_pcdata && before.value() == std::string_view("\n"))
                root.remove_child(before);
            root.remove_child(child);
        }
        child = next;
    }
}

// An attribute that exists keeps its place in the element, and a new one goes to the end. The
// caller sets the value.
pugi::xml_attribute ensureAttribute(Node node, const char* name) {
    const auto found = node.attribute(name);
    return found ? found : node.append_attribute(name);
}

/// Whether the baker changes the value: it fills in a column or links a flag.
bool isForBaker(std::string_view name, std::string_view value) {
    return value.find("{{") != value.npos || (isLink(name) && value.starts_with(flagScheme));
}

/// Gives every attribute that the baker fills in or links its value for editors, and keeps the baker's beside it.
void showVariant(Node node, const Variant* variant, const std::string& source) {
    walk(node, [&](Node inner) {
        // A copy of the list, because the loop inserts attributes and would otherwise come upon
        // the ones it has just made.
        const std::vector<pugi::xml_attribute> attributes(inner.attributes_begin(), inner.attributes_end());
        for (const pugi::xml_attribute attribute : attributes) {
            std::string name = attribute.name();
            // Copied as well, since the attribute may be overwritten below while this value is
            // still needed.
            const std::string value = attribute.value();
            if (name.starts_with(bakePrefix))
                name.erase(0, bakePrefix.size());
            else if (name != "id" && name != "data-variants" && isForBaker(name, value))
                inner.insert_attribute_after(bakersTwinOf(name).c_str(), attribute) = value.c_str();
            else
                continue;
            // A definition may be filled in differently by each picture that uses it; an editor sees it as written.
            if (value.find("{{") != value.npos && !variant)
                continue;
            // Columns are filled in before the flag test, because a column can supply part of a
            // link. The empty variant serves values without any template, such as a plain flag
            // link.
            std::string shown = fillIn(value, variant ? *variant : Variant{}, source);
            if (isLink(name) && shown.starts_with(flagScheme))
                shown = flagUri(shown, source);
            ensureAttribute(inner, name.c_str()) = shown.c_str();
        }
    });
}

void showFirstVariants(Node root, const Path& file) {
    for (Node child : root.children()) {
        if (child.type() != pugi::node_element || isMadeForEditors(child))
            continue;
        // The path in data-variants is relative to the folder of the sheet. An element other than
        // svg, or one whose table has no rows, is shown without a variant.
        const auto table = child.attribute("data-variants");
        const auto variants =
            is(child, "svg") && table ? readVariants(file.parent_path() / table.value()) : std::vector<Variant>{};
        showVariant(child, variants.empty() ? nullptr : &variants.front(),
                    fmt::format("{}: {}", file.string(), child.attribute("id").value()));
    }
}

/// Copies in the common styles and all that the file needs from the common definitions, and what those need in turn.
void copyCommon(Node root, const Path& file, const Common& common) {
    // What the file defines itself takes precedence over a common definition of the same id.
    const std::set<std::string> defined = idsIn(root);
    // Ids already handled. Without them, two definitions that refer to each other would keep the
    // loop running for ever.
    std::set<std::string> looked;
    // Sorted by the number given in Common, so the copies come out in the order of the common
    // files and not in the order in which the ids were met.
    std::map<int, Node> copies;
    for (const Common::Definition& style : common.styles())
        if (style.file != file)
            copies.emplace(style.order, style.node);
    std::set<std::string> wanted = referencesIn(root);
    while (!wanted.empty()) {
        const std::string id = wanted.extract(wanted.begin()).value();
        if (defined.contains(id) || !looked.insert(id).second)
            continue;
        // References are followed only when the definition is new among the copies, as a second id
        // inside it brings nothing more.
        if (const Common::Definition* definition = common.find(id); definition && definition->file != file)
            if (copies.emplace(definition->order, definition->node).second)
                wanted.merge(referencesIn(definition->node));
    }
    if (copies.empty())
        return;

    // Prepended, so that the shared styles come before the file's own and a later rule of equal
    // weight in the file still wins.
    Node block = root.prepend_child("defs");
    block.append_attribute(copiesMark) = "common";
    block.append_child(pugi::node_comment)
        .set_value(
            " What this file uses from art/common, copied by \"tormalo-bake sheets\" for editors. The baker reads "
            "the originals, so change them there. ");
    for (const auto& [order, node] : copies) {
        block.append_child(pugi::node_pcdata).set_value("\n");
        // A deep copy that belongs to this document. The original in Common stays as it was for
        // the files that follow.
        block.append_copy(node);
    }
    block.append_child(pugi::node_pcdata).set_value("\n");
    root.insert_child_before(pugi::node_pcdata, block).set_value("\n");
}

/// Where each of the ids draws, in the units of the document, found by drawing it alone.
std::vector<std::optional<Rect>> measure(const pugi::xml_document& document, const std::vector<std::string>& ids,
                                         const Path& file) {
    // The canvas spans -2048 to 2048 units both ways, 4096 units on 1024 texels. Bounds are
    // therefore multiples of 4 units, and whatever draws beyond that square is cut off.
    constexpr int reach = 2048, unitsPerTexel = 4, side = 2 * reach / unitsPerTexel;
    pugi::xml_document probing;
    // Works on a copy, so that the probes do not end up in the file.
    probing.reset(document);
    Node root = probing.child("svg");
    for (const char* name : {"width", "height", "viewBox"})
        root.remove_attribute(name);
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", -reach, -reach, 2 * reach, 2 * reach).c_str();
    std::vector<std::string> probes;
    Node uses = root.append_child("g");
    for (const std::string& id : ids) {
        Node use = uses.append_child("use");
        // A symbol draws nothing by itself, so each id is drawn through a use. The use needs an id
        // of its own to be asked for.
        use.append_attribute("id") = probes.emplace_back("bake-probe-" + id).c_str();
        use.append_attribute("href") = ("#" + id).c_str();
    }
    auto bounds = findElementBounds(rawText(probing), probes, {side, side}, file.string());
    // Texels back to units: x 520 becomes 520 * 4 - 2048 = 32, and a width of 10 becomes 40.
    // Entries stay in the order of ids, and one that drew nothing stays empty.
    for (auto& found : bounds)
        if (found)
            *found = {found->x * unitsPerTexel - reach, found->y * unitsPerTexel - reach, found->width * unitsPerTexel,
                      found->height * unitsPerTexel};
    return bounds;
}

/// Lays out a use of every symbol and group that the common file defines, each above its name, so that an editor shows
/// what is there.
void addSamples(pugi::xml_document& document, Node root, const Path& file) {
    // Ids come from the file's own defs. A block of copies is left out, since its parts are shown
    // in the file they come from.
    std::vector<std::string> ids;
    for (Node definitions : root.children("defs"))
        if (!isMadeForEditors(definitions))
            for (Node definition : definitions.children())
                if ((is(definition, "symbol") || is(definition, "g")) && definition.attribute("id"))
                    ids.emplace_back(definition.attribute("id").value());
    if (ids.empty())
        return;

    // Measured before the samples are added, with the common copies in place, so that parts which
    // depend on them draw fully.
    const auto bounds = measure(document, ids, file);
    // Looks back past trailing white space, so that the samples follow the last element. There is
    // one, because an id can only have come from a defs below this root.
    Node last = root.last_child();
    while (last && last.type() != pugi::node_element)
        last = last.previous_sibling();
    Node samples = root.insert_child_after("g", last);
    root.insert_child_before(pugi::node_pcdata, samples).set_value("\n");
    samples.append_attribute(samplesMark) = "symbols";
    // A part that takes its colours from where it is used shows these.
    samples.append_attribute("fill") = "#c9d6f5";
    samples.append_attribute("color") = "#6f5bc4";

    constexpr int gap = 24, labelHeight = 16, rowWidth = 1600, letterWidth = 7;
    // x and y are the top left corner of the next cell, and rowHeight is the tallest drawing in
    // the row so far.
    int x = gap, y = gap, rowHeight = 0, width = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!bounds[i])
            continue;
        const Rect& extent = *bounds[i];
        // The cell must hold the label too, with its width estimated from the letters: a name of 8
        // letters reserves 56 units even above a drawing 40 wide.
        const int cellWidth = std::max(extent.width, static_cast<int>(ids[i].size()) * letterWidth);
        // At x 1500, a cell of 120 would reach 1620 and starts a new row. The first test lets a
        // cell wider than a whole row stay at the row's start, where a break would only add an
        // empty row.
        if (x > gap && x + cellWidth > rowWidth) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        Node use = samples.append_child("use");
        use.append_attribute("href") = ("#" + ids[i]).c_str();
        // Moves the drawing so that its visible corner, not its origin, lands on the cell: with x
        // 24 and an extent that starts at -40, the use is placed at 64.
        use.append_attribute("x") = x - extent.x;
        use.append_attribute("y") = y - extent.y;
        Node label = samples.append_child("text");
        label.append_attribute("x") = x;
        label.append_attribute("y") = y + extent.height + labelHeight - 4;
        label.append_attribute("font-family") = "Dosis";
        label.append_attribute("font-size") = "11";
        label.append_attribute("fill") = "#221a45";
        label.text().set(ids[i].c_str());
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, extent.height);
        // x already includes the gap after the cell, which becomes the right margin.
        width = std::max(width, x);
    }
    ensureAttribute(root, "width") = width;
    ensureAttribute(root, "height") = y + rowHeight + labelHeight + gap;
}

/// Spells every link as Inkscape follows it. A plain `href` is the newer value, as the variant shown was just written
/// there.
void spellLinksForEditors(Node node) {
    if (pugi::xml_attribute plain = node.attribute("href")) {
        if (pugi::xml_attribute spelled = node.attribute(editorLink)) {
            spelled.set_value(plain.value());
            node.remove_attribute(plain);
        } else {
            // Renaming keeps the attribute's place and value.
            plain.set_name(editorLink);
        }
    }
    // Recurses by itself instead of through walk, which would pass over the copies and samples,
    // and their links need this too.
    for (Node child : node.children())
        spellLinksForEditors(child);
}

std::string standalone(const Path& file, const Common& common, bool isCommon) {
    pugi::xml_document document = readXml(file, keepAll);
    Node root = document.child("svg");
    if (!root)
        throw Fault(file, "the root is not <svg>");
    // Comes first, so that the blocks made below replace the earlier ones instead of piling up
    // beside them.
    removeMadeForEditors(root);
    // Without the declarations, the prefixed attributes written below would not be valid in a
    // namespace-aware editor.
    ensureAttribute(root, "xmlns:bake").set_value(bakeNamespace);
    ensureAttribute(root, "xmlns:xlink").set_value(xlinkNamespace);
    // What the baker starts every picture with.
    for (const char* name : {"stroke-linejoin", "stroke-linecap"})
        if (!root.attribute(name))
            root.append_attribute(name) = "round";
    if (!isCommon)
        showFirstVariants(root, file);
    // After the variants, since a reference may only become a real id once its column is filled
    // in, and before the samples, which are measured with the copies.
    copyCommon(root, file, common);
    if (isCommon)
        addSamples(document, root, file);
    spellLinksForEditors(root);

    // The parser drops text outside the root, so the line break at the end of the file is put
    // back.
    return rawText(document) + "\n";
}

} // namespace

Bundle standaloneSheets(const Path& art) {
    // Read once for all files. It has to outlive both loops, as the copies are taken from its
    // documents.
    const Common common(art / "common");
    Bundle files;
    for (const Path& file : filesIn(art / "common", ".svg"))
        files[file.string()] = standalone(file, common, true);
    for (const AtlasFolder& atlas : atlasFolders)
        for (const Path& file : filesIn(art / atlas.name, ".svg"))
            files[file.string()] = standalone(file, common, false);
    return files;
}

} // namespace tormalo::bake
