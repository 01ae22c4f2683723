/*
 * Checks the baked content against the models and against itself: teams, events, missions, texts,
 * pictures, animations, sounds and fonts. The tests share the Content fixture, which takes the
 * team and event models from the fixture's game and resolves teams to their footballers in
 * squads(). Names of pictures, animations and text keys are built from the fields of these records
 * and then looked up in the assets or in the locale files, which readTexts parses straight from
 * the baked folder. Several tests gather what they miss in a container and expect it to be empty
 * at the end, so one run lists every gap and not just the first.
 */
#include "base/assets/Assets.h"
#include "base/assets/AssetsSpriter.h"
#include "framework/spriter/SpriterProject.h"
#include "game/assets/AssetNames.h"
#include "game/gameplay/enum/AniEnum.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gui/menu/teamSelection/PickerViews.h"
#include "platform/Files.h"
#include "support/GameTest.h"

#include <regex>
#include <set>
#include <span>

namespace tormalo {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The texts of one language as the game reads them, with the lines that it would misread.
struct TextFile {
    StringMap<std::string> texts;
    // Faults are gathered and not thrown, so that the caller decides how to report them and the
    // rest of the file is still read.
    std::vector<std::string> faults;
};

// Cuts the file into lines and each line at its '=' signs. A line with more than two pieces is
// still stored with its second piece as the text, so "A=b=c" gives A the text "b" and one fault.
TextFile readTexts(const std::string& locale) {
    TextFile file;
    const std::string text = readFile(bakedAssetFolder() + "/locale/" + locale + "/localizedStrings.txt");
    for (const std::string_view line : split(text, '\n')) {
        const auto pieces = split(line, '=');
        if (pieces.size() > 2)
            file.faults.push_back(fmt::format("{}: more than one '=' in \"{}\"", locale, line));
        // Blank lines and lines without '=' come out as fewer than two pieces; they hold no text
        // and are no fault.
        if (pieces.size() < 2)
            continue;
        // The key is trimmed before the lookup, so that "A = x" and "A=y" count as the same key
        // and are reported as a duplicate.
        const std::string key(trimmed(pieces[0]));
        if (file.texts.contains(key))
            file.faults.push_back(fmt::format("{}: {} twice", locale, key));
        // The later of two equal keys wins. The check for a duplicate has to come before this
        // assignment, after which the key is present in any case.
        file.texts[key] = trimmed(pieces[1]);
    }
    return file;
}

// Returns the placeholders with their braces. Being a set, it ignores order and repetition: "{0}
// of {1}, {0}" gives {0} and {1}, so a translation may reorder them or use one twice.
std::set<std::string> placeholdersOf(const std::string& text) {
    // Static, so that the expression is compiled once for all texts; the token iterators also
    // refer to it and need it to outlive them.
    static const std::regex placeholder(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

// The reference points into the configuration of the current Runtime, so it is good only while
// that one lives.
const std::vector<std::string>& locales() {
    return Runtime::current().config.languages;
}

/// The footballers' numbers and their kits, as the figures are skinned with them.
struct Squad {
    FootballTeamVO team;
    // In the order of team.playersIDs; the picker test relies on it when it expects the keeper at
    // the front.
    std::vector<FootballPlayerVO> players;
};

// The base class is constructed first, so its game already exists when the two references below
// are bound to its models.
struct Content : GameTest {
    FootballTeamModel& teams = game.get<FootballTeamModel>();
    std::vector<HistoryModeEventVO>& events = game.get<HistoryModeModel>().events;

    /// Every team that a menu, a tournament or an event can field, each once.
    std::vector<Squad> squads() {
        // A set, because the same team can be on offer in the menus and also play in several
        // events. It also puts the squads in ascending order of their ids.
        std::set<int> ids;
        for (const int id : teams.singlePlayerTeams())
            ids.insert(id);
        // An event adds the team that the player leads in it as well as each opponent, since
        // neither has to be among the teams on offer.
        for (const HistoryModeEventVO& event : events) {
            ids.insert(event.info.playerTeamId);
            // This counter hides the fixture's game, but only inside the loop; the lookup of the
            // footballers further down uses the fixture's again.
            for (int game = 0; game < event.getGameCount(); ++game)
                ids.insert(event.info.getGameById(game).opponentTeamId);
        }
        std::vector<Squad> found;
        for (const int id : ids) {
            // The reference is valid only until the next emplace_back, which may move the vector's
            // elements. The squad is therefore filled within the same pass.
            Squad& squad = found.emplace_back(Squad{.team = teams.createTeamById(id), .players = {}});
            for (const int player : squad.team.playersIDs)
                squad.players.push_back(game.get<FootballPlayerModel>().getPlayerByDefinitionId(player));
        }
        return found;
    }
};

/// The figures that the rest was written for: the README's star total, the texts of COUNT_GOALS_MAX_DISTANCE, which say
/// "four spaces out" in every language, and the menus. The game derives them all from the content; a change of content
/// that changes one of them changes this test and what its message names.
TEST_F(Content, ShipsItsFiguresOf211StarsWith73FromMissions7Events40TeamsAndShotsOfFourCells) {
    // The figures are compared exactly and not as lower limits, so content that is added fails
    // here just as content that is lost.
    EXPECT_EQ(game.get<StarsModel>().getMaxStars(), 211) << "the README's total";
    EXPECT_EQ(game.get<MissionsModel>().getMissionLevels(), 73);
    EXPECT_EQ(events.size(), 7u);
    EXPECT_EQ(teams.singlePlayerTeams().size(), 40u);
    EXPECT_EQ(game.get<RulesModel>().playerShootFields, 4)
        << "the texts of COUNT_GOALS_MAX_DISTANCE in content/locale say how far a field player shoots";
}

/// A level that its counter never reaches, or a star whose condition never happens, would stand in the menus for ever.
TEST_F(Content, EveryMissionLevelAndEveryStarCanBeEarnedUnderTheRulesAsLoaded) {
    const RulesModel& rules = game.get<RulesModel>();
    std::vector<std::string> unearnable;
    for (const MissionVO& mission : game.get<MissionsModel>().missions) {
        // The reach is the highest count that this kind of mission can come to under the loaded
        // rules. A level equal to it passes: with a reach of 5, level 5 is fine and level 6 is
        // listed.
        const int reach = kindOf(mission.id).reach(rules);
        for (const int level : mission.levels)
            if (level > reach)
                unearnable.push_back(
                    fmt::format("{}: level {}, where its counter reaches {}", nameOf(mission.id), level, reach));
    }
    // Of the star conditions only the win in extra time is looked at, because it needs a period to
    // which the rules can give zero units.
    for (const HistoryModeEventVO& event : events)
        for (int played = 0; played < event.getGameCount(); ++played)
            for (const StarCondition& star : event.info.getGameById(played).starConditions)
                if (star.condition == StarConditionEnum::WIN_IN_EXTRA_TIME && rules.unitsPerExtraTime == 0)
                    unearnable.push_back(
                        fmt::format("event {}, game {}: a win in extra time, which the rules lack", event.id, played));
    EXPECT_THAT(unearnable, IsEmpty());
}

/// The skin slots of a rig and the size that every picture in them must have.
std::map<std::string, Point> slotSizes(std::string_view project) {
    std::map<std::string, Point> sizes;
    // The key is the file's name in the rig's project, so the slot names that the tests build have
    // to be spelt as they are there.
    for (const spriter::File& file : AssetsSpriter::getSpriterAnimation(project).project().files)
        sizes[file.name] = file.size;
    return sizes;
}

TEST_F(Content, EveryTeamShowsItsFlagAndDressesItsFiguresInPicturesOfTheirSlotsSize) {
    const TextureAtlas& player = Assets::atlas(AtlasNames::PLAYER);
    // Each rig is measured on its own, so a keeper's pictures are held to the sizes of the
    // keeper's rig even where a slot has the same name in both.
    const auto fieldSlots = slotSizes(AnimationProjects::FIELD_PLAYER);
    const auto keeperSlots = slotSizes(AnimationProjects::KEEPER);
    // Many footballers share a jersey, a head or a skin; the set lists a missing picture once,
    // however often it is asked for.
    std::set<std::string> missing;
    // Notes a picture that is absent by its name, and one of the wrong size with both sizes, as in
    // "NAME at 40x50, not 42x50". The slot's size is looked up only for a picture that was found,
    // and at() throws for a slot that the rig does not have, which fails the test.
    const auto need = [&](const std::map<std::string, Point>& slots, const std::string& slot, const std::string& name) {
        const Texture* texture = player.findTexture(name);
        if (!texture)
            missing.insert(name);
        else if (const Point size = slots.at(slot); texture->width != size.x || texture->height != size.y)
            missing.insert(
                fmt::format("{} at {}x{}, not {}x{}", name, texture->width, texture->height, size.x, size.y));
    };
    // Remembers the skin with which each head was first seen, over all squads, so that a face and
    // its arms cannot differ in colour from one team to another.
    std::map<int, int> skinOfHead;
    for (const Squad& squad : squads()) {
        const FootballTeamVO& team = squad.team;
        if (!Assets::manager().findTexture("icon_logo_team_" + lowerCased(team.logo)))
            missing.insert("icon_logo_team_" + lowerCased(team.logo));
        for (const FootballPlayerVO& footballer : squad.players) {
            // The role decides over the rig's sizes, the pair of jerseys and the set of arms; all
            // three have to agree for one footballer.
            const bool isKeeper = footballer.role == RoleEnum::KEEPER;
            const auto& slots = isKeeper ? keeperSlots : fieldSlots;
            // Both jerseys are needed, because a team may be dressed as the home side or as the
            // guest. The conditional makes a temporary vector, which the loop keeps alive until it
            // ends.
            for (const std::string& jersey : isKeeper ? std::vector{team.jerseyKeeperHome, team.jerseyKeeperGuest}
                                                      : std::vector{team.jerseyHome, team.jerseyGuest})
                for (const std::string part : {"body", "legs", "foot"})
                    need(slots, part, fmt::format("{}_{}", part, jersey));
            // The slot names only the expression, the picture also the head: for head 12, slot
            // "head_idle" needs the picture "head_12_idle".
            for (const std::string expression : {"idle", "attention", "sad"})
                need(slots, "head_" + expression, fmt::format("head_{}_{}", footballer.head, expression));
            // The number in these names is the skin and not the head, so footballers with the same
            // skin share their arms: skin 3 needs "arm_3_idle" for slot "arm_idle".
            for (const std::string& arm : isKeeper ? std::vector<std::string>{"keeper_a", "keeper_b", "keeper_c"}
                                                   : std::vector<std::string>{"idle", "attention"})
                need(slots, "arm_" + arm, fmt::format("arm_{}_{}", footballer.skin, arm));
            // try_emplace leaves an entry that exists as it is and returns it. If head 12 came
            // first with skin 2 and now comes with skin 3, the comparison of 2 with 3 reports it;
            // the first sighting compares a skin with itself.
            if (skinOfHead.try_emplace(footballer.head, footballer.skin).first->second != footballer.skin)
                missing.insert(fmt::format("head {} with a second skin, {}", footballer.head, footballer.skin));
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Content, TheTeamsOnOfferFillWholeRowsOfThePickerOverThreeLevelsOfStarsEachWithDefendersAndAttackers) {
    const std::vector<int> offered = teams.singlePlayerTeams();
    // The set drops repeated ids, so the two sizes differ as soon as one team is listed twice.
    EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), offered.size()) << "a team is offered twice";
    EXPECT_EQ(offered.size() % TEAMS_PER_ROW, 0u) << offered.size() << " teams leave the picker's last row open";
    EXPECT_GE(offered.size(), TEAMS_PER_ROW * TEAM_ROWS_IN_SIGHT) << "the picker shows empty rows";
    for (int id = 1; id <= 16; ++id)
        EXPECT_THAT(offered, Contains(id)) << "the menus draw their first teams from 1 to 16";

    std::map<int, int> teamsByStars;
    for (const Squad& squad : squads()) {
        // squads() also holds teams that only events field. They need a keeper, a defender and an
        // attacker too, but they do not count for the levels of stars.
        if (std::ranges::count(offered, squad.team.definitionId))
            ++teamsByStars[squad.team.stars];
        // A view without the first footballer, who has to be the keeper. It needs a squad of at
        // least one, since subspan(1) of an empty span is undefined.
        const auto fieldPlayers = std::span(squad.players).subspan(1);
        EXPECT_EQ(squad.players.front().role, RoleEnum::KEEPER) << squad.team.country;
        EXPECT_TRUE(std::ranges::any_of(
            fieldPlayers, [](const FootballPlayerVO& p) { return p.rolePosition == RolePositionEnum::DEFENDER; }))
            << squad.team.country << " has no defender";
        EXPECT_TRUE(std::ranges::any_of(
            fieldPlayers, [](const FootballPlayerVO& p) { return p.rolePosition == RolePositionEnum::ATTACKER; }))
            << squad.team.country << " has no attacker";
    }
    // This has to come before the two lines below: operator[] adds a level that is absent with a
    // count of 0 and would change the size.
    EXPECT_EQ(teamsByStars.size(), 3u);
    EXPECT_GE(teamsByStars[1], 5);
    EXPECT_GE(teamsByStars[3], 5);
}

/// The one piece of scenery low enough to stand in front of a node; the others are trees.
constexpr int BUSH = 27;

TEST_F(Content, EveryEventHasItsHostCupTrophyAnimationTextsAndATrailWithANodeForEachGame) {
    // English is enough here, since another test holds the keys of all languages to the English
    // ones.
    const StringMap<std::string> english = readTexts("en_US").texts;
    std::set<std::string> missing;
    for (const HistoryModeEventVO& event : events) {
        const HistoryModeEventInfoVO& info = event.info;
        // The background takes the country as the event spells it, while the flag and the trophy
        // take it in lower case.
        for (const std::string& texture :
             {"content_tileback_" + info.eventCountry, "icon_logo_team_" + lowerCased(info.eventCountry),
              "trophy_" + lowerCased(info.eventType)})
            if (!Assets::manager().findTexture(texture))
                missing.insert(texture);
        // Both rigs need the event's animation, as the winning side has a keeper as well as field
        // players.
        for (const std::string_view project : {AnimationProjects::FIELD_PLAYER, AnimationProjects::KEEPER})
            if (!AssetsSpriter::getSpriterAnimation(project).project().findAnimation(event.getTrophyAnimation()))
                missing.insert(fmt::format("{} in {}", event.getTrophyAnimation(), project));
        std::vector<std::string> keys{"COUNTRY_" + info.eventCountry, "EVENT_TYPE_" + info.eventType};
        for (int game = 0; game < event.getGameCount(); ++game) {
            const HistoryModeEventGameInfoVO& played = info.getGameById(game);
            // The phase is optional; a game without one needs no text for it.
            if (played.phase)
                keys.push_back(fmt::format("EVENT_PHASE_{}", nameOf(*played.phase)));
            for (const StarCondition& star : played.starConditions)
                keys.push_back(fmt::format("STAR_CONDITION_{}", nameOf(star.condition)));
            const auto where = fmt::format("event {}, game {}", event.id, game);
            EXPECT_EQ(played.starConditions.size(), std::size_t{STARS_PER_GAME}) << where;
            // The check for an empty list guards the access to element 0, because the expectation
            // on the size above does not end the test when it fails.
            EXPECT_TRUE(!played.starConditions.empty() && played.starConditions[0].condition == StarConditionEnum::WIN)
                << where << " does not begin with a plain win";
            EXPECT_NE(played.opponentTeamId, info.playerTeamId) << where << ": the winner is told by his id";
        }
        // Only the finals are limited to between 1 and 4 here; the limit of 10 further down is for
        // all games of the event.
        EXPECT_THAT(info.finalsGames.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u))) << event.id;
        for (const std::string& key : keys)
            if (!english.contains(key))
                missing.insert(key);

        // An exception from one event's map becomes a failure of its own, and the loop goes on to
        // the other events.
        try {
            const SagamapVO& map = game.get<SagamapModel>().getSagamap(event);
            // A tree reaches over the two rows above its own in the same column: one at (4,6)
            // hides a node at (4,5) or (4,4), but none at (4,3). The bush is excepted.
            for (const SagamapDeco& deco : map.deco)
                for (const SagamapNode& node : map.nodes)
                    if (deco.tileId != BUSH && deco.position.col == node.position.col &&
                        (deco.position.row == node.position.row + 1 || deco.position.row == node.position.row + 2))
                        missing.insert(fmt::format("{}: a tree at ({},{}) hides a node", event.getSagaMap(),
                                                   deco.position.col, deco.position.row));
        } catch (const std::exception& fault) {
            ADD_FAILURE() << fault.what();
        }
        EXPECT_LE(event.getGameCount(), 10) << "more games than the event's tile shows";
    }
    EXPECT_THAT(missing, IsEmpty());

    // The set holds the whole contents of the files, so a map that was merely copied under a
    // second name counts once and makes the sizes differ.
    std::set<std::string> maps;
    for (const HistoryModeEventVO& event : events)
        maps.insert(readFile(bakedAssetFolder() + "/maps/" + event.getSagaMap() + ".tmx"));
    EXPECT_EQ(maps.size(), events.size()) << "each event has a map of its own";
}

TEST_F(Content, BothRigsPlayEveryAnimationOfTheFiguresAndFindEveryPictureOutsideTheirSlots) {
    // These animations have to stop at their end; every other one that is checked below has to
    // loop.
    const std::set<std::string_view> once{"run_slide", "kick", "idle_block_foot", "idle_block_breast", "idle_catch"};
    // These files are filled with the pictures of the single footballer, so the bare rig need not
    // find a texture for them.
    const std::set<std::string> slots{"body",           "legs",         "foot",        "head_idle",
                                      "head_attention", "head_sad",     "arm_idle",    "arm_attention",
                                      "arm_keeper_a",   "arm_keeper_b", "arm_keeper_c"};
    for (const std::string_view project : {AnimationProjects::FIELD_PLAYER, AnimationProjects::KEEPER}) {
        const SpriterAnimation& rig = AssetsSpriter::getSpriterAnimation(project);
        for (const AniEnum animation : allOf<AniEnum>()) {
            // The trophy is left out because its animation depends on the event; the test of the
            // events looks for each of those in both rigs.
            if (animation == AniEnum::IDLE_TROPHY)
                continue;
            const std::string_view name = nameOf(animation);
            const spriter::Animation* found = rig.project().findAnimation(name);
            // An ASSERT, because the next line dereferences the result. The first absent animation
            // therefore ends the test.
            ASSERT_TRUE(found) << name << " in " << project;
            EXPECT_EQ(found->isLooping, !once.contains(name)) << name << " in " << project;
        }
        // Files are asked for by their index in the project, which is what textureOf takes.
        for (int file = 0; file < static_cast<int>(rig.project().files.size()); ++file)
            if (const std::string& name = rig.project().files[file].name; !slots.contains(name)) {
                EXPECT_TRUE(rig.textureOf(file)) << name << " in " << project;
            }
    }
}

TEST_F(Content, TheBannerThePlateAndTheBoostersPlayOnceWithPicturesOfTheirOwnAtlas) {
    const std::vector<std::pair<std::string_view, std::string_view>> played{
        {AnimationProjects::CUTSCENES, "standard"},          {AnimationProjects::MISSIONS, "mission_get"},
        {AnimationProjects::BOOSTER, "booster_CLASH_POWER"}, {AnimationProjects::BOOSTER, "booster_ACC_SHOT"},
        {AnimationProjects::BOOSTER, "booster_ACC_PASS"},
    };
    for (const auto& [project, name] : played) {
        const SpriterAnimation& animation = AssetsSpriter::getSpriterAnimation(project);
        const spriter::Animation* found = animation.project().findAnimation(name);
        ASSERT_TRUE(found) << name << " in " << project;
        EXPECT_FALSE(found->isLooping) << name;
        // No file is excepted here, unlike in the rigs of the figures: each has to have its
        // picture in the project's own setup.
        for (int file = 0; file < static_cast<int>(animation.project().files.size()); ++file)
            EXPECT_TRUE(animation.textureOf(file)) << animation.project().files[file].name << " in " << project;
    }
}

TEST_F(Content, AllLanguagesHaveTheSameKeysAndPlaceholdersAndTheTextsThatTheMissionsName) {
    const TextFile english = readTexts("en_US");
    // The English file is checked first, since every language below is measured against it.
    EXPECT_THAT(english.faults, IsEmpty());
    // Each mission needs two keys, MISSION_TITLE_ and MISSION_TEXT_, each followed by its name.
    for (const MissionVO& mission : game.get<MissionsModel>().missions)
        for (const std::string_view part : {"TITLE", "TEXT"})
            EXPECT_TRUE(english.texts.contains(fmt::format("MISSION_{}_{}", part, nameOf(mission.id))))
                << nameOf(mission.id);

    for (const std::string& locale : locales()) {
        const TextFile other = readTexts(locale);
        // Starts from the faults of reading, so that one list per language shows these together
        // with the differences from English.
        std::vector<std::string> faults = other.faults;
        for (const auto& [key, text] : english.texts)
            if (!other.texts.contains(key))
                faults.push_back("lacks " + key);
        // The way back: keys that English does not have, and shared keys whose text is empty or
        // has other placeholders. For the English "{0} of {1}", the text "{1}: {0}" passes and
        // "{0}" alone is listed.
        for (const auto& [key, text] : other.texts) {
            const auto found = english.texts.find(key);
            if (found == english.texts.end())
                faults.push_back("has " + key + ", which English lacks");
            else if (text.empty() || placeholdersOf(text) != placeholdersOf(found->second))
                faults.push_back(fmt::format("{} = {}, for {}", key, text, found->second));
        }
        EXPECT_THAT(faults, IsEmpty()) << locale;
    }
}

TEST_F(Content, EverySoundIsThere) {
    // The names are listed by hand, so a new sound is checked only once it is added here.
    // SELECT_PLAYER holds several names and is appended as a whole.
    std::vector<std::string_view> names{SoundNames::GOAL,       SoundNames::KICK,         SoundNames::RUNNING,
                                        SoundNames::CLASH,      SoundNames::WHISTLE,      SoundNames::WHISTLE_END,
                                        SoundNames::AMBIENT,    SoundNames::AMBIENT_OHHH, SoundNames::BUTTON_CLICK,
                                        SoundNames::MUSIC_MENU, SoundNames::MUSIC_WIN,    SoundNames::MUSIC_LOOSE};
    names.insert(names.end(), SoundNames::SELECT_PLAYER.begin(), SoundNames::SELECT_PLAYER.end());
    for (const std::string_view name : names)
        EXPECT_TRUE(Assets::manager().findSoundFile(name)) << name;
}

TEST_F(Content, EveryFontHasEveryLetterOfTheTextsTheNamesAndWhatTheCodeWrites) {
    // The characters that are needed whatever the texts say, such as digits and signs for scores
    // and times. The space between two parts of a name comes from here too, as the names are
    // joined without one below.
    std::u32string letters = codePointsOf("0123456789 %:/+-._*ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    for (const std::string& locale : locales())
        for (const auto& [key, text] : readTexts(locale).texts)
            letters += codePointsOf(text);
    for (const Squad& squad : squads())
        for (const FootballPlayerVO& footballer : squad.players)
            letters += codePointsOf(footballer.firstName + footballer.lastName);
    // Hundreds of texts repeat the same letters; the set leaves one lookup for each letter and
    // font.
    const std::set<char32_t> needed(letters.begin(), letters.end());

    // Every font is held to all the letters, whichever texts it is used for, so a text can change
    // its font without a gap.
    for (const std::string_view name : {FontNames::KOMIKA_WHITE, FontNames::KOMIKA_GOLD, FontNames::KOMIKA_TEXT_WHITE,
                                        FontNames::KOMIKA_TEXT_BLACK}) {
        const BitmapFont& font = Assets::font(name);
        std::vector<std::string> lacking;
        // Letters are reported by code point, so that they can be read even where they cannot be
        // displayed: é appears as U+00E9.
        for (const char32_t letter : needed)
            if (!font.findGlyph(letter))
                lacking.push_back(fmt::format("U+{:04X}", static_cast<std::uint32_t>(letter)));
        EXPECT_THAT(lacking, IsEmpty()) << name;
    }
}

} // namespace
} // namespace tormalo
