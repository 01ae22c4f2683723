/*
 * Builds saga map nodes for one history event and checks which images they show, and in which
 * order, as the event goes from just opened to won. The fixture has SagaMapEntityCreator make a
 * node for a game id, then reduces its Image children to texture and height. The expected pictures
 * come from the same event, a copy owned by the fixture, so a win recorded there shows in the next
 * node built.
 */
#include "game/engineSagaMap/SagaMapBoard.h"

#include "base/assets/Assets.h"
#include "framework/display/Images.h"
#include "game/assets/TormaloAssets.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::ElementsAre;

/// A picture of a node, and how far below the node's cell it stands.
struct Picture {
    const Texture* texture;
    double y;

    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << "a picture at " << picture.y;
}

// Equality compares texture addresses, so a match needs the node to use the very object that
// Assets::texture returns for this name.
Picture named(std::string_view texture, double y) {
    return {&Assets::texture(texture), y};
}

struct SagaMapNodes : GameTest {
    HistoryModeEventVO event = game.get<HistoryModeModel>().events.front();
    // Initialised from event, so it must stay declared after it.
    const int last = event.getLastGameId();

    std::vector<Picture> picturesOf(int gameId) {
        const auto node = game.get<SagaMapEntityCreator>().createSagaMapNode({}, gameId, {}, event);
        std::vector<Picture> pictures;
        // Children of other types are skipped, and the rest keep their child order, which
        // ElementsAre checks.
        for (const auto& child : node->get<SagaMapNodeView>().children())
            if (const auto* image = dynamic_cast<const Image*>(child.get()))
                pictures.push_back({&image->texture(), image->y});
        return pictures;
    }

    Picture opponentOf(int gameId) {
        const int opponent = event.info.getGameById(gameId).opponentTeamId;
        return {&TormaloAssets::getLogoTexture(game.get<FootballTeamModel>().createTeamById(opponent).logo), 43};
    }

    Picture starsOf(int gameId, double y) {
        return named(fmt::format("sagamap_tile_star_{}", event.getGameProgress(gameId).getStars()), y);
    }
};

TEST_F(SagaMapNodes, TheLastNodeHoldsTheCupUntilItIsTheNextToPlayAndThenItsStarsRise) {
    const Picture clean = named("sagamap_tile_button_clean", -131);
    const Picture won = named("sagamap_tile_button", -131);
    // The texture follows the event type in lower case: a type "WM" would give "trophy_wm".
    const Picture cup = named("trophy_" + lowerCased(event.info.eventType), 25);

    event.open();
    EXPECT_THAT(picturesOf(0), ElementsAre(clean, opponentOf(0)));
    EXPECT_THAT(picturesOf(last), ElementsAre(clean, cup, opponentOf(last)));

    // Winning every game but the last makes the last one next to play, which is the state in which
    // its cup has to disappear.
    for (int gameId = 0; gameId < last; ++gameId)
        event.recordWin(gameId, {9, 0});
    ASSERT_EQ(event.getNextGameId(), last);
    EXPECT_THAT(picturesOf(0), ElementsAre(won, starsOf(0, -131), opponentOf(0)));
    EXPECT_THAT(picturesOf(last), ElementsAre(clean, opponentOf(last)));

    event.recordWin(last, {9, 0});
    ASSERT_TRUE(event.isWon());
    // The last node keeps its clean button even when won, and its stars stand at -231, a hundred
    // above those of the other nodes.
    EXPECT_THAT(picturesOf(last), ElementsAre(clean, starsOf(last, -231), opponentOf(last)));
}

} // namespace
} // namespace tormalo
