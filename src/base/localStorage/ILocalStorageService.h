#pragma once
/// All that the game keeps on the device between runs.

#include "framework/amf/Codec.h"

#include <functional>

namespace tormalo {

/// Every call is complete when it returns and none throws: a failed save is logged, a failed load gives nothing.
class ILocalStorageService {
public:
    virtual ~ILocalStorageService() = default;

    virtual void saveString(std::string_view saveId, std::string_view data) = 0;
    virtual void removeData(std::string_view saveId) = 0;
    /// Sets a copy of the entry aside, as a damaged one is, before something else is saved over it.
    virtual void keepCopy(std::string_view saveId) = 0;

    /// Whether a save or a removal of this run has reached no store, so that what the player sees is not what is kept.
    virtual bool hasLostASave() const = 0;

    /// Where saves that could not be read in this run were kept aside; none when nothing was lost.
    virtual std::optional<std::string> keptAside() const = 0;

    /// An empty text counts as none.
    std::optional<std::string> loadString(std::string_view saveId) {
        std::optional<std::string> text;
        load(saveId, [&](std::string_view bytes) { return !bytes.empty() && (text = bytes); });
        return text;
    }

    template <class T>
    void saveObject(std::string_view saveId, const T& data) {
        saveString(saveId, amf::Codec<T>::encode(data));
    }

    /// The key stays, and reads as nothing.
    void saveObject(std::string_view saveId, std::nullptr_t) { saveString(saveId, amf::NULL_BYTES); }

    /// A stored null or an object of another class counts as none.
    template <class T>
    std::optional<T> loadObject(std::string_view saveId) {
        std::optional<T> object;
        load(saveId, [&](std::string_view bytes) { return (object = amf::Codec<T>::decode(bytes)).has_value(); });
        return object;
    }

protected:
    /// Says whether an entry's bytes held what was looked for. Throws `amf::Error` when they are damaged.
    using Accept = std::function<bool(std::string_view bytes)>;

    virtual void load(std::string_view saveId, const Accept& accept) = 0;
};

} // namespace tormalo
