/*
 * Shows the result of a match in a fixed sequence. The mediator fills both team panels, starts the
 * score's growth and switches the music. When the growth ends, the view adds the button that leads
 * on and signals the mediator, which lets the figures react. Pressing that button ends the match
 * as a regular one.
 */
#include "game/gui/result/ResultScreenView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/sound/Sounds.h"
#include "game/engine/PlayerView.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

using namespace ResultScreenConstants;

constexpr double SHADE_ALPHA = 0.3;
constexpr double PANEL_X = 280;
constexpr double SCORE_GROW_SECONDS = 1.4;

} // namespace

// The panels are references and must be bound in this list, before the constructor's body runs.
// The comma expression uses that to place the backdrop first, so it lies behind both panels; its
// own value is dropped.
ResultScreenView::ResultScreenView()
    : teamSelectionLeft((place(makeStadiumBackdrop(SHADE_ALPHA), FILLING),
                         place<TeamSelectionContainerView>({.centerX = -PANEL_X, .centerY = 0}, OriginEnum::HOME))),
      teamSelectionRight(place<TeamSelectionContainerView>({.centerX = PANEL_X, .centerY = 0}, OriginEnum::GUEST)) {
    place(makeImage("asset_match_ball"), CENTERED).touchable = false;
    place(makeLocaLabel("MATCH_RESULT_TITLE", 40, {.width = 500}, FontNames::KOMIKA_GOLD),
          {.centerX = 0, .centerY = -220});
}

void ResultScreenView::showResult(std::string_view resultString) {
    TextField& score = place(makeLabel(resultString, 100), {.centerX = 0, .centerY = -10});
    // Scale and alpha start at zero because the tween runs from the current values up to 1.
    score.setScale(0);
    score.alpha = 0;
    juggler(JugglerType::DEFAULT)
        .tween(score, SCORE_GROW_SECONDS)
        .to(score.scaleX, 1)
        .to(score.scaleY, 1)
        .to(score.alpha, 1)
        .ease(Easing::EASE_IN_OUT)
        .onComplete([this] {
            // Adding the button here, and not in the constructor, keeps the match from being ended
            // from this screen while the score is still growing.
            addButton(makeTextButton(NEXT, Loca::getString("MATCH_RESULT_NEXT"), Skins::GREEN, 30),
                      {.centerX = 0, .bottom = 30});
            onResultTweenComplete.dispatch();
        });
}

void ResultScreenView::disposeView() {
    teamSelectionLeft.disposeView();
    teamSelectionRight.disposeView();
}

void ResultScreenMediator::initialize() {
    subscriptions += view.onButton(NEXT, [this] {
        endMatch.dispatch({match.currentMatchVO, EndMatchReasonEnum::REGULAR});
    });
    subscriptions += view.onResultTweenComplete.connect([this] { animateFigures(); });

    const MatchVO& played = match.currentMatchVO;
    const FootballTeamVO home = teams.createTeamById(played.homeTeam.definitionId);
    const FootballTeamVO guest = teams.createTeamById(played.guestTeam.definitionId);
    // Both teams are set before the score starts to grow, because the end of that growth animates
    // their figures.
    view.teamSelectionLeft.setTeam(home, figures.create(home, OriginEnum::HOME));
    view.teamSelectionRight.setTeam(guest, figures.create(guest, OriginEnum::GUEST));
    view.showResult(played.scoreVO.getResultAsString());

    // This has to come before the new loop starts, or it would silence that too.
    Sounds::stopAll();
    const FootballTeamVO* winner = played.getWinner();
    // No winner counts as won, so a draw gets the winning music. So does a victory of either side
    // under human control; the other music is left for a winner that no human controls.
    const bool isWon = !winner || winner->playerController == PlayerControllerEnum::HUMAN;
    Sounds::music().playLoop(isWon ? SoundNames::MUSIC_WIN : SoundNames::MUSIC_LOOSE,
                             isWon ? SoundVolumes::MUSIC_WIN : SoundVolumes::MUSIC_LOOSE);
}

void ResultScreenMediator::animateFigures() {
    const ScoreVO& score = match.currentMatchVO.scoreVO;
    // After a draw neither figure is given a new animation. At 2:1 the home figure cheers and the
    // guest is sad.
    if (score.isTied())
        return;
    const bool homeWon = score.home > score.guest;
    view.teamSelectionLeft.playerView->playAnimation(homeWon ? AniEnum::IDLE_CHEER : AniEnum::IDLE_SAD);
    view.teamSelectionRight.playerView->playAnimation(homeWon ? AniEnum::IDLE_SAD : AniEnum::IDLE_CHEER);
}

} // namespace tormalo
