#pragma once
/// The teachings of the tutorial, the short lessons that lead a first-time player through his first match.

#include "framework/context/CommandMap.h"
#include "framework/util/EnumNames.h"
#include "framework/util/Strings.h"

#include <optional>

namespace tormalo {

/// A teaching shows its trainer texts, waits in its main phase for the event that completes it, and may say more after.
enum class TeachingPhaseEnum { PRE, MAIN, POST };
constexpr auto namesOf(TeachingPhaseEnum) {
    return enumNames("PRE", "MAIN", "POST");
}

/// The names of the teachings, which also make their text keys. Three have no teaching and so never start.
namespace TutorialTeachings {
inline constexpr std::string_view INTRODUCTION = "INTRODUCTION";
inline constexpr std::string_view GET_BALL = "GET_BALL";
inline constexpr std::string_view GET_BALL_WITH_CLASH = "GET_BALL_WITH_CLASH";
inline constexpr std::string_view KEEPER_HAS_BALL = "KEEPER_HAS_BALL";
inline constexpr std::string_view MOVE_FORWARD = "MOVE_FORWARD";
inline constexpr std::string_view MOVE_NEAR_BALL = "MOVE_NEAR_BALL";
inline constexpr std::string_view PASS_BALL_FORWARD = "PASS_BALL_FORWARD";
inline constexpr std::string_view SHOOT_ON_GOAL = "SHOOT_ON_GOAL";
inline constexpr std::string_view INTERCEPTION = "INTERCEPTION";
inline constexpr std::string_view MISS_PASS = "MISS_PASS";
inline constexpr std::string_view SAVED_SHOT = "SAVED_SHOT";
inline constexpr std::string_view PLAYER_STATS = "PLAYER_STATS";
inline constexpr std::string_view MOVES_PER_TURN = "MOVES_PER_TURN";

/// "TUTORIAL_GET_BALL_1": the second trainer text before the teaching.
std::string preTextKey(std::string_view teaching, int index);
/// "TUTORIAL_GET_BALL_POST_0".
std::string postTextKey(std::string_view teaching, int index);
/// "TUTORIAL_GET_BALL_HIGHLIGHT_0", the hint of the first highlight, and "..._1" that of the second.
std::string hintKey(std::string_view teaching, int index);
} // namespace TutorialTeachings

/// Runs a command once, through the injector.
using TeachingStartCommand = void (*)(CommandMap& commands);

template <class Command>
void runTeachingStart(CommandMap& commands) {
    commands.execute<Command>();
}

/// One teaching, with its counters of completions and of the texts shown.
struct TeachingVO {
    std::string name;
    int completeCounter = 0;
    int maxTeachings = 1;
    int preTeachingMessages = 0;
    int preTeachingMessageCounter = 0;
    int postTeachingMessages = 0;
    int postTeachingMessageCounter = 0;
    /// Runs when the main phase begins, if there is one.
    TeachingStartCommand startCommand = nullptr;
    TeachingPhaseEnum teachingPhase = TeachingPhaseEnum::PRE;

    void countDone() { ++completeCounter; }
    bool isComplete() const { return completeCounter >= maxTeachings; }

    bool preTeachingLeft() const { return preTeachingMessageCounter < preTeachingMessages; }
    int currentPreTeaching() const { return preTeachingMessageCounter; }
    void preTeachingShown() { ++preTeachingMessageCounter; }

    /// Post texts come only once every pre text has been shown.
    bool postTeachingLeft() const { return !preTeachingLeft() && postTeachingMessageCounter < postTeachingMessages; }
    int currentPostTeaching() const { return postTeachingMessageCounter; }
    void postTeachingShown() { ++postTeachingMessageCounter; }
};

/// The teachings of the one tutorial, of which at most one is active. Nothing of it is saved: each tutorial starts with
/// all of them fresh. A name without a registered teaching is never active, done or allowed to start.
class TutorialModel {
public:
    /// The match id of the tutorial's human team.
    int teamId = 0;

    /// Points into `teachings`, and so holds until the next reset.
    TeachingVO* activeTeaching = nullptr;

    StringMap<TeachingVO> teachings;

    /// No teaching is active, and each has its record afresh.
    void resetTeachings();

    TeachingVO* getTeaching(std::string_view name);
    bool isTeachingDone(std::string_view name) const;
    void countTeachingDone(std::string_view name);

    /// None for an unregistered name.
    void setActiveTeaching(std::string_view name) { activeTeaching = getTeaching(name); }
    bool isTeachingActive(std::string_view name) const { return activeTeaching && activeTeaching->name == name; }

    /// Only while no teaching at all is active, and only once.
    bool isTeachingAllowedToStart(std::string_view name) const;
};

} // namespace tormalo
