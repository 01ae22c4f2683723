/*
 * Checks the match board on the screen and in the engine: cells and taps, the order and
 * transparency of the figures, goals and stands, clearing, the clash cloud, and how much of a
 * waiting match is drawn again. The tests of BoardOnScreen run once for each of nine screen sizes
 * and measure in screen coordinates. Those of GameTest drive the fixture's game with signals, taps
 * and steps of time. Where a test moves a figure by writing its position, it steps the game before
 * it looks at the views. The last two tests need no game at all.
 */
#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "base/engine/Camera.h"
#include "base/engine/GameContainer.h"
#include "base/engine/HexCubeHelper.h"
#include "base/engine/TouchSystems.h"
#include "base/layer/LayerModel.h"
#include "framework/display/TextField.h"
#include "framework/spriter/SpriterAnimation.h"
#include "framework/spriter/SpriterProject.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/BoardComponents.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/PlayerView.h"
#include "game/engine/TileViews.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/formation/FormationModel.h"
#include "game/gameplay/game/MoveSignals.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/message/MessageSignals.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "platform/desktop/FrameDamage.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"
#include "support/ScreenCover.h"

namespace tormalo {
namespace {

using Cells = std::vector<OffsetCoord>;

// The base class works out which cell was hit; this override only notes the cells in the order of
// the taps.
struct TapRecorder : TileTapSystem {
    Cells taps;

    TapRecorder(Engine& engine, GameContainer& container) : TileTapSystem(engine, container) {}
    void tapOnTile(const TapableTileMapNode& /*tilemap*/, OffsetCoord cell) override { taps.push_back(cell); }
};

// The cells row by row, each from the left. Even rows have ten cells and odd ones nine, so four
// rows of 10 and three of 9 make 67.
Cells pitchCells() {
    Cells cells;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < (row % 2 == 0 ? 10 : 9); ++col)
            cells.push_back({col, row});
    return cells;
}

// The parameter is the size of the screen in pixels. Each test gets a game of its own with the
// board already on it.
class BoardOnScreen : public testing::TestWithParam<glm::ivec2> {
protected:
    BoardOnScreen() {
        game.skipSplash();
        showBoard(game, 1, 2);
    }

    // Has to stay above engine, which is initialised from it; members are initialised in the order
    // in which they are declared.
    TestGame game{{.screenSize = GetParam()}};
    Engine& engine = game.get<Engine>();

    Point middleOf(OffsetCoord cell) { return cellOnScreen(game, cell); }
};

TEST_P(BoardOnScreen, ATapInTheMiddleOfACellFindsThatCell) {
    // addSystem hands back the system that it added, so this reference sees the taps as they come
    // in.
    const Cells& taps = engine.addSystem<TapRecorder>(SystemPriorities::INPUT).taps;
    const Cells cells = pitchCells();
    ASSERT_EQ(cells.size(), 67U);
    for (const OffsetCoord cell : cells) {
        const Point middle = middleOf(cell);
        // Without this check a cell outside the screen would show only as a tap missing from the
        // list at the end. The extra parentheses keep the commas inside the braces from splitting
        // the macro's argument.
        ASSERT_TRUE((Rect{0, 0, double(GetParam().x), double(GetParam().y)}.contains(middle))) << "off the screen";
        game.tap(middle);
    }
    // Comparing the whole lists catches a tap that was lost, came twice or found a neighbour, and
    // not just a wrong count.
    EXPECT_EQ(taps, cells);
}

TEST_P(BoardOnScreen, FiguresStandOnTheirCellsFromTheBackForwards) {
    const PlayerList players = game.get<PlayerEntityModel>().getAllPlayers();
    ASSERT_EQ(players.size(), 10U);
    const Entity& map = *engine.getEntityByName(EntityNameConstants::MAP);
    const DisplayObject& pitch = *map.get<DisplayComponent>().displayObject;
    // The point (41, 58) in the figure's own coordinates is taken as the spot where it stands;
    // localToGlobal carries it to the screen through all transforms above it.
    const auto feet = [](const PlayerNode& player) { return player.view.localToGlobal({41, 58}); };
    for (const PlayerNode* player : players) {
        const OffsetCoord cell = player->hexTransformation.fromCubePos(player->cell());
        // Goes the opposite way from the drawing: from the screen into the pitch's coordinates and
        // on to a grid cell, which has to be the one that the engine holds for the figure.
        EXPECT_EQ(map.get<IWorldTransformation>().pixelToGrid(pitch.globalToLocal(feet(*player))), cell);
    }

    // Children are drawn in their order, later ones over earlier ones. The feet may therefore
    // never move up the screen from one child to the next; equal heights are allowed.
    const Sprite& layer = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_PLAYER);
    std::vector<double> depths;
    for (const auto& figure : layer.children())
        depths.push_back(figure->localToGlobal({41, 58}).y);
    EXPECT_EQ(depths.size(), 10U);
    EXPECT_TRUE(std::ranges::is_sorted(depths));
}

TEST_P(BoardOnScreen, BothNetsWithTheStandsBehindThemAndThePitchClearOfTheBarsAreOnTheScreen) {
    const Point screen = GetParam();
    const Sprite& goals = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_GOALS);
    ASSERT_EQ(goals.children().size(), 2U);
    for (const auto& goal : goals.children()) {
        // The corners are carried to the screen one by one, and a mirrored goal swaps their sides.
        // That is why the lines below take the smaller and the larger coordinate and do not assume
        // which is which.
        const Rect net = goal->localBounds();
        const Point one = goal->localToGlobal(net.topLeft());
        const Point other = goal->localToGlobal(net.topLeft() + net.size());
        // The distance from the net's outer edge to the nearer side of the screen. On a screen 960
        // wide, a net from 40 to 100 has 40 behind it, and so has one from 860 to 920, as 960 -
        // 920 = 40.
        const double back = one.x < screen.x / 2 ? std::min(one.x, other.x) : screen.x - std::max(one.x, other.x);
        EXPECT_GE(back, 15) << "stands behind the net";
        EXPECT_GE(std::min(one.y, other.y), 0);
        EXPECT_LE(std::max(one.y, other.y), screen.y);
    }

    // The top bar and the upside-down bottom bar are one picture high; the pitch's end rows lie between them.
    const double bar = Assets::texture("hud_element_a").height * App::scaleFactor();
    // The hex size is used as the reach from a cell's middle to its top or bottom, and the
    // camera's zoom turns it into screen pixels.
    const double halfCell =
        TileMapConstants::MATCH_HEX_SIZE_Y * game.get<Engine>().nodes<CameraNode>().first()->camera.zoom();
    // One cell for each end row is enough, since the cells of a row lie at the same height.
    EXPECT_GE(middleOf({0, 0}).y - halfCell, bar);
    EXPECT_LE(middleOf({0, 6}).y + halfCell, screen.y - bar);
}

TEST_P(BoardOnScreen, TheStandsFillTheScreenAroundTheStadium) {
    const Sprite& background = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_BACKGROUND);
    // Only the first child is examined below, so there must not be a second one.
    ASSERT_EQ(background.children().size(), 1U);
    // The cast to a reference throws if the child is not a Sprite, which fails the test as well.
    // An empty result means that no uncovered point was found.
    EXPECT_EQ(uncoveredPoint(dynamic_cast<const Sprite&>(*background.children().front()), GetParam()), std::nullopt);
}

// The sizes run from the very wide 3840x1080 over a square to the upright 640x960. The last
// argument names the tests, as in "960x640", because such a name may contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, BoardOnScreen,
                         testing::Values(glm::ivec2{960, 640}, glm::ivec2{1920, 1080}, glm::ivec2{1024, 768},
                                         glm::ivec2{1280, 1024}, glm::ivec2{800, 800}, glm::ivec2{2560, 1080},
                                         glm::ivec2{3840, 1080}, glm::ivec2{720, 1280}, glm::ivec2{640, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(GameTest, TheBoardHoldsThePitchTheBallAndBothTeamsInTheirOrder) {
    showBoard(game, 1, 2);
    Engine& engine = game.get<Engine>();

    // The scan goes one row and one column beyond the pitch on every side, so cells that were set
    // outside it would raise the count above 67.
    const auto& grid = engine.getEntityByName(EntityNameConstants::MAP)->get<IIntGridComponent>();
    int pitchCells = 0;
    for (int row = -1; row < 8; ++row)
        for (int col = -1; col < 11; ++col)
            pitchCells += grid.getInt(col, row) == 1;
    EXPECT_EQ(pitchCells, 67);
    // Odd rows end at column 8, so column 9 is a gap there although the even rows use it.
    for (const int row : {1, 3, 5})
        EXPECT_EQ(grid.getInt(9, row), IIntGridComponent::NO_CELL);

    const Entity& ball = *engine.getEntityByName(EntityNameConstants::BALL);
    // Cell (4, 3) is the middle of the pitch: the fourth of seven rows, and the fifth of the nine
    // cells in it. The ball has to hold it both as its present place and as its initial one.
    EXPECT_EQ(ball.get<WorldPositionComponent>(), HexOddRHelper::toCubePos({4, 3}));
    EXPECT_EQ(ball.get<InitialPositionComponent>(), HexOddRHelper::toCubePos({4, 3}));

    const MatchVO& match = game.get<MatchModel>().currentMatchVO;
    const PlayerList players = game.get<PlayerEntityModel>().getAllPlayers();
    ASSERT_EQ(players.size(), 10U);
    // The first five are the home team and the next five the guests; i % 5 is the place within the
    // team, so i = 7 is the guest at index 2.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerNode& player = *players[i];
        const FootballTeamVO& team = i < 5 ? match.homeTeam : match.guestTeam;
        // Counted from the first figure's id, as the test does not assume with which number the
        // ids begin.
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
    // Both have index 1 in their own team, the left one being made first. Left alone, the order of
    // making would put him behind.
    const PlayerNode& left = *players[1];
    const PlayerNode& right = *players[6];
    ASSERT_EQ(left.team.side, SideEnum::LEFT);
    // Writes the position straight into the component, without a move; the step after it lets the
    // engine bring the figures into their new order.
    right.worldPosition.fromVector3D(left.cell());
    game.step(0.1);

    const Sprite& layer = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_PLAYER);
    // The index of a figure's view among the layer's children, where the higher index is drawn
    // later and so lies in front. The children are shared pointers, so the search compares the
    // addresses that they hold.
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
    // A call left waiting on the clock, which must not fire once the board that it was meant for
    // is gone.
    clock.delayCall(0.1, [&] { isLeftOverCalled = true; });
    clock.paused = true; // as a board left from the pause menu
    // A text on the board that is still rising, which belongs to no entity.
    game.get<ShowGameMessageSignal>().dispatch({"MISS", {300, 200}});

    game.get<ClearEngineSignal>().dispatch();
    Engine& engine = game.get<Engine>();
    EXPECT_EQ(engine.entityCount(), 0U);
    EXPECT_EQ(engine.getEntityByName(EntityNameConstants::MAP), nullptr);
    // The layers are checked apart from the entities, because a display object can stay on a layer
    // after its entity has been removed.
    for (const std::string_view layer : EngineLayer::LIST)
        EXPECT_THAT(game.get<GameContainer>().getLayer(layer)->children(), testing::IsEmpty()) << layer;
    EXPECT_THAT(game.get<LayerModel>().getLayer(LayerConstants::GAME).children(), testing::IsEmpty());

    // If the pause outlived the board, nothing on the next one would move.
    EXPECT_FALSE(clock.paused);
    bool isNewCalled = false;
    clock.delayCall(0.1, [&] { isNewCalled = true; });
    // The step is longer than both delays of 0.1, so a leftover call that had survived would have
    // fired by now. The new call proves that the clock still runs.
    game.step(0.2);
    EXPECT_FALSE(isLeftOverCalled);
    EXPECT_TRUE(isNewCalled);
}

TEST_F(GameTest, EveryTeamCanBeDressedForHomeAndAway) {
    const auto& teams = game.get<FootballTeamModel>();
    const auto& players = game.get<FootballPlayerModel>();
    // The team is taken by value, since its origin is rewritten below and the model's own record
    // must stay as it is.
    for (FootballTeamVO team : teams.getTeamsVOList(teams.singlePlayerTeams())) {
        for (const OriginEnum origin : {OriginEnum::HOME, OriginEnum::GUEST}) {
            team.origin = origin;
            for (const int id : team.playersIDs) {
                const FootballPlayerVO& player = players.getPlayerByDefinitionId(id);
                // Only an exception counts as a failure here; the figure that is made is not
                // looked at. Keepers and field players have creators of their own, so the role has
                // to pick the right one.
                EXPECT_NO_THROW(player.role == RoleEnum::KEEPER
                                    ? GameEntityCreator::createKeeperFieldPlayerAnimation(team, player)
                                    : GameEntityCreator::createFieldPlayerAnimation(team, player))
                    << team.teamName;
            }
        }
    }
}

TEST_F(GameTest, TheClashCloudShowsTheAttackerInHisOwnHeadAndBoots) {
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    // The holder comes from the side that is not on turn and the attacker from the one that is, so
    // that the attack is a move of the active team.
    PlayerNode& holder = *players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER).front();
    PlayerNode& attacker = *players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).front();
    giveBall(game, holder);
    const std::vector<CubePos> reach = game.get<MoveRulesModel>().getPossibleMovesComponent(attacker).fields;
    // Looks for a cell that the attacker can reach and nobody stands on; the holder is put there,
    // which makes the attack one that the rules allow.
    const auto onto = std::ranges::find_if(reach, [&](CubePos cell) { return !players.getPlayerNodeByPosition(cell); });
    ASSERT_NE(onto, reach.end());
    holder.worldPosition.fromVector3D(*onto);
    game.step(0.1);

    bool isClashing = false;
    const Subscription watching = game.get<PlayerActionSignal>().connect([&](const PlayerActionVO& report) {
        // Once set it stays set, because further reports may follow before stepUntil looks at it.
        isClashing = isClashing || report.action == PlayerActionEnum::ATTACK_MOVE_FINISHED;
    });
    game.get<AttackMovePlayerSignal>().dispatch({.defenderPlayerNode = holder, .attackerPlayerNode = attacker});
    // Waits until the attacker has arrived, for 10 at most, and then gives the views one more step
    // to show the cloud.
    ASSERT_TRUE(game.stepUntil([&] { return isClashing; }, 10));
    game.step(0.1);

    // The rig's stand-in rival is two files of its project; in the cloud they are the attacker's.
    const FootballPlayerVO& rival =
        game.get<FootballPlayerModel>().getPlayerByDefinitionId(attacker.player.definitionId);
    // The jersey depends on whether the attacker's team plays as home side or as guest in this
    // match, so it is read from the match and not from the team model.
    const FootballTeamVO& rivalTeam = game.get<MatchModel>().currentMatchVO.getTeamById(attacker.team.id);
    const std::string& rivalJersey =
        rivalTeam.origin == OriginEnum::HOME ? rivalTeam.jerseyHome : rivalTeam.jerseyGuest;
    // Finds the file by its name in the rig's project and returns the texture that the holder's
    // skin shows for its index, or null if there is no such file. The skin is asked for anew on
    // each call, so the same lambda also sees the one that he wears after the clash.
    const auto shownFor = [&](std::string_view file) -> const Texture* {
        const SpriterAnimation& skin = holder.view.skin();
        const auto& files = skin.project().files;
        const auto found = std::ranges::find(files, file, &spriter::File::name);
        return found == files.end() ? nullptr : skin.textureOf(int(found - files.begin()));
    };
    EXPECT_EQ(holder.view.animationName(), "clash");
    // Textures are compared by address: the skin has to use the very picture of the atlas and not
    // merely one that looks like it.
    EXPECT_EQ(shownFor("figure_rival_head"), &Assets::texture(fmt::format("head_{}_attention", rival.head)));
    EXPECT_EQ(shownFor("figure_rival_foot"), &Assets::texture(fmt::format("foot_{}", rivalJersey)));

    ASSERT_TRUE(game.stepUntil([&] { return !game.get<MatchModel>().isActionRunning; }, 10));
    EXPECT_NE(shownFor("figure_rival_head"), &Assets::texture(fmt::format("head_{}_attention", rival.head)))
        << "after the clash he is in his own skin again";
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

TEST_F(GameTest, NoFigureOnABusyBoardHidesTheBallItsHolderOrAGoalChance) {
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode& holder = *players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).front();
    // The position chosen next is near the right goal and makes sense only for a team that attacks
    // from the left.
    ASSERT_EQ(holder.team.side, SideEnum::LEFT);
    // Two cells before the goal he attacks, with the other field players all around him.
    holder.worldPosition.fromVector3D(HexOddRHelper::toCubePos({6, 3}));
    giveBall(game, holder);
    // Directions 0 to 5 are the six neighbours of a cell. Seven other field players are on the
    // board, so six surround the holder and the last keeps his place.
    int direction = 0;
    for (PlayerNode* other : players.getAllPlayers())
        if (other != &holder && !other->isKeeper() && direction < 6)
            other->worldPosition.fromVector3D(HexCubeHelper::getNeighbor(holder.cell(), direction++));
    game.step(0.1);

    const Sprite& layer = *game.get<GameContainer>().getLayer(EngineLayer::LAYER_PLAYER);
    const auto place = [&](const PlayerNode& figure) {
        return std::ranges::find(layer.children(), &figure.view, &std::shared_ptr<DisplayObject>::get) -
               layer.children().begin();
    };
    // Tells whether two boxes overlap. The comparisons are strict, so boxes that only touch do
    // not: one from 0 to 10 and one that begins at 10 are apart.
    const auto meets = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // His feet, the ball before them and his icon take the lower part of his figure.
    const Rect figure = holder.view.bounds();
    // The lower 40 percent of his box: at y 100 with a height of 50, it runs from 130 to 150.
    const Rect feet{figure.x, figure.y + figure.height * 0.6, figure.width, figure.height * 0.4};
    int inFront = 0;
    for (PlayerNode* other : players.getAllPlayers()) {
        if (other == &holder)
            continue;
        // A figure covers him only if it is drawn later and also overlaps his feet. One behind him
        // must stay opaque, while one in front that overlaps nothing is not judged.
        const bool covers = place(*other) > place(holder) && meets(other->view.bounds(), feet);
        inFront += covers;
        if (covers) {
            EXPECT_LE(other->view.figureAlpha(), 0.5) << "player " << other->player.id << " in front of the ball";
        } else if (place(*other) < place(holder)) {
            EXPECT_EQ(other->view.figureAlpha(), 1) << "player " << other->player.id << " behind the holder";
        }
    }
    // Makes sure that the loop had something to judge; with nobody in front, the limits on
    // transparency would pass without testing anything.
    EXPECT_GE(inFront, 2);

    // Selected, he is offered the goal; the keeper stands on its middle cell.
    game.tap(cellOnScreen(game, HexOddRHelper::fromCubePos(holder.cell())));
    game.step(0.5);
    int chances = 0;
    for (const GoalTargetTileViewNode& tile : game.get<Engine>().nodes<GoalTargetTileViewNode>()) {
        ++chances;
        // The chance is written in a text among the tile's children; the first child that is a
        // TextField is taken for it.
        const auto written = std::ranges::find_if(tile.view.children(), [](const auto& child) {
            return dynamic_cast<const TextField*>(child.get()) != nullptr;
        });
        ASSERT_NE(written, tile.view.children().end());
        // The text's bounds are relative to the tile, so the tile's transform is applied before
        // they are compared with those of the figures.
        const Rect label = tile.view.transform()((*written)->bounds());
        for (const PlayerNode* other : players.getAllPlayers()) {
            if (other != &holder && meets(other->view.bounds(), label)) {
                EXPECT_LE(other->view.figureAlpha(), 0.5) << "player " << other->player.id << " over a chance";
            }
        }
    }
    // Without a single tile the checks above would never have run.
    EXPECT_GT(chances, 0);
    // The goal on offer belongs to the other team, so it is the opponents' keeper who has to be
    // faded.
    const PlayerNode& keeper =
        players.getKeeperByTeam(game.get<MatchModel>().currentMatchVO.getOppositeTeamById(holder.team.id).id);
    EXPECT_LE(keeper.view.figureAlpha(), 0.5);

    game.get<ClearAllIndicatorsSignal>().dispatch();
    game.step(0.1);
    EXPECT_EQ(keeper.view.figureAlpha(), 1) << "with the chances gone he is seen whole again";
}

TEST_F(GameTest, AMatchWaitingForAMoveIsDrawnAgainOnlyOnTheIdleBeatAndInASmallPart) {
    constexpr glm::ivec2 SCREEN{1920, 1080};
    game.resize(SCREEN);
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    // Gives what the start of the turn sets in motion time to end, so that only the idle board is
    // measured.
    game.step(1);
    FrameDamage damage;
    // This first comparison only sets the picture to start from; its changes are not counted.
    damage.compare(game.game().draw(), {1, 1}, SCREEN);
    constexpr int FRAMES = 240;
    int drawn = 0;
    std::int64_t redrawn = 0;
    // Each frame is compared with the one before it. drawn counts the frames with a change, and
    // redrawn adds up the pixels of their boxes.
    for (int frame = 0; frame < FRAMES; ++frame) {
        game.step(GameHarness::FRAME_SECONDS);
        damage.compare(game.game().draw(), {1, 1}, SCREEN);
        drawn += damage.changed().empty() ? 0 : 1;
        for (const PixelBox& box : damage.changed())
            redrawn += box.area();
    }
    // The figures breathe and the corner flags wave on every eighth frame.
    EXPECT_LE(drawn, FRAMES / 8 + 1);
    // The share of all pixels of all frames: 240 * 1920 * 1080 is 497,664,000, so fewer than
    // 9,953,280 may be drawn again. The product is computed as an int, which holds it at this size
    // but would overflow from 1036 frames on.
    EXPECT_LT(static_cast<double>(redrawn) / (FRAMES * SCREEN.x * SCREEN.y), 0.02);
}

TEST(NearestCell, IsTheFirstOfTheNearestUnlessOneNearEnoughComesBefore) {
    const CubePos target{};
    // Multiplying the neighbour by the steps gives a cell that many steps away only because the
    // target is the origin; for another target the offset would have to be scaled alone.
    const auto away = [&](int steps, int direction) { return HexCubeHelper::getNeighbor(target, direction) * steps; };
    struct Case {
        std::vector<CubePos> cells;
        int nearEnough;
        std::optional<CubePos> nearest;
    };
    // In the first case the cells are 3, 1 and 0 steps away. With 1 as near enough, the second is
    // taken although the target itself follows; with 0 the search goes on to the target. Of two
    // cells that are both 2 away the first wins, and an empty list gives no cell.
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
    // Each part is left out once, so a space at the end or at the beginning would show as a
    // difference.
    for (const auto& [first, last, shown] : {
             Case{"Kwabena", "Ofosuhene", "Kwabena Ofosuhene"},
             Case{"Caju", "", "Caju"},
             Case{"", "Hallerbach", "Hallerbach"},
         })
        EXPECT_EQ((PlayerIdentityComponent{first, last}.nameString()), shown);
}

} // namespace
} // namespace tormalo
