#pragma once
/// Progress on its way to the backend.

#include "framework/amf/Codec.h"
#include "framework/context/Signal.h"

#include <vector>

namespace tormalo {

/// A stored class whose `ITEM_ID` is both its key in the local store and the name of its record on the backend.
template <class T>
concept IPersistentDataVO = requires {
    std::string_view(T::ITEM_ID);
};

/// One such object as it was at the moment of saving.
struct PersistentItem {
    template <IPersistentDataVO T>
    explicit PersistentItem(const T& object) : itemId(T::ITEM_ID), bytes(amf::Codec<T>::encode(object)) {}

    std::string_view itemId;
    std::string bytes;
};

/// Asks for each item to be uploaded as the record of its name.
struct SavePersistentDataSignal : Signal<std::vector<PersistentItem>> {};

} // namespace tormalo
