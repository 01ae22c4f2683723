#include "base/tracking/Flox.h"

#include "base/tracking/TrackingJson.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/UserFiles.h"

namespace tormalo {
namespace {

/// Dropping a quarter at a time spares a full log from being rewritten for every line.
constexpr std::size_t SIZE_AFTER_DROPPING = Flox::MAX_FILE_SIZE / 4 * 3;

constexpr std::size_t MAX_TEXT_SIZE = 4096;

/// The newest whole lines that fit into `size` bytes.
std::string_view lastLines(std::string_view lines, std::size_t size) {
    if (lines.size() <= size)
        return lines;
    return lines.substr(lines.find('\n', lines.size() - size - 1) + 1);
}

/// The whole lines among the file's last `size` bytes: not the one that they begin inside, nor what a crash left of a
/// line that was being written.
std::string wholeLinesAtEnd(const std::filesystem::path& path, std::size_t size) {
    // The byte before them tells whether they begin with a line.
    const std::string end = readUserFile(path, size + 1);
    const std::size_t first = end.size() > size ? end.find('\n') + 1 : 0;
    const std::size_t last = end.rfind('\n') + 1;
    return first < last ? end.substr(first, last - first) : std::string();
}

} // namespace

struct Flox::Record {
    nlohmann::json fields;
};

Flox::Flox(const Device& device)
    : device_(device), path_(std::filesystem::path(device.facts().dataFolder) / FILE_NAME) {}

void Flox::init(std::string gameId, std::string gameKey, std::string version) {
    gameId_ = std::move(gameId);
    gameKey_ = std::move(gameKey);
    version_ = std::move(version);
}

void Flox::logEvent(const TrackEventVO& event) {
    Record record{{{"event", event.eventID}}};
    if (event.properties)
        record.fields["properties"] = toJson(*event.properties);
    write(std::move(record));
}

void Flox::logError(std::string_view message) {
    // Cutting first could leave a part of the key.
    write({{{"error", withoutKey(std::string(message)).substr(0, MAX_TEXT_SIZE)}}});
}

void Flox::write(Record record) {
    record.fields["time"] = device_.millisecondsSince1970();
    record.fields["gameId"] = gameId_;
    record.fields["version"] = version_;
    try {
        append(withoutKey(record.fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) + '\n');
    } catch (const std::exception& fault) {
        if (!std::exchange(hasFailed_, true))
            logWarning("The analytics log cannot be written: {}", fault.what());
    }
}

void Flox::append(const std::string& line) const {
    const FolderLock lock(path_.parent_path());
    const std::size_t size = std::filesystem::exists(path_) ? std::filesystem::file_size(path_) : 0;
    if (size + line.size() <= MAX_FILE_SIZE) {
        appendToFile(path_, line);
        return;
    }
    // However large the file has grown, only what it is kept at is read.
    std::string lines = size > 0 ? wholeLinesAtEnd(path_, MAX_FILE_SIZE) : std::string();
    lines += line;
    replaceFile(path_, lastLines(lines, SIZE_AFTER_DROPPING));
}

std::string Flox::withoutKey(std::string text) const {
    if (!gameKey_.empty())
        for (auto at = text.find(gameKey_); at != std::string::npos; at = text.find(gameKey_, at + 1))
            text.replace(at, gameKey_.size(), gameKey_.size(), '*');
    return text;
}

} // namespace tormalo
