#pragma once
/// The log, on standard error. A warning or an error is a problem: a healthy game has none, and tests fail on them.

#include <fmt/core.h>

#include <string>
#include <vector>

namespace tormalo {

enum class LogLevel { INFO, WARNING, ERROR };

void writeLog(LogLevel level, const std::string& message);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the warnings and errors that are logged while it lives and no newer collector does.
class ProblemCollector {
public:
    ProblemCollector();
    ~ProblemCollector();
    ProblemCollector(const ProblemCollector&) = delete;
    ProblemCollector& operator=(const ProblemCollector&) = delete;

    /// Hands over what has been logged since the last call.
    std::vector<std::string> take();

private:
    friend void writeLog(LogLevel level, const std::string& message);

    std::vector<std::string> problems_;
};

} // namespace tormalo
