/*
 * Carries changes of entities and systems through the engine. An entity's engine pointer is set or
 * cleared first, and then the node lists review it, whose listeners may call back in here. Removed
 * objects pass to the stage before they leave their vectors, so references to them outlive the
 * call. Ticks run from a snapshot of the systems.
 */
#include "framework/entities/Engine.h"

#include "framework/display/Stage.h"

#include <algorithm>

namespace tormalo {

Engine::~Engine() = default;

Entity& Engine::addEntity(std::unique_ptr<Entity> entity) {
    if (getEntityByName(entity->name()))
        throw std::logic_error("There is an entity named \"" + entity->name() + "\" already");
    Entity& added = *entities_.emplace_back(std::move(entity));
    added.engine_ = this;
    reviewEntity(added);
    return added;
}

void Engine::removeEntity(Entity& entity) {
    const auto owner = std::ranges::find(entities_, &entity, &std::unique_ptr<Entity>::get);
    if (owner == entities_.end())
        return;
    // The entity is used again below, so ownership has to move to the stage before the erase.
    retire(std::move(*owner));
    entities_.erase(owner);
    // Must precede the review: without an engine the entity fits no list, so each one drops its
    // node.
    entity.engine_ = nullptr;
    reviewEntity(entity);
}

void Engine::removeAllEntities() {
    while (!entities_.empty())
        removeEntity(*entities_.front());
}

Entity* Engine::getEntityByName(std::string_view name) const {
    const auto named = std::ranges::find(entities_, name, &Entity::name);
    // An empty name finds nothing, which lets addEntity() accept many unnamed entities.
    return name.empty() || named == entities_.end() ? nullptr : named->get();
}

void Engine::removeAllSystems() {
    while (!systems_.empty())
        removeRunning(*systems_.front());
}

void Engine::update() {
    dueThisTick_.clear();
    for (const auto& running : systems_)
        dueThisTick_.push_back(running.get());
    // Systems may come and go during this loop, so it walks the snapshot and checks the flag.
    for (RunningSystem* running : dueThisTick_)
        if (!running->isRemoved)
            running->update();
}

void Engine::addList(std::size_t type, std::unique_ptr<NodeListBase> list) {
    listsByType_.resize(std::max(listsByType_.size(), type + 1));
    listsByType_[type] = list.get();
    // The id is the list's index in lists_ and also picks its membership slot in each entity.
    list->id_ = lists_.size();
    for (const auto& entity : entities_)
        list->review(*entity);
    lists_.push_back(std::move(list));
}

// Listeners may ask for new lists, so these two count their way along.
void Engine::reviewEntity(Entity& entity) {
    for (std::size_t i = 0; i < lists_.size(); ++i) // NOLINT(modernize-loop-convert)
        lists_[i]->review(entity);
}

void Engine::reviewComponent(Entity& entity, std::size_t key) {
    for (std::size_t i = 0; i < lists_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (lists_[i]->needs(key))
            lists_[i]->review(entity);
}

void Engine::retire(std::shared_ptr<void> removed) {
    stage_.retire(std::move(removed));
}

void Engine::insertSystem(std::shared_ptr<RunningSystem> running) {
    // Placed after its equals: priority 5 put into 1, 5, 9 lands before the 9.
    const auto place = std::ranges::upper_bound(systems_, running->priority, {}, &RunningSystem::priority);
    systems_.insert(place, std::move(running));
}

Engine::RunningSystem* Engine::findRunning(const std::type_info& type) const {
    for (const auto& running : systems_)
        if (const RunningSystem& candidate = *running; typeid(candidate) == type)
            return running.get();
    return nullptr;
}

void Engine::removeRunning(RunningSystem& running) {
    const auto owner = std::ranges::find_if(systems_, [&](const auto& other) { return other.get() == &running; });
    retire(std::move(*owner));
    systems_.erase(owner);
    // By now the system is out of systems_, so its own destroy() can no longer find or remove it.
    running.isRemoved = true;
    running.end();
}

} // namespace tormalo
