/*
 * Lets a match run on when no view answers its requests for screens and banners. Handlers on the
 * request signals look at the game layer, and if it is empty they set a delayed call that answers
 * in a view's place. Missing match screens are filled in separately, when the menu's screen
 * container is added to a layer. The handlers hold references to objects from the injector, which
 * must outlive them.
 */
#include "support/StandIns.h"

#include "base/application/AppJugglerCollection.h"
#include "base/layer/LayerModel.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/gui/match/MatchSceneSignals.h"
#include "game/gui/screennavigator/BasicScreen.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"

namespace tormalo {
namespace {

/// About as long as a banner shows.
constexpr double BANNER_SECONDS = 1.5;

/// A banner that nobody put up is passed over after a while, on the clock that a real one would use.
template <class Request, class Follower>
void standInForBanner(Injector& injector, Subscriptions& subscriptions) {
    const Sprite& layer = injector.get<LayerModel>().getLayer(LayerConstants::GAME_BLOCK);
    subscriptions += injector.get<Request>().connect([&layer, &follower = injector.get<Follower>()] {
        // The layer is looked at when the request comes, not when the delay ends, so a real banner
        // must be in it by then.
        if (layer.children().empty())
            juggler(JugglerType::ENGINE).delayCall(BANNER_SECONDS, [&follower] { follower.dispatch(); });
    });
}

} // namespace

void standInForMissingViews(Injector& injector, Subscriptions& subscriptions) {
    subscriptions += injector.get<AddToLayerSignal>().connect([](const AddToLayerVO& added) {
        if (auto* container = dynamic_cast<MenuScreenContainerView*>(added.view.get()))
            for (const ScreenConstants id : {ScreenConstants::MATCH, ScreenConstants::MATCH_RESULT})
                if (!container->hasScreen(id))
                    container->addScreen<BasicScreen>(id);
    });
    standInForBanner<ShowKickOffScreenSignal, KickOffSignal>(injector, subscriptions);
    standInForBanner<ShowGoalScreenSignal, AfterGoalCelebrationSignal>(injector, subscriptions);

    const Sprite& layer = injector.get<LayerModel>().getLayer(LayerConstants::GAME_BLOCK);
    subscriptions +=
        injector.get<ShowSelectBoosterSignal>().connect([&layer, &boosters = injector.get<BoosterModel>()] {
            // Unlike the banners' wait, this one runs on the DEFAULT juggler, and it ends in a
            // pick, the first of the shuffled boosters, instead of a signal.
            if (layer.children().empty())
                juggler(JugglerType::DEFAULT).delayCall(BANNER_SECONDS, [&boosters] {
                    boosters.setActiveBooster(shuffledBoosters().front());
                });
        });
}

} // namespace tormalo
