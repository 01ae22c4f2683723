#pragma once
/// The events of the history mode with their progress, and which of them is being shown or played.

#include "game/gameplay/historyMode/HistoryModeEventVO.h"

namespace tormalo {

/// What a history match that was played to its end earned.
struct HistoryMatchResultVO {
    int stars = 0;
    bool userWon = false;
    /// The user won a game that he had not won before.
    bool isFirstWin = false;
};

struct HistoryModeModel {
    /// In the order in which they open. The list is made once, at start-up, so others may point into it.
    std::vector<HistoryModeEventVO> events;

    /// Of the history match that is being played, or was played last.
    int currentMatchEventId = 0;
    int currentMatchGameId = 0;
    /// Entered at the final whistle, and taken when the match is left.
    std::optional<HistoryMatchResultVO> keptMatchResult;

    /// The event whose map is on the screen, or null.
    const HistoryModeEventVO* currentSagaMap = nullptr;

    /// Null when there is none.
    HistoryModeEventVO* getEventById(int eventId);
    /// The event that winning this one opens; null after the last.
    HistoryModeEventVO* getNextEventById(int eventId);

    int getTotalStars() const;

    /// Locks every event.
    void initEmpty();

    /// Opens the first event, and each that follows a won one.
    void openEarnedEvents();

    HistoryModeProgressVO getPersistenceDataVO() const;

    /// Progress of an unknown event is dropped. Events that are not named keep theirs.
    void setPersistenceDataVO(const HistoryModeProgressVO& data);
};

} // namespace tormalo
