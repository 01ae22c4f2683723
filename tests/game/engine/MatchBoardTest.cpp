#include "base/application/AppJugglerCollection.h"
#include "base/engine/GameContainer.h"
#include "base/engine/HexCubeHelper.h"
#include "base/engine/TouchSystems.h"
#include "base/layer/LayerModel.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/BoardComponents.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/PlayerView.h"
#include "game/gameplay/formation/FormationModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/message/MessageSignals.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using Cells = std::vector<OffsetCoord>;

struct TapRecorder : TileTapSystem {
    Cells taps;

    TapRecorder(Engine& engine, GameContainer& container) : TileTapSystem(engine, container) {}
    void tapOnTile(const TapableTileMapNode& /*tilemap*/, OffsetCoord cell) override { taps.push_back(cell); }
};

Cells pitchCells() {
    Cells cells;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < (row % 2 == 0 ? 10 : 9); ++col)
            cells.push_back({col, row});
    return cells;
}

class BoardOnScreen : public testing::TestWithParam<glm::ivec2> {
protected:
    BoardOnScreen() {
        game.skipSplash();
        showBoard(game, 1, 2);
    }

    TestGame game{{.screenSize = GetParam()}};
    Engine& engine = game.get<Engine>();

    Point middleOf(OffsetCoord cell) { return cellOnScreen(game, cell); }
};

TEST_P(BoardOnScreen, ATapInTheMiddleOfACellFindsThatCell) {
    const Cells& taps = engine.addSystem<TapRecorder>(SystemPriorities::INPUT).taps;
    const Cells cells = pitchCells();
    ASSERT_EQ(cells.size(), 67U);
    for (const OffsetCoord cell : cells) {
        const Point middle = middleOf(cell);
        ASSERT_TRUE((Rect{0, 0, double(GetParam().x), double(GetParam().y)}.contains(middle))) << "off the screen";
        game.tap(middle);
    }
    EXPECT_EQ(taps, cells);
}

TEST_P(BoardOnScreen, FiguresStandOnTheirCellsFromTheBackForwards) {
    const PlayerList players = game.get<PlayerEntityModel>().getAllPlayers();
    ASSERT_EQ(players.size(), 10U);
    const Entity& map = *engine.getEntityByName(EntityNameConstants::MAP);
    const DisplayObject& pitch = *map.get<DisplayComponent>().displayObject;
    const auto feet = [](const PlayerNode& player) { return player.view.localToGlobal({41, 58}); };
    for (const PlayerNode* player : players) {
        const OffsetCoord cell = player->hexTransformation.fromCubePos(player->cell());
        EXPECT_EQ(map.get<IWorldTransformation>().pixelToGrid(pitch.globalToLocal(feet(*player))), cell);
    }

    const Sprite& layer = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_PLAYER);
    std::vector<double> depths;
    for (const auto& figure : layer.children())
        depths.push_back(figure->localToGlobal({41, 58}).y);
    EXPECT_EQ(depths.size(), 10U);
    EXPECT_TRUE(std::ranges::is_sorted(depths));
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardOnScreen,
                         testing::Values(glm::ivec2{960, 640}, glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(GameTest, TheBoardHoldsThePitchTheBallAndBothTeamsInTheirOrder) {
    showBoard(game, 1, 2);
    Engine& engine = game.get<Engine>();

    const auto& grid = engine.getEntityByName(EntityNameConstants::MAP)->get<IIntGridComponent>();
    int pitchCells = 0;
    for (int row = -1; row < 8; ++row)
        for (int col = -1; col < 11; ++col)
            pitchCells += grid.getInt(col, row) == 1;
    EXPECT_EQ(pitchCells, 67);
    for (const int row : {1, 3, 5})
        EXPECT_EQ(grid.getInt(9, row), IIntGridComponent::NO_CELL);

    const Entity& ball = *engine.getEntityByName(EntityNameConstants::BALL);
    EXPECT_EQ(ball.get<WorldPositionComponent>(), HexOddRHelper::toCubePos({4, 3}));
    EXPECT_EQ(ball.get<InitialPositionComponent>(), HexOddRHelper::toCubePos({4, 3}));

    const MatchVO& match = game.get<MatchModel>().currentMatchVO;
    const PlayerList players = game.get<PlayerEntityModel>().getAllPlayers();
    ASSERT_EQ(players.size(), 10U);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerNode& player = *players[i];
        const FootballTeamVO& team = i < 5 ? match.homeTeam : match.guestTeam;
        EXPECT_EQ(player.player.id, players[0]->player.id + int(i)) << "ids in the order of making";
        EXPECT_EQ(player.team.id, team.id);
        EXPECT_EQ(player.player.definitionId, team.playersIDs[i % 5]);
        EXPECT_EQ(player.sortable.priority, i < 5 ? 1 : 2);
        EXPECT_EQ(player.view.dir(), i < 5 ? 1 : -1);
        EXPECT_EQ(player.entity.has<PlayerUI>(), !player.isKeeper());
        EXPECT_EQ(player.cell(), HexOddRHelper::toCubePos(team.formation->getInitialPosition(int(i % 5), team.side)));
    }
}

TEST_F(GameTest, OfTwoFiguresOnOneCellTheLeftSidesStandsInFront) {
    showBoard(game, 1, 2);
    const PlayerList players = game.get<PlayerEntityModel>().getAllPlayers();
    const PlayerNode& left = *players[1];
    const PlayerNode& right = *players[6];
    ASSERT_EQ(left.team.side, SideEnum::LEFT);
    right.worldPosition.fromVector3D(left.cell());
    game.step(0.1);

    const Sprite& layer = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_PLAYER);
    const auto place = [&](const PlayerNode& figure) {
        return std::ranges::find(layer.children(), &figure.view, &std::shared_ptr<DisplayObject>::get) -
               layer.children().begin();
    };
    EXPECT_GT(place(left), place(right)) << "made first, and still drawn last";
}

TEST_F(GameTest, ClearingTheBoardTakesItAllOffAndLeavesARunningEmptyEngineClock) {
    showBoard(game, 1, 2);
    Juggler& clock = juggler(JugglerType::ENGINE);
    bool isLeftOverCalled = false;
    clock.delayCall(0.1, [&] { isLeftOverCalled = true; });
    clock.paused = true; // as a board left from the pause menu
    // A text on the board that is still rising, which belongs to no entity.
    game.get<ShowGameMessageSignal>().dispatch({"MISS", {300, 200}});

    game.get<ClearEngineSignal>().dispatch();
    Engine& engine = game.get<Engine>();
    EXPECT_EQ(engine.entityCount(), 0U);
    EXPECT_EQ(engine.getEntityByName(EntityNameConstants::MAP), nullptr);
    for (const std::string_view layer : EngineLayer::LIST)
        EXPECT_THAT(game.get<GameContainer>().getLayer(layer)->children(), testing::IsEmpty()) << layer;
    EXPECT_THAT(game.get<LayerModel>().getLayer(LayerConstants::GAME).children(), testing::IsEmpty());

    EXPECT_FALSE(clock.paused);
    bool isNewCalled = false;
    clock.delayCall(0.1, [&] { isNewCalled = true; });
    game.step(0.2);
    EXPECT_FALSE(isLeftOverCalled);
    EXPECT_TRUE(isNewCalled);
}

TEST_F(GameTest, EveryTeamCanBeDressedForHomeAndAway) {
    const auto& teams = game.get<FootballTeamModel>();
    const auto& players = game.get<FootballPlayerModel>();
    for (FootballTeamVO team : teams.getTeamsVOList(teams.singlePlayerTeams())) {
        for (const OriginEnum origin : {OriginEnum::HOME, OriginEnum::GUEST}) {
            team.origin = origin;
            for (const int id : team.playersIDs) {
                const FootballPlayerVO& player = players.getPlayerByDefinitionId(id);
                EXPECT_NO_THROW(player.role == RoleEnum::KEEPER
                                    ? GameEntityCreator::createKeeperFieldPlayerAnimation(team, player)
                                    : GameEntityCreator::createFieldPlayerAnimation(team, player))
                    << team.teamName;
            }
        }
    }
}

TEST(NearestCell, IsTheFirstOfTheNearestUnlessOneNearEnoughComesBefore) {
    const CubePos target{};
    const auto away = [&](int steps, int direction) { return HexCubeHelper::getNeighbor(target, direction) * steps; };
    struct Case {
        std::vector<CubePos> cells;
        int nearEnough;
        std::optional<CubePos> nearest;
    };
    for (const auto& [cells, nearEnough, nearest] : {
             Case{{away(3, 0), away(1, 1), target}, 1, away(1, 1)},
             Case{{away(3, 0), away(1, 1), target}, 0, target},
             Case{{away(2, 0), away(2, 3)}, 1, away(2, 0)},
             Case{{}, 1, std::nullopt},
         })
        EXPECT_EQ(nearestCell(cells, target, nearEnough), nearest);
}

TEST(PlayerIdentity, ANameHasASpaceOnlyBetweenTwoParts) {
    struct Case {
        std::string first, last, shown;
    };
    for (const auto& [first, last, shown] : {
             Case{"Kwabena", "Ofosuhene", "Kwabena Ofosuhene"},
             Case{"Caju", "", "Caju"},
             Case{"", "Hallerbach", "Hallerbach"},
         })
        EXPECT_EQ((PlayerIdentityComponent{first, last}.nameString()), shown);
}

} // namespace
} // namespace tormalo
