#pragma once
/// Lets a callback find out whether the object that it was made for is still there.

#include <memory>
#include <utility>

namespace tormalo {

/// A base or member of whatever tweens, delayed calls and answers from the network refer to without owning it. Unlike a
/// weak pointer it works inside a constructor, and for objects that no `shared_ptr` owns. A copy has a life of its own.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) noexcept {}
    Lifetime& operator=(const Lifetime&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    Watch watch() const {
        if (!token_)
            token_ = std::make_shared<const char>();
        return token_;
    }

    /// Wraps a callback so that it does nothing once this life has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Ends this life for all who watch it so far, and begins a new one.
    void renew() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

} // namespace tormalo
