#pragma once
/// The backend's calls answered inside the game, from a file in the data folder, for a game that has no title id.

#include "base/backend/BackendTransport.h"

#include <deque>
#include <memory>

namespace tormalo {

class SqlFile;

/// It holds this installation's one account: logins of any kind reach it, boards list only it, and friends are
/// none. As on the hosted service, a board lists only those who have a value, but the calls around the player list
/// the player even without one, with 0 at the first place. Answers come on the next frame, as they would from afar. Its
/// file is its own, apart from the saves, so losing it costs no progress: the game then takes it as a new account.
/// Every value read from the file is checked; a file that does not read as written is renamed to `*.damaged-N`, said
/// once, and begun again with what could be read.
class EmbeddedBackend : public BackendTransport {
public:
    static constexpr std::string_view FILE_NAME = "backend.db";
    /// The events kept, the newest.
    static constexpr int MAX_EVENTS = 1000;

    /// `now` gives the time of day for the records, in milliseconds since 1970.
    EmbeddedBackend(const std::string& dataFolder, std::function<std::int64_t()> now);
    ~EmbeddedBackend() override;

    void call(BackendCall call, Handler handler) override;
    void advance() override;

    /// What a call would be answered with now. Public for tests.
    BackendAnswer answer(const BackendCall& call);

private:
    std::string path_;
    std::function<std::int64_t()> now_;
    std::unique_ptr<SqlFile> file_;
    std::deque<std::pair<BackendCall, Handler>> calls_;
    bool hasFailed_ = false;

    void open();
    nlohmann::json login(const BackendCall& call, bool mayCreate);
    nlohmann::json board(const std::string& statistic, bool isAroundPlayer);
    std::optional<nlohmann::json> account();
    std::string timestamp() const;
};

} // namespace tormalo
