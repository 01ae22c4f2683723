#pragma once
/// The analytics client, which keeps its events and errors in the data folder, one line of JSON each.

#include "base/tracking/TrackingSignals.h"

#include <filesystem>

namespace tormalo {

class Device;

/// Fire and forget: nothing here throws, and a log that can't be written is reported once.
class Flox {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    /// The oldest lines make way when the file would grow beyond this.
    static constexpr std::size_t MAX_FILE_SIZE = 1 << 20;

    explicit Flox(const Device& device);

    /// Every line names the game and its version. The key is a secret, and is blotted out wherever it turns up.
    void init(std::string gameId, std::string gameKey, std::string version);

    void logEvent(const TrackEventVO& event);
    void logError(std::string_view message);

private:
    struct Record;

    void write(Record record);
    void append(const std::string& line) const;
    std::string withoutKey(std::string text) const;

    const Device& device_;
    std::filesystem::path path_;
    std::string gameId_;
    std::string gameKey_;
    std::string version_;
    bool hasFailed_ = false;
};

} // namespace tormalo
