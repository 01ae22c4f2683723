/*
 * Opens an SQLite file and runs statements on it, turning SQLite's failures to open, prepare, step
 * or run a script into exceptions that carry its message. One connection lives as long as the
 * object, and both ways of running SQL share it.
 */
#include "platform/SqlFile.h"

#include "platform/UserFiles.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <system_error>

namespace tormalo {

struct SqlFile::Connection {
    sqlite3* handle = nullptr;
    // Also runs when the constructor below throws, since the member is already built. Closing a
    // null handle does nothing.
    ~Connection() { sqlite3_close(handle); }
};

SqlFile::SqlFile(const std::string& path) : path_(path), connection_(std::make_unique<Connection>()) {
    // SQLite would give a new file, and so its journals, to anyone who may read the folder.
    try {
        keepPrivate(path);
    } catch (const std::system_error& fault) {
        // A system_error is a runtime_error too, so this handler must come first to be reached.
        throw Error(fmt::format("{} cannot be opened: {}", path, fault.code().message()));
    } catch (const std::runtime_error& fault) {
        throw Error(fault.what());
    }
    // SQLite usually sets the handle even when opening fails, which is why the message can be read
    // from it.
    if (sqlite3_open_v2(path.c_str(), &connection_->handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
        throw Error(fmt::format("{} cannot be opened: {}", path, sqlite3_errmsg(connection_->handle)));
    // A statement that meets another connection's lock retries for about two seconds before it
    // fails.
    sqlite3_busy_timeout(connection_->handle, 2000);
}

SqlFile::~SqlFile() = default;

std::vector<SqlRow> SqlFile::run(const std::string& statement, const std::vector<SqlValue>& parameters) {
    sqlite3* db = connection_->handle;
    sqlite3_stmt* prepared = nullptr;
    // Prepares the first statement of the text and ignores what follows it; use `script` for
    // several.
    if (sqlite3_prepare_v2(db, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        throw Error(fmt::format("{}: {}", path_, sqlite3_errmsg(db)));
    // Finalizes on each way out, including the throws below. An unfinalized statement would keep
    // sqlite3_close from closing the connection.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, &sqlite3_finalize);
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // SQLite counts parameters from 1 but columns from 0.
        const int position = static_cast<int>(index) + 1;
        if (parameters[index])
            sqlite3_bind_text(prepared, position, parameters[index]->data(),
                              static_cast<int>(parameters[index]->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(prepared, position);
    }
    std::vector<SqlRow> rows;
    for (;;) {
        const int result = sqlite3_step(prepared);
        if (result == SQLITE_DONE)
            return rows;
        if (result != SQLITE_ROW)
            throw Error(fmt::format("{}: {}", path_, sqlite3_errmsg(db)));
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // Keeps NULL apart from empty text: NULL becomes an empty value, "" a string of length
            // zero.
            if (sqlite3_column_type(prepared, column) == SQLITE_NULL)
                row.emplace_back();
            else
                row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(prepared, column))));
        }
    }
}

void SqlFile::script(const std::string& statements) {
    char* message = nullptr;
    // Stops at the first statement that fails. Those before it stay in effect unless the script
    // opened a transaction.
    if (sqlite3_exec(connection_->handle, statements.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, because the message is freed before the throw.
        const std::string text = message ? message : "unknown fault";
        sqlite3_free(message);
        throw Error(fmt::format("{}: {}", path_, text));
    }
}

} // namespace tormalo
