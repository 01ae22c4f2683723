#pragma once
/// The hand-over of a match to its shoot-out, the steps of a kick, and what the shoot-out's bar hears.

#include "framework/context/Signal.h"
#include "game/gameplay/penaltyshootout/PenaltyScoreVO.h"

namespace tormalo {

/// Swaps the match's input and some of its reactions for the shoot-out's own, until the match screen closes.
struct ConfigPenaltyShootOutSignal : Signal<> {};

/// Lines the teams up and starts the shoot-out. Nothing hears it before `ConfigPenaltyShootOutSignal`.
struct PreparePenaltyShootOutSignal : Signal<> {};

/// These two offer the goal's cells to a human, as the kicker and as the keeper.
struct ShowPossibleShootsPenaltyShootOutSignal : Signal<> {};
struct ShowPossibleJumpsPenaltyShootOutSignal : Signal<> {};

/// Both sides have chosen.
struct ShootPenaltyShootOutSignal : Signal<> {};

struct ShootDonePenaltyShootOutVO {
    /// The team's match id.
    int shooterTeamId;
    bool success;
};

/// The ball has arrived, in the net or in the keeper's hands.
struct ShootDonePenaltyShootOutSignal : Signal<ShootDonePenaltyShootOutVO> {};

/// Takes the ball from its holder and lays it on the spot.
struct ResetBallPenaltyShootOutSignal : Signal<> {};

struct PenaltyScoreChangedSignal : Signal<PenaltyScoreVO> {};

struct ActiveTeamPenaltyShootOutChangedVO {
    /// The match id of the team that kicks now.
    int id;
};
struct ActiveTeamPenaltyShootOutChangedSignal : Signal<ActiveTeamPenaltyShootOutChangedVO> {};

} // namespace tormalo
