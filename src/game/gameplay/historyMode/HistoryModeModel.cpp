/*
 * Looks up events and carries their progress to and from its saved form. The order of the list
 * matters, as winning an event opens the one after it. Loading first locks or restores events and
 * then calls `openEarnedEvents` to open what the wins have earned.
 */
#include "game/gameplay/historyMode/HistoryModeModel.h"

#include <algorithm>

namespace tormalo {

HistoryModeEventVO* HistoryModeModel::getEventById(int eventId) {
    const auto found = std::ranges::find(events, eventId, &HistoryModeEventVO::id);
    return found == events.end() ? nullptr : &*found;
}

HistoryModeEventVO* HistoryModeModel::getNextEventById(int eventId) {
    const auto found = std::ranges::find(events, eventId, &HistoryModeEventVO::id);
    return found == events.end() || std::next(found) == events.end() ? nullptr : &*std::next(found);
}

int HistoryModeModel::getTotalStars() const {
    int stars = 0;
    for (const HistoryModeEventVO& event : events)
        stars += event.getTotalStars();
    return stars;
}

void HistoryModeModel::initEmpty() {
    for (HistoryModeEventVO& event : events)
        event.progress.reset();
}

void HistoryModeModel::openEarnedEvents() {
    bool isEarned = true;
    for (HistoryModeEventVO& event : events) {
        // One pass is enough: with the first event won and the rest locked, the second opens, is
        // not yet won, and so leaves the third locked. Events that are already open stay open even
        // if not earned.
        if (isEarned)
            event.open();
        isEarned = event.isWon();
    }
}

HistoryModeProgressVO HistoryModeModel::getPersistenceDataVO() const {
    HistoryModeProgressVO data;
    for (const HistoryModeEventVO& event : events)
        if (event.progress)
            data.eventProgress.push_back(*event.progress);
    return data;
}

void HistoryModeModel::setPersistenceDataVO(const HistoryModeProgressVO& data) {
    // If an id occurs twice, the later entry replaces the earlier one.
    for (const HistoryModeEventProgressVO& saved : data.eventProgress)
        if (HistoryModeEventVO* event = getEventById(saved.id))
            event->restore(saved);
}

} // namespace tormalo
