/*
 * Bakes small sources written in place, and edited copies of the real content, and checks the
 * assets or the faults that come out. A Project writes sources into its content folder and bakes
 * that folder with its own cache. The tests look into the returned bundle by asset name, as XML,
 * as texels or as raw bytes, and match faults by the text of their message. A Project keeps its
 * content and cache between calls, so baking twice with one shows what is reused or left over,
 * while a new Project starts from nothing.
 */
#include "bake/Bake.h"

#include "bake/Image.h"
#include "framework/tmx/Tmx.h"
#include "framework/util/Xml.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

namespace tormalo::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Texel red{255, 0, 0, 255};
constexpr Texel blue{0, 0, 255, 255};

std::string sheet(const std::string& inside) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>" + inside + "</svg>";
}

// The attributes go into the picture's own tag, so a case can add data-variants or data-density
// without writing the whole sheet. The id stays "pic", which is the name that the faults below
// begin with.
std::string sheetWithPicture(const std::string& drawing, const std::string& attributes = {}) {
    return sheet("<svg id='pic' width='8' height='8' " + attributes + ">" + drawing + "</svg>");
}

// Two character sets meet in one font: "H" alone at density 3, and the given characters without a
// density of their own. The family and the characters are what the tests vary, to provoke faults
// or to measure glyphs.
std::string fonts(const std::string& family, const std::string& characters) {
    return "<fonts><characters name='big'>H</characters><characters name='rest'>" + characters +
           "</characters><font name='f' family='" + family +
           "' style='Bold' size='40'><density big='3'/><layer><use href='#glyph'/></layer></font></fonts>";
}

/// A content folder with a cache of its own.
struct Project {
    // Has to stay the first member: members are initialised in the order of their declaration, and
    // the two paths below are made from it.
    ScratchFolder folder;
    Path content = folder.path() / "content";
    Path cache = folder.path() / "cache";

    // Writes only the sources it is given and removes none, so those of earlier calls are baked
    // again along with them. An empty bundle bakes the folder as it stands.
    Bundle bake(const Bundle& changedSources) const {
        for (const auto& [name, text] : changedSources)
            writeFile(content / name, text);
        // The Cache object is new in each call, so whatever one bake passes on to the next goes
        // through the files in the cache folder.
        return bakeContent(content, Cache(cache));
    }
};

pugi::xml_document parse(const std::string& text) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    return document;
}

// A path that matches nothing gives NaN, also when it is one part of a sum. NaN fails EXPECT_EQ,
// EXPECT_NEAR and EXPECT_LT alike, so a missing glyph or attribute cannot pass for a number.
double number(const pugi::xml_document& document, const std::string& xpath) {
    return pugi::xpath_query(xpath.c_str()).evaluate_number(document);
}

/// The colour in the middle of a texture of the default atlas, found the way the game finds it.
Texel colourOf(const std::string& name, const Bundle& assets) {
    const auto atlas = parse(assets.at("textures/default.xml"));
    // A texture carries only its place and size. The image file is named by the page element
    // around it, hence the step to the parent below.
    const auto texture = atlas.select_node(("//texture[@name='" + name + "']").c_str()).node();
    const Image page = decodePng(assets.at(std::string("textures/") + texture.parent().attribute("image").value()));
    // Whole-number halves stay inside the picture: one of 12 by 21 texels is read 6 to the right
    // of and 10 below its corner. Sampling the middle also keeps clear of the soft edge that
    // trimming may leave.
    return page.at(texture.attribute("x").as_int() + texture.attribute("width").as_int() / 2,
                   texture.attribute("y").as_int() + texture.attribute("height").as_int() / 2);
}

TEST(Bake, TrimsPicturesAndGivesOpaqueOnesAndThoseOfANamedPageTheirOwnPages) {
    const Bundle assets = Project().bake({{"art/default/a.svg", sheet(R"(
        <svg id="dot" x="500" y="70" width="40" height="30"><rect x="10" y="20" width="5" height="99" fill="#00f" opacity=".2"/></svg>
        <svg id="title" width="8" height="8" data-page="splash"><rect width="8" height="8" fill="#f00"/></svg>
        <svg id="lawn" width="40" height="20" data-density="1.5" data-opaque="true"><rect width="40" height="20"/></svg>
        <svg id="kids" width="8" height="8" data-page="splash"><rect width="8" height="8" fill="#00f"/></svg>)")}});

    // An opacity of .2 is 0.2 * 255 = 51 in alpha. Blue stays at 255; were it multiplied by alpha,
    // it would be 51 too.
    EXPECT_EQ(colourOf("dot", assets), (Texel{0, 0, 255, 51})) << "alpha is straight";
    EXPECT_EQ(colourOf("title", assets), red);
    EXPECT_EQ(colourOf("kids", assets), blue);
    // The rectangle of "dot" is cut off at the frame's bottom, so 5 by 10 units are visible, or 10
    // by 20 texels at density 2. A margin of one texel at the left, right and top makes 12 by 21
    // and moves the corner from 10, 20 to 9.5, 19.5. There is none at the bottom, where the frame
    // ends. The opaque "lawn" gets no margin: 40 by 20 at density 1.5 is a page of exactly 60 by
    // 30.
    EXPECT_THAT(
        assets.at("textures/default.xml"),
        AllOf(HasSubstr(R"(width="12" height="21" density="2" left="9.5" top="19.5" frameWidth="40" frameHeight="30")"),
              HasSubstr(R"(<page image="default_2.jpg" width="60" height="30" opaque="true">)")));
    const auto atlas = parse(assets.at("textures/default.xml"));
    // Returns a pointer into the atlas document, which therefore has to outlive the result.
    // EXPECT_STREQ compares the characters, not the pointers.
    const auto pageOf = [&](const std::string& name) {
        return atlas.select_node(("//texture[@name='" + name + "']").c_str())
            .node()
            .parent()
            .attribute("image")
            .value();
    };
    EXPECT_STREQ(pageOf("dot"), "default_0.png");
    EXPECT_STREQ(pageOf("title"), "default_1.png");
    EXPECT_STREQ(pageOf("kids"), "default_1.png");
    // FF D8 are the bytes that begin every JPEG file, so this checks the content and not merely
    // the file's extension.
    EXPECT_TRUE(assets.at("textures/default_2.jpg").starts_with("\xff\xd8"));
}

// Each expected colour tells right from wrong lookups. The sheet's own "shirt" takes its blue from
// the class that the common file defines: red would mean that the common "shirt" had won, green
// that the colour from the table's row had overridden the class.
TEST(Bake, ResolvesFamiliesSymbolsStylesAndFlags) {
    const Bundle assets = Project().bake({
        {"art/common/base.svg", sheet(R"svg(<style>.cold { fill: #00f }</style><defs>
            <linearGradient id="warm"><stop stop-color="#f00"/></linearGradient>
            <rect id="square" width="8" height="8"/>
            <g id="ball"><use href="#square" fill="url(#warm)"/></g>
            <use id="shirt" href="#square" fill="#f00"/></defs>)svg")},
        {"art/default/kits.tsv", "name\tshape\tcolour\n# a comment\nhome\tsquare\t#f00\nguest\tshirt\t#0f0\n"},
        {"art/default/a.svg", sheet(R"(<defs><use id="shirt" href="#square" class="cold"/></defs>
            <svg id="ball" width="8" height="8"><use href="#ball"/></svg>
            <svg id="kit_{{name}}" data-variants="kits.tsv" width="8" height="8"><use href="#{{shape}}" fill="{{colour}}"/></svg>
            <svg id="flag" width="16" height="12"><image href="flag:de" width="16" height="12"/></svg>)")},
    });

    EXPECT_EQ(colourOf("ball", assets), red) << "a picture may be named like the symbol that it shows";
    EXPECT_EQ(colourOf("kit_home", assets), red);
    EXPECT_EQ(colourOf("kit_guest", assets), blue) << "the sheet's id wins over the common one";
    // The German flag has three level stripes, each 4 of the 12 units high, so the middle falls
    // into the red one.
    EXPECT_EQ(colourOf("flag", assets), red);
}

TEST(Bake, CentresCapitalsAtAnyDensityAndKerns) {
    const auto font = parse(Project().bake({{"fonts/f.xml", fonts("Dosis", "AV E")}}).at("fonts/f.xml"));

    EXPECT_EQ(number(font, "/font/@lineHeight"), 48);
    // Tops are in units of the font, heights in texels. For "E" (69), at density 1, half the
    // height is a division by 2; for "H" (72), at density 3, it is one by 3 * 2 = 6. Both middles
    // have to lie within 1 of 24, half the line height of 48.
    EXPECT_NEAR(number(font, "//glyph[@code=69]/layer/@top + //glyph[@code=69]/layer/@height div 2"), 24, 1);
    EXPECT_NEAR(number(font, "//glyph[@code=72]/layer/@top + //glyph[@code=72]/layer/@height div 6"), 24, 1);
    EXPECT_LT(number(font, "//kerning[@first=65][@second=86]/@amount"), -0.5);
    // The space (32) must be there with an advance but without a layer, as there is nothing to
    // draw.
    EXPECT_EQ(number(font, "count(//glyph[@code=32][@advance>0][not(layer)])"), 1);
}

TEST(Bake, LaysTheTailOfALoopOverItsBeginning) {
    // Each recipe is baked in a Project of its own, so neither result can come from the other's
    // cache.
    const auto sound = [](const std::string& recipe) {
        return Project().bake({{"audio/a.sound", recipe}}).at("sound/a.ogg");
    };
    // The first recipe is 0.5 s of silence and then a tone of 0.1 s, 0.6 s in all. Looping at 0.5
    // s lays the last 0.1 s over the start, which leaves the tone followed by 0.4 s of silence.
    // The second recipe builds just that directly, and the files have to agree byte for byte.
    EXPECT_TRUE(sound("add synth 0.1 square 441 gain -6 pad 0.5\nloop 0.5\nlevel -20") ==
                sound("add synth 0.1 square 441 gain -6 pad 0 0.4\nlevel -20"));
}

TEST(Bake, NamesTheFaultySource) {
    // For the broken XML the line expected is the one where the faulty quote, comment or element
    // begins, not the end of the text where a parser may first notice it. "pic: duplicate name"
    // arises because the table has two rows and the id has no column in it to tell them apart. A
    // density of 512 makes the 8 units 4096 texels wide.
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"art/default/a.svg", "<svg>\n<g></svg>", ":2: bad XML"},
        {"art/default/a.svg", "<svg>\n<g fill='red>\n<g/>\n</g></svg>", ":2: bad XML"},
        {"art/default/a.svg", "<svg>\n<!-- a comment\n<g/>\n</svg>", ":2: bad XML"},
        {"art/default/a.svg", "<svg>\n<g>\n<g/>\n", ":2: bad XML"},
        {"art/default/a.svg", sheetWithPicture("<use href='#nowhere'/>"), "pic: unknown #nowhere"},
        {"art/default/a.svg", sheetWithPicture("<rect style='fill: url(#nowhere)'/>"), "unknown #nowhere"},
        {"art/default/a.svg", sheetWithPicture("<image href='flag:atlantis'/>"), "unknown flag:atlantis"},
        {"art/default/a.svg", sheetWithPicture("<g fill='{{tint}}'/>", "data-variants='two.tsv'"), "column {{tint}}"},
        {"art/default/a.svg", sheetWithPicture("", "data-variants='two.tsv'"), "pic: duplicate name"},
        {"art/default/a.svg", sheetWithPicture("<text font-family='Nonesuch'>a</text>"),
         "\"Nonesuch\" is not installed"},
        {"art/default/a.svg", sheetWithPicture("", "data-density='512'"), "do not fit"},
        {"art/default/a.svg", sheetWithPicture("", "data-opaque='true'"), "has holes"},
        {"art/common/a.svg", sheet("<defs><g id='x'/><g id='x'/></defs>"), "#x is defined twice"},
        {"maps/a.tmx", "<map>", "bad XML"},
        {"maps/a.tmx", "<map width='2' height='1'>\n<layer name='T'><data encoding='csv'>1</data></layer></map>",
         "a.tmx:2: <data> does not hold the map's 2 cells"},
        {"maps/a.tmx", "<map width='2' height='1'>\n<tileset firstgid='1' source='b.tsx'/></map>",
         "a.tmx:2: <tileset> names \"b.tsx\", which cannot be read"},
        {"maps/a.tmx", "<map width='1' height='1'><tileset firstgid='1' source='../a.tsx'/></map>",
         "keeps the tileset \"../a.tsx\" outside its folder"},
        {"fonts/a.xml", fonts("Nonesuch", "A"), "not installed"},
        {"fonts/a.xml", fonts("Dosis", "あ"), "lacks U+3042"},
        {"audio/a.sound", "add synth 0.1 sine 440 gain 9\nlevel -9", ":1: sox says"},
        {"audio/a.sound", "add synth 0.1 sine 440 gain -9\nlevel loud", ":2: level takes one number"},
    };
    for (const auto& [file, text, complaint] : cases) {
        // The table is written for every case, though only those with data-variants use it, so
        // that their fault is the one expected and not a missing table.
        const Bundle sources{{file, text}, {"art/default/two.tsv", "colour\nred\nblue\n"}};
        EXPECT_THAT([&] { Project().bake(sources); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

/// The line of the first `marker` in `text`, counted from 1.
int lineOf(const std::string& text, std::string_view marker) {
    const auto at = text.find(marker);
    EXPECT_NE(at, text.npos) << marker;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// Changes the first occurrence only. If there is none, the expectation reports the text that was
// sought and replace throws, so an edit that no longer fits the content cannot pass unnoticed as
// no change.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return text.replace(at, from.size(), to);
}

/// A map with its layers saved as CSV, as Tiled saves them too, once `change` has had its way with their cells.
std::string redrawn(std::string text, const std::function<void(tmx::Map&)>& change) {
    tmx::Map map(XmlDocument("map", text).root());
    // Kept from before the change, which may widen the map: it is the value that has to be found
    // in the text.
    const int width = map.width;
    change(map);
    // Sets the new width in the map's tag and in those of its layers at once, such as from 9 to
    // 10. The leading space keeps tilewidth out of it.
    text = std::regex_replace(text, std::regex(fmt::format(" width=\"{}\"", width)),
                              fmt::format(" width=\"{}\"", map.width));
    // Layers and data elements are paired by their order in the text. The search moves on past
    // each new list of cells; otherwise it would find the same element again for the next layer.
    std::size_t at = 0;
    for (const tmx::Layer& layer : map.layers) {
        at = text.find("<data", at);
        const auto end = text.find("</data>", at);
        const auto csv = fmt::format("<data encoding=\"csv\">{}", fmt::join(layer.cells, ","));
        // Replaces the opening tag together with the old cells, so the encoding named there fits
        // the new ones whatever it was before. The closing tag stays.
        text.replace(at, end - at, csv);
        at += csv.size();
    }
    return text;
}

// A gid of 0 asks for the first cell that is not empty. The layer and such a cell have to exist,
// as neither search is checked. The reference points into the map, so assigning to it changes the
// map.
std::uint32_t& firstCell(tmx::Map& map, std::string_view layer, std::uint32_t gid) {
    auto& cells = std::ranges::find(map.layers, layer, &tmx::Layer::name)->cells;
    return *std::ranges::find_if(cells, [&](std::uint32_t cell) { return gid ? cell == gid : cell != 0; });
}

// Ids of the palette, whose first tile has the id 1.
constexpr std::uint32_t WAYPOINT = 4;

TEST(Bake, RefusesWhatTheGameWouldRefuseInTheContentWithItsFileAndLine) {
    const std::string map = "maps/HistoryEvent_1.tmx", rig = "animations/FieldPlayer.scml";
    using Edit = std::function<std::string(const std::string&)>;
    // The file edited and the file blamed can differ: a game removed from the configuration shows
    // up as a map with too many nodes. Where a layer and a tileset share the name "Nodes", the
    // attribute after it picks one: width follows in the layer, tilewidth in the tileset.
    const struct {
        std::string file;
        Edit edit;
        std::string blamed, marker, fault; ///< the file and the text in its line that the fault names
    } cases[] = {
        {"", {}, "", "", ""}, // the content as it stands
        {map, [](const std::string& text) { return replaced(text, "\"StartNode\"", "\"Node\""); }, map, "<map ",
         "<map> has no start node"},
        {map,
         [](const std::string& text) {
             return redrawn(text, [](tmx::Map& tiles) { firstCell(tiles, "Nodes", WAYPOINT) = 0; });
         },
         map, "<map ", "<map> has a trail that breaks off"},
        {map,
         [](const std::string& text) {
             return redrawn(text, [](tmx::Map& tiles) { firstCell(tiles, "Tiles", 0) = 99; });
         },
         map, "name=\"Tiles\"", "<layer> holds the tile 99 at column"},
        {map,
         [](const std::string& text) {
             return redrawn(text, [](tmx::Map& tiles) {
                 for (tmx::Layer& layer : tiles.layers) {
                     // Goes from the last row to the first, since each insertion shifts the cells
                     // behind it. With 9 by 7 cells the zeros go in at 63, 54 and so on down to 9,
                     // which makes 70. The width may grow only afterwards, as the positions are
                     // reckoned with the old one.
                     for (std::ptrdiff_t row = layer.height; row > 0; --row)
                         layer.cells.insert(layer.cells.begin() + row * layer.width, 0);
                     ++layer.width;
                 }
                 ++tiles.width;
             });
         },
         map, "<map ", "<map> is 10 by 7 cells, more than the 9 by 7 that the screen shows"},
        {map, [](const std::string& text) { return replaced(text, "name=\"Nodes\" width", "name=\"Trail\" width"); },
         map, "<map ", "<map> lacks the layer \"Nodes\""},
        {map,
         [](const std::string& text) { return replaced(text, "name=\"Nodes\" tilewidth", "name=\"Trail\" tilewidth"); },
         map, "<map ", "<map> lacks the tileset \"Nodes\""},
        {"config/HistoryModeConfig.xml", // the first event loses its first game
         [](const std::string& text) {
             // [^] matches line breaks too, which a dot does not, and the lazy *? stops at the
             // nearest closing tag. Without format_first_only every game would go, not one.
             return std::regex_replace(text, std::regex("<game>[^]*?</game>"), "",
                                       std::regex_constants::format_first_only);
         },
         map, "<map ", "<map> has 7 nodes for 6 games"},
        {rig,
         [](const std::string& text) {
             return replaced(text, "name=\"body.png\" width=\"100\"", "name=\"body.png\" width=\"90\"");
         },
         rig, "body.png", "gives body.png the size 90x76, but its picture is 100x76"},
        {rig, [](const std::string& text) { return replaced(text, "name=\"legs.png\"", "name=\"shins.png\""); }, rig,
         "shins.png", "names shins.png, which no picture draws"},
        {"locale/de_DE.txt",
         [](const std::string& text) { return replaced(text, "einen Spielmodus", "einen Spiel=modus"); },
         "locale/de_DE.txt", "Spiel=modus", "holds an equals sign"},
        {"config/RulesConfig.xml", [](const std::string& text) { return replaced(text, "3</actionsPerTurn>", "3"); },
         "config/RulesConfig.xml", "<actionsPerTurn>", "bad XML"},
    };
    ScratchFolder folder;
    const Path content = folder.path() / "content";
    for (const auto& [file, edit, blamed, marker, fault] : cases) {
        // Each case starts from a new copy, so that the edits of earlier ones do not add up.
        remove_all(content);
        copy(CONTENT_FOLDER, content, std::filesystem::copy_options::recursive);
        // The cases share one cache folder that lies outside the scratch folder, so parts that an
        // edit leaves alone need not be baked anew for each case.
        const Cache cache(BAKE_CACHE_FOLDER);
        if (file.empty()) {
            // Shows that the unedited content passes, so that the faults in the other cases come
            // from their edits.
            EXPECT_NO_THROW(describeTextureMemory(bakeContent(content, cache))) << "the content as it stands";
            continue;
        }
        const std::string edited = edit(readFile(content / file));
        writeFile(content / file, edited);
        // The line is looked up in the text that is baked: the edited one if that file is blamed,
        // else the copy in the content folder. Some markers, such as "shins.png", come in only
        // with the edit.
        const std::string where =
            fmt::format("{}:{}: ", blamed, lineOf(blamed == file ? edited : readFile(content / blamed), marker));
        EXPECT_THAT([&] { bakeContent(content, cache); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(where), HasSubstr(fault))))
            << file;
    }
    EXPECT_THAT(
        [] {
            // The sizes in the atlas are enough; no image is given. 6000 * 6000 texels of 4 bytes
            // are 144,000,000 bytes, about 137 MiB.
            describeTextureMemory({{"textures/default.xml", "<atlas><page width='6000' height='6000'/></atlas>"}});
        },
        ThrowsMessage<Fault>(HasSubstr("take more than 128 MiB on the graphics card")));
}

TEST(Bake, RepeatsItsBytesAndRedoesOnlyWhatChanged) {
    // Only "a" takes the fill. The circle "b" stays the same when the file changes, so the picture
    // "other", which uses it, must not be baked again.
    const auto common = [](const std::string& fill) {
        return sheet("<defs><rect id='a' width='8' height='8' fill='" + fill + "'/><circle id='b' r='5'/></defs>");
    };
    const auto score = [](const std::string& notes) {
        return "X:1\nM:2/4\nL:1/4\nK:C\n%%MIDI program 12\n" + notes + "|]\n";
    };
    const Bundle sources{
        {"art/common/base.svg", common("red")},
        {"art/default/a.svg", sheetWithPicture("<use href='#a'/>")},
        {"art/default/b.svg", sheet("<svg id='other' width='8' height='8'><use href='#b'/></svg>")},
        {"fonts/f.xml", fonts("Dosis", "AV")},
        {"audio/a.abc", score("CE")},
        {"audio/a.sound", "score a.abc trim 0 1\nadd synth 0.2 pinknoise gain -20\nlevel -20"},
    };
    const Project project;
    const Bundle first = project.bake(sources);
    // The second Project has an empty cache, so equal bytes mean that baking itself repeats, even
    // for the noise in the sound.
    EXPECT_TRUE(first == Project().bake(sources));

    const auto entries = [&] { return filesIn(project.cache, ".baked"); };
    const auto before = entries();
    // The recipe a.sound is not touched, only the score that it names, so the sound has to depend
    // on that file's content as well.
    const Bundle second = project.bake({{"art/common/base.svg", common("blue")}, {"audio/a.abc", score("CG")}});
    EXPECT_EQ(colourOf("pic", second), blue);
    EXPECT_TRUE(second.at("sound/a.ogg") != first.at("sound/a.ogg"));
    // The entries of the first bake stay in the folder, so the difference counts just what was
    // made anew. The font and the picture "other" add nothing.
    EXPECT_EQ(entries().size(), before.size() + 3) << "one picture, its atlas and the sound";

    // Cutting off the last byte leaves each entry in place under its name, so only a check of what
    // it holds can tell that it is damaged.
    for (const Path& entry : entries())
        resize_file(entry, file_size(entry) - 1);
    EXPECT_TRUE(project.bake({}) == second) << "damaged entries are made again";
}

TEST(Bake, RemovesItsStaleFilesAndNoOthers) {
    const Project project;
    const Path assets = project.folder.path() / "assets";
    writeAssets(project.bake({{"locale/de_DE.txt", "A=Tor"}, {"locale/en_US.txt", "A=Gaol"}}), assets);
    writeFile(assets / "notes.txt", "mine");

    // Has to be done by hand, as bake only adds or overwrites sources. The next bundle then lacks
    // the German texts, while their asset still lies in the folder from the first writing.
    remove(project.content / "locale/de_DE.txt");
    writeAssets(project.bake({{"locale/en_US.txt", "A=Goal"}}), assets);
    EXPECT_EQ(readFile(assets / "locale/en_US/localizedStrings.txt"), "A=Goal");
    // The folder made for the language has to go too, not just the file in it.
    EXPECT_FALSE(exists(assets / "locale/de_DE"));
    EXPECT_TRUE(exists(assets / "notes.txt"));
}

} // namespace
} // namespace tormalo::bake
