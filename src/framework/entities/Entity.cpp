/*
 * Changes component slots and passes each change on to the engine. Putting a component empties its
 * slot first, so lists drop the old node before they form a new one.
 */
#include "framework/entities/Entity.h"

#include "framework/entities/Engine.h"

#include <stdexcept>

namespace tormalo {

void Entity::put(std::size_t key, std::shared_ptr<void> component) {
    take(key);
    replace(key, std::move(component));
}

void Entity::take(std::size_t key) {
    if (at(key))
        replace(key, nullptr);
}

void Entity::replace(std::size_t key, std::shared_ptr<void> component) {
    if (key >= slots_.size())
        slots_.resize(key + 1);
    // The rising stamp shows a list that a slot was refilled after its node was built.
    auto removed = std::exchange(slots_[key], {std::move(component), ++changes_}).component;
    if (removed && engine_)
        engine_->retire(std::move(removed));
    else if (removed)
        removedOutsideEngine_.push_back(std::move(removed));
    if (engine_)
        engine_->reviewComponent(*this, key);
}

void Entity::failToFind(const std::type_info& key) const {
    throw std::logic_error("The entity \"" + name_ + "\" has no " + typeName(key));
}

} // namespace tormalo
