#pragma once
/// A small SQLite file for data that needs no seal, such as the embedded backend's.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tormalo {

using SqlValue = std::optional<std::string>; ///< None for NULL; numbers come as their text.
using SqlRow = std::vector<SqlValue>;

/// Every statement is a transaction of its own, on the disk when it returns. A fault throws `SqlFile::Error`, which
/// names the file and the fault.
class SqlFile {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens the file, or begins it.
    explicit SqlFile(const std::string& path);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    /// Runs one statement with its `?` parameters bound in order, and returns the rows that it gives.
    std::vector<SqlRow> run(const std::string& statement, const std::vector<SqlValue>& parameters = {});

    /// Statements separated by semicolons, without parameters.
    void script(const std::string& statements);

private:
    std::string path_;
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace tormalo
