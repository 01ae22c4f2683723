/*
 * Decides which entities a list holds. The keys are gathered through require() while a trial node
 * is built; later the engine calls review(), which checks an entity's slots against them, then
 * updates the entries and announces the change. Entries stay sorted by ticket, on which
 * indexAfter() relies.
 */
#include "framework/entities/NodeList.h"

#include <algorithm>

namespace tormalo {

std::vector<Entity*> NodeListBase::entities() const {
    std::vector<Entity*> listed;
    listed.reserve(entries_.size());
    for (const Entry& entry : entries_)
        listed.push_back(&entry.node->entity);
    return listed;
}

std::size_t NodeListBase::indexAfter(std::uint64_t ticket) const {
    return static_cast<std::size_t>(std::ranges::upper_bound(entries_, ticket, {}, &Entry::ticket) - entries_.begin());
}

void* NodeListBase::require(std::size_t key) {
    keys_.push_back(key);
    // The node that is built to learn the keys needs something to refer to, and is never read.
    static std::max_align_t placeholder;
    return &placeholder;
}

bool NodeListBase::needs(std::size_t key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void NodeListBase::review(Entity& entity) {
    if (auto& membership = membershipOf(entity); membership.isListed && !fits(entity, membership.joinedAt)) {
        const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return e.node->entity == entity; });
        Node& node = *entry->node;
        entries_.erase(entry);
        membership.isListed = false;
        announceRemoved(node);
    }
    // Membership is fetched again because a removal listener may have resized the vector or listed
    // the entity already.
    if (auto& membership = membershipOf(entity); !membership.isListed && fits(entity, entity.changes_)) {
        Node& node = build(entity, membership.node);
        entries_.push_back({++lastTicket_, &node});
        membership.isListed = true;
        // Recorded before the announcement, so that a review started by a listener sees the
        // finished state.
        membership.joinedAt = entity.changes_;
        announceAdded(node);
    }
}

bool NodeListBase::fits(const Entity& entity, std::uint64_t asOf) const {
    return entity.isInEngine() && std::ranges::all_of(keys_, [&](std::size_t key) {
               // A component stamped 7 does not fit a node that joined at 5, so a replacement
               // forces the node to be rebuilt.
               return entity.at(key) && entity.slots_[key].addedAt <= asOf;
           });
}

Entity::Membership& NodeListBase::membershipOf(Entity& entity) const {
    if (id_ >= entity.memberships_.size())
        entity.memberships_.resize(id_ + 1);
    return entity.memberships_[id_];
}

} // namespace tormalo
