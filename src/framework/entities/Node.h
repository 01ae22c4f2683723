#pragma once
/// Nodes, the typed views on entities, and the checked handle by which one is kept for later.

#include "framework/entities/Entity.h"

#include <concepts>
#include <stdexcept>

namespace tormalo {

/// The base of all nodes. A node is a plain struct of references that say which components its entity must have, and it
/// may extend another node:
///
///     struct RenderNode : Node {
///         PixelPositionComponent& pixelPosition;
///         DisplayComponent& display;
///     };
///
/// A node lives as long as its entity, also after it has left its list: a selected player's node still serves as that
/// player's node when he is deselected. Only the reference to the component that was removed ends with the frame.
struct Node {
    Entity& entity;

    /// Nodes of any two types are equal when they show the same entity.
    friend bool operator==(const Node& left, const Node& right) { return left.entity == right.entity; }
};

/// Refers to a node or an entity from a value object or a callback, without keeping it alive. It is made from a
/// reference or a pointer and reads like a pointer, but throws where a pointer would dangle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target_(target), alive_(target ? entityOf(*target).watch() : Lifetime::Watch()) {}

    /// Null when the handle is empty or its entity is not in the engine.
    T* get() const { return !alive_.expired() && entityOf(*target_).isInEngine() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// These still work in the frame in which the entity was removed.
    T& operator*() const {
        if (alive_.expired())
            throw std::logic_error("A handle was used whose entity is gone");
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const {
        return !alive_.owner_before(other.alive_) && !other.alive_.owner_before(alive_);
    }

private:
    static const Entity& entityOf(const Entity& entity) { return entity; }
    static const Entity& entityOf(const Node& node) { return node.entity; }

    T* target_ = nullptr;
    Lifetime::Watch alive_;
};

} // namespace tormalo
