#pragma once
/// The list of all nodes of one type, which the engine keeps up to date.

#include "framework/context/Signal.h"
#include "framework/entities/Node.h"

#include <iterator>

namespace tormalo {

/// What node lists share, whatever the type of their nodes.
class NodeListBase {
public:
    NodeListBase() = default;
    NodeListBase(const NodeListBase&) = delete;
    NodeListBase& operator=(const NodeListBase&) = delete;
    virtual ~NodeListBase() = default;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    /// The entities that are listed now.
    std::vector<Entity*> entities() const;

protected:
    /// Tickets rise along the list, so a walk can find its place again after any change.
    struct Entry {
        std::uint64_t ticket;
        Node* node;
    };

    /// Converts to a reference to whichever component a node's member asks for. Without an entity it notes the keys.
    template <class NodeType>
    struct Binder {
        NodeListBase& list;
        Entity* entity;

        template <class Key>
        requires(!std::is_base_of_v<Key, NodeType>) operator Key&() const {
            const std::size_t key = Entity::keyOf<Key>();
            return *static_cast<Key*>(entity ? entity->at(key) : list.require(key));
        }
    };

    /// Adds one binder per component until the node is complete.
    template <class NodeType, class... Binders>
    static NodeType bind(Entity& entity, const Binder<NodeType>& binder, const Binders&... filled) {
        if constexpr (requires { NodeType{entity, filled...}; })
            return NodeType{entity, filled...};
        else if constexpr (sizeof...(Binders) < MAX_COMPONENTS)
            return bind(entity, binder, filled..., binder);
        else
            static_assert(sizeof(NodeType) == 0, "A node derives from Node and holds only references to components.");
    }

    std::size_t indexAfter(std::uint64_t ticket) const;

    std::vector<Entry> entries_;
    std::uint64_t lastTicket_ = 0;

private:
    friend class Engine;

    static constexpr std::size_t MAX_COMPONENTS = 24;

    virtual Node& build(Entity& entity, std::shared_ptr<void>& storage) = 0;
    virtual void announceAdded(Node& node) = 0;
    virtual void announceRemoved(Node& node) = 0;

    void* require(std::size_t key);
    bool needs(std::size_t key) const;

    /// Brings the list up to date with the entity as it is now, whatever listeners have done to it meanwhile.
    void review(Entity& entity);
    bool fits(const Entity& entity, std::uint64_t asOf) const;
    Entity::Membership& membershipOf(Entity& entity) const;

    std::size_t id_ = 0;
    std::vector<std::size_t> keys_;
};

/// Holds its nodes in the order in which their entities came to form them. It may change while it is walked: a walk
/// skips what is removed before its turn and does not reach what is added after its start.
template <class NodeType>
class NodeList final : public NodeListBase {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = NodeType;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const NodeList& list) : list_(&list), lastTicket_(list.lastTicket_) { moveTo(0); }

        NodeType& operator*() const { return static_cast<NodeType&>(*entry_.node); }
        NodeType* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return entry_.ticket == other.entry_.ticket; }

        Iterator& operator++() {
            const bool isInPlace = index_ < list_->size() && list_->entries_[index_].ticket == entry_.ticket;
            moveTo(isInPlace ? index_ + 1 : list_->indexAfter(entry_.ticket));
            return *this;
        }

        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        void moveTo(std::size_t index) {
            index_ = index;
            entry_ = index < list_->size() ? list_->entries_[index] : Entry{};
            if (entry_.ticket > lastTicket_)
                entry_ = {};
        }

        const NodeList* list_ = nullptr;
        std::uint64_t lastTicket_ = 0;
        std::size_t index_ = 0;
        Entry entry_{};
    };

    /// Both fire inside the change that causes them. Their listeners take a `NodeType&`, or nothing.
    Signal<std::reference_wrapper<NodeType>> nodeAdded;
    Signal<std::reference_wrapper<NodeType>> nodeRemoved;

    NodeList() {
        Entity none;
        bind(none, Binder<NodeType>{*this, nullptr});
    }

    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return {}; }

    /// Null when the list is empty.
    NodeType* first() const { return empty() ? nullptr : &at(0); }

    /// The first node that matches, or null.
    template <class Predicate>
    NodeType* findIf(Predicate matches) const {
        for (NodeType& node : *this)
            if (matches(node))
                return &node;
        return nullptr;
    }

    /// The entity's node, or null when it is not listed.
    NodeType* find(const Entity& entity) const {
        return findIf([&](const Node& node) { return node.entity == entity; });
    }

    /// A stable insertion sort, for lists that are nearly in order. Not to be called during a walk.
    template <class Less>
    void sort(Less less) {
        for (std::size_t sorted = 1; sorted < size(); ++sorted)
            for (std::size_t i = sorted; i > 0 && less(at(i), at(i - 1)); --i)
                std::swap(entries_[i].node, entries_[i - 1].node);
    }

private:
    static_assert(std::is_trivially_destructible_v<NodeType>, "A node is built anew over its former self.");

    NodeType& at(std::size_t index) const { return static_cast<NodeType&>(*entries_[index].node); }

    Node& build(Entity& entity, std::shared_ptr<void>& storage) override {
        const NodeType node = bind(entity, Binder<NodeType>{*this, &entity});
        if (storage)
            return *std::construct_at(static_cast<NodeType*>(storage.get()), node);
        storage = std::make_shared<NodeType>(node);
        return *static_cast<NodeType*>(storage.get());
    }

    void announceAdded(Node& node) override { nodeAdded.dispatch(static_cast<NodeType&>(node)); }
    void announceRemoved(Node& node) override { nodeRemoved.dispatch(static_cast<NodeType&>(node)); }
};

} // namespace tormalo
