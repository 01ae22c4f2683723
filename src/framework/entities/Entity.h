#pragma once
/// An entity: a bag of components, at most one under each key.

#include "framework/util/Lifetime.h"
#include "framework/util/TypeId.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace tormalo {

class Engine;

/// A component is any object, and its key is its type or a base of it. Once the entity is in the engine, every change
/// runs the node lists' listeners before it returns. What is removed stays readable until the frame ends.
class Entity : public Lifetime {
public:
    explicit Entity(std::string name = {}) : name_(std::move(name)) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::string& name() const { return name_; }
    bool isInEngine() const { return engine_ != nullptr; }

    /// Builds a component. One that is there already is removed first, with all that follows from that.
    template <class Component, class... Args>
    Component& add(Args&&... args) {
        if constexpr (std::is_constructible_v<Component, Args...>)
            return share<Component>(std::make_shared<Component>(std::forward<Args>(args)...));
        else
            return share<Component>(std::make_shared<Component>(Component{std::forward<Args>(args)...}));
    }

    /// As `add`, for an object that is there already: a view, or one that goes under an interface or under two keys.
    template <class Key>
    Key& share(std::type_identity_t<std::shared_ptr<Key>> component) {
        Key& added = *component;
        put(keyOf<Key>(), std::move(component));
        return added;
    }

    /// Does nothing when there is no such component.
    template <class Key>
    void remove() {
        take(keyOf<Key>());
    }

    template <class Key>
    Key* find() const {
        return static_cast<Key*>(at(keyOf<Key>()));
    }

    template <class Key>
    bool has() const {
        return find<Key>() != nullptr;
    }

    /// Throws when there is no such component.
    template <class Key>
    Key& get() const {
        if (Key* component = find<Key>())
            return *component;
        failToFind(typeid(Key));
    }

    bool operator==(const Entity& other) const { return this == &other; }

private:
    friend class Engine;
    friend class NodeListBase;

    struct Slot {
        std::shared_ptr<void> component;
        std::uint64_t addedAt = 0;
    };

    /// The entity's node in one list. It keeps its address when the entity leaves the list and comes back.
    struct Membership {
        std::shared_ptr<void> node;
        std::uint64_t joinedAt = 0;
        bool isListed = false;
    };

    template <class Key>
    static std::size_t keyOf() {
        return TypeId<Entity>::of<std::remove_const_t<Key>>();
    }

    void* at(std::size_t key) const { return key < slots_.size() ? slots_[key].component.get() : nullptr; }
    void put(std::size_t key, std::shared_ptr<void> component);
    void take(std::size_t key);
    void replace(std::size_t key, std::shared_ptr<void> component);
    [[noreturn]] void failToFind(const std::type_info& key) const;

    std::string name_;
    Engine* engine_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<Membership> memberships_;
    std::uint64_t changes_ = 0; ///< The clock of `addedAt` and `joinedAt`.
    std::vector<std::shared_ptr<void>> removedOutsideEngine_;
};

} // namespace tormalo
