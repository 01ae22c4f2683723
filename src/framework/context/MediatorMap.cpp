/*
 * Follows the stage's added and removed events, and keeps one mediation per view whose exact class
 * is mapped.
 */
#include "framework/context/MediatorMap.h"

namespace tormalo {

MediatorMap::MediatorMap(Injector& injector, Stage& stage) : injector_(injector), stage_(stage) {
    subscriptions_ += stage.objectAdded.connect([this](DisplayObject* view) { mediate(*view); });
    subscriptions_ += stage.objectRemoved.connect([this](DisplayObject* view) { unmediate(*view); });
}

void MediatorMap::mediate(DisplayObject& view) {
    const auto factory = factories_.find(typeid(view));
    if (factory == factories_.end() || mediations_.contains(&view))
        return;
    const std::shared_ptr<Mediation> mediation = factory->second(injector_, view);
    // Stored before `begin`, so that a view removed during `initialize` is found by `unmediate`.
    mediations_.emplace(&view, mediation);
    mediation->begin();
}

void MediatorMap::unmediate(DisplayObject& view) {
    // Out of the map before `end` runs, so a nested removal finds nothing to end twice.
    if (const auto ended = mediations_.extract(&view)) {
        stage_.retire(ended.mapped());
        ended.mapped()->end();
    }
}

} // namespace tormalo
