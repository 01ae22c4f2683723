#pragma once
/// The hub of the game: one tile for each way to play.

#include "game/gui/screennavigator/BasicTileMenuScreen.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

namespace TileHistoryModeConstants {
inline constexpr std::string_view BUTTON_PLAY = "BUTTON_PLAY";
} // namespace TileHistoryModeConstants

namespace TileHotseatModeConstants {
inline constexpr std::string_view BUTTON_MATCH = "BUTTON_MATCH";
inline constexpr std::string_view BUTTON_PENALTY = "BUTTON_PENALTY";
} // namespace TileHotseatModeConstants

namespace TileTrainingModeConstants {
inline constexpr std::string_view BUTTON_TOURNAMENT = "BUTTON_TOURNAMENT";
inline constexpr std::string_view BUTTON_MATCH = "BUTTON_MATCH";
inline constexpr std::string_view BUTTON_PENALTY = "BUTTON_PENALTY";
} // namespace TileTrainingModeConstants

/// A child on a mode card, in three pictures as large as the card's header: he breathes, his head following his body a
/// moment later, and blinks now and then, each child at a phase of his own. Runs on the menus' clock.
class CardKidView : public Sprite, public Animatable {
public:
    /// `picture` names the three: its "_body", "_head" and "_blink".
    explicit CardKidView(std::string_view picture);

    void advanceTime(double seconds) override;

private:
    Image& body_;
    Image& head_;
    Image& blink_;
    double phase_;
    double nextBlink_;
    int blinks_ = 0;
};

/// Opens on the tile that was last centred in this run.
class HomeScreenView : public BasicTileMenuScreen {
public:
    HomeScreenView();

protected:
    void pageIndicatorChanged(int position) override;
};

class TileHistoryModeView : public BasicTileMenuItemView {
public:
    TileHistoryModeView();
};

struct TileHistoryModeMediator {
    TileHistoryModeView& view;
    ShowMenuScreenSignal& showMenuScreen;
    Subscriptions subscriptions{};

    void initialize();
};

/// A tile with a title and a tagline, and a stack of buttons at its foot.
class TileMatchModeView : public BasicTileMenuItemView {
protected:
    struct Choice {
        std::string_view button;
        std::string_view key;
    };

    void addTitle(std::string_view titleKey, std::string_view taglineKey, double centerX = 0);
    void addChoices(std::initializer_list<Choice> choices);
};

/// Two players on one device.
class TileHotseatModeView : public TileMatchModeView {
public:
    TileHotseatModeView();
};

struct TileHotseatModeMediator {
    TileHotseatModeView& view;
    OpenStartSingleMatchScreenSignal& openSingleMatch;
    Subscriptions subscriptions{};

    void initialize();
};

/// One player against the computer.
class TileTrainingModeView : public TileMatchModeView {
public:
    TileTrainingModeView();
};

struct TileTrainingModeMediator {
    TileTrainingModeView& view;
    OpenStartSingleMatchScreenSignal& openSingleMatch;
    OpenTournamentScreenSignal& openTournament;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
