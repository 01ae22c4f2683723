#pragma once
/// The list of history events: one tile for each, showing whether it is locked, under way or won, and its stars.

#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gui/screennavigator/BasicTileMenuScreen.h"

namespace tormalo {

/// A locked event has no button and cannot be opened.
class HistoryModeItemRenderer : public BasicTileMenuItemView {
public:
    static constexpr std::string_view BUTTON_PLAY = "BUTTON_PLAY";

    explicit HistoryModeItemRenderer(const HistoryModeEventVO& event);

    const HistoryModeEventVO& event;

private:
    void addProgressRow();
    void addTrophies();
};

class HistoryModeScreenView : public BasicTileMenuScreen {
public:
    HistoryModeScreenView();

    /// The user wants to open this event.
    Signal<const HistoryModeEventVO&> onPlayEventSignal;

    /// Shows these events, and jumps to the tile at `selectedIndex`.
    void addListData(const std::vector<HistoryModeEventVO>& events, int selectedIndex);

private:
    Subscriptions tileButtons_;
};

/// Opens on the first event that is under way, also when the progress changes while the list is shown.
struct HistoryModeScreenMediator {
    HistoryModeScreenView& view;
    const HistoryModeModel& model;
    HistoryModeDataUpdatedSignal& dataUpdated;
    OpenHistoryModeDetailScreenSignal& openDetailScreen;
    Subscriptions subscriptions{};

    void initialize();

private:
    void fillList();
};

} // namespace tormalo
