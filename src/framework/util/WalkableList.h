#pragma once
/// The list behind everything that runs callbacks: it may be changed while it is walked.

#include <algorithm>
#include <memory>
#include <vector>

namespace tormalo {

/// Keeps items in order of adding. A walk skips what is removed before its turn and does not reach what is added after
/// its start; the item being visited stays alive until its visit ends. Walks may nest.
template <class T>
class WalkableList {
public:
    void add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }

    void remove(const T& item) {
        removeIf([&](const T& candidate) { return &candidate == &item; });
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        // An item's destructor may come back to this list, so removing counts as a walk.
        const Walk walk(*this);
        for (std::size_t i = 0, count = items_.size(); i < count; ++i) {
            if (items_[i] && matches(*items_[i])) {
                hasGaps_ = true;
                const auto removed = std::move(items_[i]);
            }
        }
    }

    template <class Predicate>
    bool any(Predicate matches) const {
        return std::ranges::any_of(items_, [&](const auto& item) { return item && matches(*item); });
    }

    bool empty() const {
        return !any([](const T&) { return true; });
    }

    template <class Visitor>
    void forEach(Visitor visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = items_.size(); i < count; ++i)
            if (const auto item = items_[i])
                visit(*item);
    }

private:
    class Walk {
    public:
        explicit Walk(WalkableList& list) : list_(list) { ++list_.walks_; }
        Walk(const Walk&) = delete;

        ~Walk() {
            if (--list_.walks_ == 0 && list_.hasGaps_) {
                std::erase(list_.items_, nullptr);
                list_.hasGaps_ = false;
            }
        }

    private:
        WalkableList& list_;
    };

    std::vector<std::shared_ptr<T>> items_;
    int walks_ = 0;
    bool hasGaps_ = false;
};

} // namespace tormalo
