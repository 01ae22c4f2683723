#include "platform/SealedStore.h"

#include "platform/Log.h"
#include "platform/UserFiles.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace tormalo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t SECRET_SIZE = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t NONCE_SIZE = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TAG_SIZE = crypto_aead_xchacha20poly1305_ietf_ABYTES;

/// How long another copy of the game may keep the file to itself.
constexpr int BUSY_TIMEOUT_MS = 5000;

// A rollback journal, unlike a write-ahead log, leaves one file that can still be read in a read-only folder.
constexpr const char* SET_UP = R"(
    PRAGMA synchronous = EXTRA;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, sealed BLOB NOT NULL) WITHOUT ROWID;
    SELECT key, sealed FROM entries LIMIT 0;
)";

constexpr const char* BEGIN_SETTING_ASIDE = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS set_aside (key TEXT, sealed BLOB, time TEXT DEFAULT CURRENT_TIMESTAMP);
)";

/// A fault of the bytes themselves, which trying again later would not cure.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A fault of the secret, without which nothing of the store can be read.
struct SecretDamage : Damage {
    using Damage::Damage;
};

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// A fresh nonce, then the ciphertext and its tag, which also covers the key's name.
std::string seal(std::string_view secret, std::string_view key, std::string_view plain) {
    std::string sealed(NONCE_SIZE + plain.size() + TAG_SIZE, '\0');
    unsigned char* nonce = writableBytesOf(sealed);
    randombytes_buf(nonce, NONCE_SIZE);
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + NONCE_SIZE, nullptr, bytesOf(plain), plain.size(), bytesOf(key),
                                               key.size(), nullptr, nonce, bytesOf(secret));
    return sealed;
}

std::string unseal(std::string_view secret, std::string_view key, std::string_view sealed) {
    if (sealed.size() < NONCE_SIZE + TAG_SIZE)
        throw Damage("it is too short to carry a seal");
    std::string plain(sealed.size() - NONCE_SIZE - TAG_SIZE, '\0');
    const unsigned char* nonce = bytesOf(sealed);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(writableBytesOf(plain), nullptr, nullptr, nonce + NONCE_SIZE,
                                                   sealed.size() - NONCE_SIZE, bytesOf(key), key.size(), nonce,
                                                   bytesOf(secret)) != 0)
        throw Damage("its seal is broken");
    return plain;
}

std::string readSecret(const fs::path& path) {
    if (!fs::is_regular_file(path) || fs::file_size(path) != SECRET_SIZE)
        throw SecretDamage("it is damaged");
    return readUserFile(path);
}

std::string loadOrMakeSecret(const fs::path& folder) {
    const fs::path path = folder / SealedStore::SECRET_NAME;
    if (fs::exists(path))
        return readSecret(path);
    if (fs::exists(folder / SealedStore::FILE_NAME))
        throw Damage("its secret is gone");
    std::string secret(SECRET_SIZE, '\0');
    randombytes_buf(secret.data(), secret.size());
    replaceFile(path, secret);
    return secret;
}

bool mayWrite(const fs::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

/// Sealed bytes under their keys.
using Entries = std::map<std::string, std::string, std::less<>>;

/// What could be kept of a damaged database.
struct Salvage {
    Entries kept;
    /// Every entry that it held is among them.
    bool isWhole = false;
};

/// The entries of a damaged database whose seals still hold, as far as its pages can be read: in the order of the keys
/// from both ends, so that a damaged page costs only the entries that lie beyond it.
Salvage salvage(const fs::path& database, std::string_view secret) {
    Salvage salvage;
    Entries& kept = salvage.kept;
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(handle, &sqlite3_close);
    if (status != SQLITE_OK)
        return salvage;
    std::set<std::string, std::less<>> seen;
    bool isAnyLost = false;
    for (const char* walk : {"SELECT key, sealed FROM entries ORDER BY key", //
                             "SELECT key, sealed FROM entries ORDER BY key DESC"}) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, walk, -1, &statement, nullptr);
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
        int step = SQLITE_ERROR;
        while (statement && (step = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            std::string sealed(blob, blob + sqlite3_column_bytes(statement, 1));
            if (!seen.insert(key).second)
                break;
            try {
                unseal(secret, key, sealed);
                kept.emplace(std::move(key), std::move(sealed));
            } catch (const Damage&) {
                // It stays in the damaged file only.
                isAnyLost = true;
            }
        }
        // A walk that reaches the end has seen them all.
        if (step == SQLITE_DONE) {
            salvage.isWhole = !isAnyLost;
            break;
        }
    }
    return salvage;
}

/// Gives the files the first ending that no earlier damage has taken, and returns it. Those in `copied` are copied
/// rather than renamed.
std::string setFilesAside(const std::vector<std::string>& renamed, const std::vector<std::string>& copied) {
    for (int number = 1;; ++number) {
        std::string ending = fmt::format(".damaged-{}", number);
        const auto taken = [&](const std::string& file) { return fs::exists(file + ending); };
        if (std::ranges::any_of(renamed, taken) || std::ranges::any_of(copied, taken))
            continue;
        for (const std::string& file : copied)
            replaceFile(file + ending, readUserFile(file));
        for (const std::string& file : renamed)
            if (fs::exists(file))
                moveFile(file, file + ending);
        return ending;
    }
}

/// Where the rescue of a damaged store builds the new one, before it takes the old one's place.
std::string draftOf(const std::string& database) {
    return database + ".new";
}

} // namespace

/// An open database with its secret. Throws on every fault.
class SealedStore::Vault {
public:
    Vault(const fs::path& path, std::string secret) : path_(path), secret_(std::move(secret)) {
        keepPrivate(path);
        sqlite3* database = nullptr;
        // The link check above has a window before this open; SQLite closes it for the database itself.
        const int status = sqlite3_open_v2(path.c_str(), &database,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
        database_.reset(database);
        if (status == SQLITE_CANTOPEN && fs::exists(path))
            throw Damage(sqlite3_errstr(status));
        check(status);
        sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
        runScript(SET_UP);
        if (run("PRAGMA quick_check(1)") != "ok")
            throw Damage("its pages are damaged");
        try {
            runScript("BEGIN IMMEDIATE; CREATE TABLE write_probe (x); ROLLBACK");
        } catch (const Damage&) {
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        } catch (const std::exception&) {
            // Busy, or a folder that is read-only: the store can still be read.
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    std::optional<std::string> read(std::string_view key) {
        const auto sealed = run("SELECT sealed FROM entries WHERE key = ?1", key);
        return sealed ? std::optional(unseal(secret_, key, *sealed)) : std::nullopt;
    }

    void write(std::string_view key, std::string_view bytes) {
        run("REPLACE INTO entries (key, sealed) VALUES (?1, ?2)", key, seal(secret_, key, bytes));
    }

    void remove(std::string_view key) { run("DELETE FROM entries WHERE key = ?1", key); }

    /// Takes over entries that are already sealed with this vault's secret, all or none.
    void keep(const Entries& entries) {
        try {
            runScript("BEGIN IMMEDIATE");
            for (const auto& [key, sealed] : entries)
                run("REPLACE INTO entries (key, sealed) VALUES (?1, ?2)", key, sealed);
            runScript("COMMIT");
        } catch (...) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void setAside(std::string_view key, bool isRemoved = true) {
        try {
            runScript(BEGIN_SETTING_ASIDE);
            run("INSERT INTO set_aside (key, sealed) SELECT key, sealed FROM entries WHERE key = ?1", key);
            if (isRemoved)
                remove(key);
            runScript("COMMIT");
        } catch (...) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void runScript(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

    /// Runs one statement with as many of `key` and `blob` as it has parameters. Returns its first value, if any.
    std::optional<std::string> run(const char* sql, std::string_view key = "", std::string_view blob = "") {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
        const int parameters = sqlite3_bind_parameter_count(statement);
        if (parameters >= 1)
            check(sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        if (parameters >= 2)
            check(sqlite3_bind_blob64(statement, 2, blob.data(), blob.size(), SQLITE_STATIC));
        if (check(sqlite3_step(statement)) != SQLITE_ROW)
            return std::nullopt;
        const auto* value = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        return std::string(value, value + sqlite3_column_bytes(statement, 0));
    }

    int check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        // Our statements are sound, so a plain error means that the tables are not ours.
        if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR)
            throw Damage(sqlite3_errmsg(database_.get()));
        // One flipped bit of the header makes SQLite take the store for one of a later version, which it may read but
        // never write.
        if (sqlite3_extended_errcode(database_.get()) == SQLITE_READONLY && mayWrite(path_) &&
            mayWrite(path_.parent_path()))
            throw Damage("it cannot be written");
        throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

    fs::path path_;
    std::string secret_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, &sqlite3_close};
};

SealedStore::SealedStore(const std::string& folder) : folder_(folder), path_(fs::path(folder) / FILE_NAME) {
    try {
        if (sodium_init() < 0)
            throw std::runtime_error("encryption is not available");
        // Two copies that start together must not each make a secret.
        const FolderLock lock(folder);
        vault_ = open();
    } catch (const std::exception& fault) {
        logError("{}: nothing will be saved: {}", path_, fault.what());
    }
}

SealedStore::~SealedStore() = default;

std::unique_ptr<SealedStore::Vault> SealedStore::open() {
    const std::string draft = draftOf(path_);
    // Nor is any file of the store set aside, moved or begun through a link.
    for (const std::string& file :
         {path_, path_ + "-journal", draft, draft + "-journal", (fs::path(folder_) / SECRET_NAME).string()})
        refuseLink(file);
    if (!fs::exists(path_) && fs::exists(draft) && !fs::exists(draft + "-journal"))
        moveFile(draft, path_);
    try {
        return std::make_unique<Vault>(path_, loadOrMakeSecret(folder_));
    } catch (const SecretDamage& damage) {
        return replaceDamaged(damage.what(), fs::path(folder_) / SECRET_NAME);
    } catch (const Damage& damage) {
        return replaceDamaged(damage.what(), path_);
    }
}

std::unique_ptr<SealedStore::Vault> SealedStore::replaceDamaged(std::string_view fault, const std::string& damaged) {
    const std::string secretPath = fs::path(folder_) / SECRET_NAME;
    const std::string journal = path_ + "-journal";
    std::string secret;
    Salvage salvaged;
    const Entries& kept = salvaged.kept;
    try {
        secret = readSecret(secretPath);
        salvaged = salvage(path_, secret);
    } catch (const Damage&) {
        // Without its secret nothing in it can be read.
    }
    std::string ending;
    std::unique_ptr<Vault> vault;
    if (kept.empty()) {
        ending = setFilesAside({journal, path_, secretPath}, {});
        vault = std::make_unique<Vault>(path_, loadOrMakeSecret(folder_));
    } else {
        // The new store is complete before it takes the old one's place, so that no interruption loses what was kept.
        const std::string draft = draftOf(path_);
        fs::remove(draft + "-journal");
        fs::remove(draft);
        Vault(draft, secret).keep(kept);
        ending = setFilesAside({journal, path_}, {secretPath});
        moveFile(draft, path_);
        vault = std::make_unique<Vault>(path_, secret);
    }
    logError("{}: {}; it is kept with the ending {}, and a new one begun{}", damaged, fault, ending,
             kept.empty() ? "" : fmt::format(" with the {} entries that could still be read", kept.size()));
    if (!salvaged.isWhole && !keptAside_)
        keptAside_ = damaged + ending;
    return vault;
}

template <class Change>
bool SealedStore::change(std::string_view key, Change change) {
    if (!vault_)
        return false;
    try {
        try {
            if (const auto unread = unread_.find(key); unread != unread_.end()) {
                vault_->setAside(key);
                unread_.erase(unread);
            }
            change();
        } catch (const Damage& damage) {
            // A store that can't take a change is as good as damaged.
            vault_.reset();
            unread_.clear();
            const FolderLock lock(folder_);
            vault_ = replaceDamaged(damage.what(), path_);
            change();
        }
        return true;
    } catch (const std::exception& fault) {
        logError("{}: \"{}\" cannot be written: {}", path_, key, fault.what());
        return false;
    }
}

void SealedStore::keepCopy(std::string_view key) {
    if (change(key, [&] { vault_->setAside(key, false); }))
        logInfo("{}: a copy of \"{}\" is set aside", path_, key);
}

std::optional<std::string> SealedStore::read(std::string_view key) {
    if (!vault_)
        return std::nullopt;
    try {
        return vault_->read(key);
    } catch (const Damage& damage) {
        setAside(key, damage.what());
    } catch (const std::exception& fault) {
        // The entry may be sound, so it stays for the next start unless something is saved over it.
        logError("{}: \"{}\" cannot be read: {}", path_, key, fault.what());
        unread_.emplace(key);
    }
    return std::nullopt;
}

bool SealedStore::write(std::string_view key, std::string_view bytes) {
    return change(key, [&] { vault_->write(key, bytes); });
}

bool SealedStore::remove(std::string_view key) {
    return change(key, [&] { vault_->remove(key); });
}

void SealedStore::setAside(std::string_view key, std::string_view fault) {
    logError("{}: \"{}\" is set aside: {}", path_, key, fault);
    unread_.emplace(key);
    if (change(key, [] {}) && !keptAside_)
        keptAside_ = path_;
}

} // namespace tormalo
