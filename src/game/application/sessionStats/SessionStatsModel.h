#pragma once
/// The installation's small record of use, which decides what happens only once or only at first.

#include "framework/context/Signal.h"
#include "framework/util/Strings.h"

namespace tormalo {

class Device;

/// Saved on the device and never uploaded: its stored form is in SerializerConfig.cpp.
struct SessionStatsVO {
    /// Starts of the application, this one included.
    int sessionAmount = 1;
    /// The tutorial does not count.
    int gamesStarted = 0;
    /// These two stop at 1: they only mark that the first such end was reported.
    int gamesEndedRegular = 0;
    int gamesEndedAbort = 0;
    /// Milliseconds since 1970.
    double firstStartTimestamp = 0;
    /// The tutorial is still to be offered.
    bool startTutorial = true;
    /// Only carried along, for the sake of the stored form.
    bool hasRated = false;
    /// The player has answered the rate-me popup with a rating.
    bool hasRated2 = false;
    /// The once-only analytics steps that were sent.
    StringMap<bool> trackingStepsDict;

    void saveTrackingStep(std::string_view step);
    bool wasStepTracked(std::string_view step) const;

    bool operator==(const SessionStatsVO&) const = default;
};

/// Whoever changes the record dispatches this.
struct SaveSessionStatsSignal : Signal<> {};

/// All spans of time are in seconds, rounded to one decimal.
class SessionStatsModel {
public:
    explicit SessionStatsModel(const Device& device) : device_(device) {}

    SessionStatsVO sessionStatsVO;
    bool ratingWasShownThisSession = false;
    /// When the latest match was set up, in milliseconds since 1970.
    double matchStartTime = 0;

    /// Counts this start of the application, on top of the stored record if there is one.
    void beginSession(const std::optional<SessionStatsVO>& stored);

    /// Sets `matchStartTime` to now.
    void markMatchStart();

    bool isFirstSession() const { return sessionStatsVO.sessionAmount == 1; }

    /// Whether the first start was less than a day ago.
    bool trackFirstSessionEvents() const;

    double secondsSinceFirstStart() const;
    double secondsSinceMatchStart() const;
    double getCurrentSessionTimeInSeconds() const;

private:
    double now() const;

    const Device& device_;
};

} // namespace tormalo
