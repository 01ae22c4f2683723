#pragma once
/// Holds the one instance of each model, service and signal, and builds objects out of references to them. It only
/// lends them: an object with a member that would take a copy of one does not compile.

#include "framework/context/Signal.h"
#include "framework/util/TypeId.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace tormalo {

class Injector {
public:
    Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// Destroys the singletons, the youngest first, so that each outlives those that were built from it.
    ~Injector();

    /// The instance is built by `create` when it is first asked for.
    template <class T, class Implementation = T>
    void mapSingleton() {
        entry(idOf<T>()) = {.make = &make<T, Implementation>};
    }

    /// Hands out an object that someone else owns and keeps alive.
    template <class T>
    void mapValue(T& value) {
        entry(idOf<T>()) = {.instance = &value};
    }

    /// Signals need no mapping. Anything else that has none is an error.
    template <class T>
    T& get() {
        const std::size_t id = idOf<T>();
        if (id < entries_.size() && entries_[id].instance)
            return *static_cast<T*>(entries_[id].instance);
        if constexpr (std::is_base_of_v<SignalBase, T>)
            entry(id).make = &makeSignal<T>;
        return *static_cast<T*>(instantiate(id, typeid(T)));
    }

    /// Builds a T, either an aggregate that begins with its references or a class whose constructor takes references.
    /// Each is bound to the `given` object of its type, or else to the injector's instance.
    template <class T, class... Given>
    T create(Given&... given) {
        if constexpr (canCreate<T, Given...>)
            return build<T>(Resolver<T, Given...>{*this, {given...}});
        else
            static_assert(canCreate<T, Given...>,
                          "This type cannot be built from references alone: a member that the injector fills must be "
                          "a reference, as a copy of a model, a service or a signal would go its own way.");
    }

    /// As `create`, on the heap.
    template <class T, class... Given>
    std::unique_ptr<T> createUnique(Given&... given) {
        // `make_unique` would move the object, and most of what is built here cannot be moved.
        return std::unique_ptr<T>(new T(create<T>(given...)));
    }

private:
    static constexpr std::size_t MAX_REFERENCES = 32;

    using Owned = std::unique_ptr<void, void (*)(void*)>;

    struct Entry {
        void* instance = nullptr;
        Owned (*make)(Injector&) = nullptr;
        bool isBeingMade = false;
    };

    /// Converts to a reference to anything but the object being built.
    template <class Built, class... Given>
    struct Resolver {
        Injector& injector;
        std::tuple<Given&...> given;

        template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Built>) operator T&() const {
            using Plain = std::remove_const_t<T>;
            if constexpr ((std::is_same_v<Plain, Given> || ...))
                return std::get<Plain&>(given);
            else if constexpr ((std::is_same_v<const Plain, Given> || ...))
                return std::get<const Plain&>(given);
            else
                return injector.get<Plain>();
        }

        /// What the injector holds is only lent. A given object, which is the payload, may be taken by value.
        template <class T>
        requires(!std::is_same_v<T, Built> && (!std::is_same_v<T, std::remove_const_t<Given>> && ...))
        operator T() const = delete;
    };

    template <class T, class R, class... Rs>
    static constexpr bool isBuildable() {
        if constexpr (requires { T{std::declval<const Rs&>()...}; })
            return true;
        else if constexpr (sizeof...(Rs) < MAX_REFERENCES)
            return isBuildable<T, R, Rs..., R>();
        else
            return false;
    }

public:
    /// Whether `create<T>` compiles with these given objects.
    template <class T, class... Given>
    static constexpr bool canCreate = isBuildable<T, Resolver<T, Given...>>();

private:
    /// Adds one resolver per reference until the object is complete.
    template <class T, class R, class... Rs>
    static T build(const R& resolver, const Rs&... filled) {
        if constexpr (requires { T{filled...}; })
            return T{filled...};
        else
            return build<T>(resolver, filled..., resolver);
    }

    template <class T, class Implementation>
    static Owned make(Injector& injector) {
        return {static_cast<T*>(injector.createUnique<Implementation>().release()), &destroy<T, Implementation>};
    }

    template <class T>
    static Owned makeSignal(Injector&) {
        return {new T, &destroy<T, T>};
    }

    template <class T, class Implementation>
    static void destroy(void* instance) {
        delete static_cast<Implementation*>(static_cast<T*>(instance));
    }

    template <class T>
    static std::size_t idOf() {
        return TypeId<Injector>::of<T>();
    }

    Entry& entry(std::size_t id);
    void* instantiate(std::size_t id, const std::type_info& type);

    std::vector<Entry> entries_;
    std::vector<Owned> singletons_;
};

} // namespace tormalo
