#pragma once
/// The encrypted key-value store that holds the saves.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tormalo {

/// Bytes under text keys, in one SQLite file. Each value is sealed with the installation's own random secret and bound
/// to its key, so it can be neither read, changed nor moved to another key. Several copies of the game may share a
/// store.
///
/// Nothing here throws and nothing damaged is destroyed: a fault is logged, an entry that can't be read counts as
/// absent and moves to the table `set_aside`, and a file that can't be read or written is renamed together with its
/// secret, and a new one begun with every entry of it that still unseals.
class SealedStore {
public:
    static constexpr std::string_view FILE_NAME = "saves.db";
    static constexpr std::string_view SECRET_NAME = "saves.key";

    /// Opens the store in that folder, or begins one.
    explicit SealedStore(const std::string& folder);
    ~SealedStore();

    /// False when there is no store and none can be begun. It then holds nothing and keeps nothing.
    bool isAvailable() const { return vault_ != nullptr; }

    std::optional<std::string> read(std::string_view key);

    /// All or nothing, and on the disk when it returns true.
    bool write(std::string_view key, std::string_view bytes);
    bool remove(std::string_view key);

    /// For an entry whose reader finds `fault` with its bytes.
    void setAside(std::string_view key, std::string_view fault);

    /// Puts a copy of an entry into the table `set_aside`, where it outlives what is written over it.
    void keepCopy(std::string_view key);

    /// Where saves that could not be read have been kept aside in this run, the first time: a damaged file under its
    /// new name, or this store, whose table `set_aside` holds a damaged entry. None when nothing was lost.
    const std::optional<std::string>& keptAside() const { return keptAside_; }

private:
    class Vault;

    /// Hold the folder's lock for these two. `damaged` is the file that the fault is in: the store or its secret.
    std::unique_ptr<Vault> open();
    std::unique_ptr<Vault> replaceDamaged(std::string_view fault, const std::string& damaged);

    /// Makes a change to an entry, after rescuing its bytes if nobody could read them. Says whether it is kept.
    template <class Change>
    bool change(std::string_view key, Change change);

    std::string folder_;
    std::string path_;
    std::unique_ptr<Vault> vault_;
    /// Entries that could not be read and are still in their place.
    std::set<std::string, std::less<>> unread_;
    std::optional<std::string> keptAside_;
};

} // namespace tormalo
