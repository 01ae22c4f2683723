#pragma once
/// The one shoot-out of the run: its cells, its kickers, the choices of the kick under way, and the switch of its
/// states.

#include "framework/context/Injector.h"
#include "game/engine/BoardNodes.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutSignals.h"

#include <array>
#include <utility>

namespace tormalo {

/// A state of the shoot-out, made afresh each time it becomes current. The states are plain structs of references,
/// like commands, and may have `enter()`, `exit()` and `saveClickedGoalTile(CubePos)`; `NextState` names the state that
/// a change without a named state leads to.
class APenaltyShootOutState {
public:
    virtual ~APenaltyShootOutState() = default;

    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual void saveClickedGoalTile(CubePos position) = 0;
    virtual bool isA(const std::type_info& type) const = 0;

    /// Null for a state that names none.
    virtual const struct PenaltyShootOutStateClass* nextState() const = 0;
};

/// Names a state to the switch, which builds its objects.
struct PenaltyShootOutStateClass {
    const std::type_info& type;
    std::unique_ptr<APenaltyShootOutState> (*create)(Injector& injector);
};

template <class State>
const PenaltyShootOutStateClass& penaltyShootOutState();

/// Runs one of the state structs as a state.
template <class State>
class HeldPenaltyShootOutState final : public APenaltyShootOutState {
public:
    explicit HeldPenaltyShootOutState(Injector& injector) : state_(injector.create<State>()) {}

    void enter() override {
        if constexpr (requires { state_.enter(); })
            state_.enter();
    }
    void exit() override {
        if constexpr (requires { state_.exit(); })
            state_.exit();
    }
    void saveClickedGoalTile(CubePos position) override {
        if constexpr (requires { state_.saveClickedGoalTile(position); })
            state_.saveClickedGoalTile(position);
    }
    bool isA(const std::type_info& type) const override { return type == typeid(State); }
    const PenaltyShootOutStateClass* nextState() const override {
        if constexpr (requires { typename State::NextState; })
            return &penaltyShootOutState<typename State::NextState>();
        else
            return nullptr;
    }

private:
    State state_;
};

template <class State>
const PenaltyShootOutStateClass& penaltyShootOutState() {
    static const PenaltyShootOutStateClass STATE_CLASS{
        typeid(State), [](Injector& injector) -> std::unique_ptr<APenaltyShootOutState> {
            return std::make_unique<HeldPenaltyShootOutState<State>>(injector);
        }};
    return STATE_CLASS;
}

/// Holds the current state. A change exits the old state, then builds and enters the new one; an entry may change the
/// state again, and that change is complete when the entry returns.
class PenaltyShootOutStateModel {
public:
    explicit PenaltyShootOutStateModel(Injector& injector) : injector_(injector) {}

    /// Null before the first shoot-out of the run. After a shoot-out its last state stays, and the first change of the
    /// next one exits it.
    APenaltyShootOutState* currentState() const { return current_.get(); }

    /// A state that is current already stays as it is, and so does the state when none is named.
    void changeState(const PenaltyShootOutStateClass* stateClass);

private:
    Injector& injector_;
    std::unique_ptr<APenaltyShootOutState> current_;
    /// States that were left during a change, kept until it is over: one of them may still be running its entry.
    std::vector<std::unique_ptr<APenaltyShootOutState>> left_;
    int changesUnderWay_ = 0;
};

/// The sides kick in turn at the right-hand goal. Cells are offset coordinates of the match board.
class PenaltyShootOutModel {
public:
    static constexpr OffsetCoord BALL_POS{7, 3};
    static constexpr OffsetCoord SHOOTER_POSITION{7, 3};
    /// In front of the goal, on none of its cells.
    static constexpr OffsetCoord KEEPER_POSITION{9, 3};
    /// The kickers wait here, in their order of kicking.
    static constexpr std::array HOME_TEAM_POSITIONS{OffsetCoord{4, 1}, OffsetCoord{3, 1}, OffsetCoord{4, 2},
                                                    OffsetCoord{3, 2}};
    static constexpr OffsetCoord HOME_TEAM_KEEPER_POSITION{9, 0};
    static constexpr std::array GUEST_TEAM_POSITIONS{OffsetCoord{4, 4}, OffsetCoord{3, 4}, OffsetCoord{4, 5},
                                                     OffsetCoord{3, 5}};
    static constexpr OffsetCoord GUEST_TEAM_KEEPER_POSITION{9, 6};

    PenaltyShootOutModel(PenaltyShootOutStateModel& states, ShowResultSignal& showResult,
                         ActiveTeamPenaltyShootOutChangedSignal& activeTeamChanged)
        : states_(states), showResult_(showResult), activeTeamChanged_(activeTeamChanged) {}

    /// The goal cell that the kicker aims at, and the one that the keeper dives to.
    CubePos shootPosition{};
    CubePos jumpPosition{};

    PenaltyScoreVO scoreVO{};

    /// The field players of each side, in their order of kicking, and the keepers.
    std::vector<Handle<PlayerNode>> homeTeam{};
    std::vector<Handle<PlayerNode>> guestTeam{};
    Handle<PlayerNode> homeTeamKeeper{};
    Handle<PlayerNode> guestTeamKeeper{};

    /// A new score and the first kick; the first change of state goes through the one that clears the header.
    void prepare();

    /// To the named state, or else to the one that the current state names.
    void changeState(const PenaltyShootOutStateClass* stateClass = nullptr);

    template <class State>
    void changeState() {
        changeState(&penaltyShootOutState<State>());
    }

    /// The same, but the header stays until the next change clears it on the way to where that change leads: a match
    /// that is only a shoot-out starts it at once, and its banner is then read over the first walk-up.
    template <class State>
    void changeStateUnderHeader() {
        hasOwnState_ = true;
        states_.changeState(&penaltyShootOutState<State>());
    }

    /// Two seconds after a ball has arrived: the result, if it is decided now, or else the walk back.
    void shootDone();

    /// The match id of the side that kicks now. Every assignment is announced, also of the same value.
    int activeTeam() const { return activeTeam_; }
    void setActiveTeam(int teamId);

    /// The kicks that have been taken and walked back from.
    int currentAbsoluteStep() const { return currentAbsoluteStep_; }
    void setCurrentAbsoluteStep(int step);

    /// The index of the pair of kicks, one of each side.
    int currentRoundStep() const { return currentAbsoluteStep_ / 2; }

    /// The best kicker takes the first and the fifth kick, and sudden death alternates between the best two.
    int shooterIndex() const;

private:
    PenaltyShootOutStateModel& states_;
    ShowResultSignal& showResult_;
    ActiveTeamPenaltyShootOutChangedSignal& activeTeamChanged_;

    int activeTeam_ = 0;
    int currentAbsoluteStep_ = 0;
    bool isFirstChange_ = false;
    /// Whether the current state is this shoot-out's; until then it may be the last one's.
    bool hasOwnState_ = false;
};

} // namespace tormalo
