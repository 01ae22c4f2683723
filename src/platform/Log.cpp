/*
 * Sends messages to standard error and hands warnings and errors to the newest living collector as
 * well. Collectors enter a shared list when they are made and leave it when they die.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace tormalo {
namespace {

std::vector<ProblemCollector*> collectors;

spdlog::level::level_enum severityOf(LogLevel level) {
    switch (level) {
    case LogLevel::INFO: return spdlog::level::info;
    case LogLevel::WARNING: return spdlog::level::warn;
    case LogLevel::ERROR: break;
    }
    return spdlog::level::err;
}

} // namespace

void writeLog(LogLevel level, const std::string& message) {
    // The sink is the single-threaded kind and the list has no lock, so calls from several threads
    // must not overlap.
    static spdlog::logger logger("tormalo", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.log(severityOf(level), message);
    if (level != LogLevel::INFO && !collectors.empty())
        collectors.back()->problems_.push_back(message);
}

ProblemCollector::ProblemCollector() {
    collectors.push_back(this);
}

ProblemCollector::~ProblemCollector() {
    // Erased by value, so collectors may die in any order.
    std::erase(collectors, this);
}

std::vector<std::string> ProblemCollector::take() {
    return std::exchange(problems_, {});
}

} // namespace tormalo
