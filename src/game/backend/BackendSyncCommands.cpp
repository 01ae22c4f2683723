/*
 * Reads the server's records into the models, decides whether they or the local save win, and
 * carries the decision out. The steps share `GameBackendModel`: the local star total is noted
 * before the records overwrite the models, the server's total after. The decision then either
 * loads the local save back and marks it for upload, or writes the models to the device. Start-up,
 * social login and timed retries all run this same settling.
 */
#include "game/backend/BackendSyncCommands.h"

#include "framework/util/Zlib.h"
#include "game/backend/BackendLoginCompleteMacro.h"
#include "game/backend/LocalDataCommands.h"
#include "game/gameplay/historyMode/HistoryModeDataCommands.h"
#include "game/gameplay/missions/MissionsCommands.h"
#include "platform/Base64.h"
#include "platform/Log.h"

namespace tormalo {

namespace {

// Absent and damaged are kept apart because an absent record is still passed on to the parse
// commands, as an empty value, while a damaged one is not.
enum class Reading { ABSENT, READ, DAMAGED };

/// A record's object, or why there is none. What can't be read is logged and leaves that progress alone.
template <class T>
std::pair<Reading, std::optional<T>> readRecord(const UserDataRecords& records) {
    const auto found = records.find(T::ITEM_ID);
    if (found == records.end())
        return {Reading::ABSENT, std::nullopt};
    const auto fail = [&](std::string_view fault) {
        logWarning("The backend's record {} is kept out: {}", T::ITEM_ID, fault);
        return std::pair{Reading::DAMAGED, std::optional<T>()};
    };
    const std::optional<std::string> packed = decodeBase64(found->second.Value);
    if (!packed)
        return fail("it is not Base64");
    // The limit keeps a small stream from unpacking into unbounded memory: 4 << 20 is 4194304
    // bytes.
    const std::optional<std::string> bytes = zlibUncompress(*packed, MAX_RECORD_BYTES);
    if (!bytes)
        return fail(fmt::format("it is no zlib stream of at most {} bytes", MAX_RECORD_BYTES));
    try {
        // Decoding can fail in two ways, with an empty result or with an exception, and both end
        // as `DAMAGED`.
        std::optional<T> object = amf::Codec<T>::decode(*bytes);
        if (!object)
            return fail("it holds another kind of object");
        return {Reading::READ, std::move(object)};
    } catch (const std::exception& fault) {
        return fail(fault.what());
    }
}

/// Keeps a copy of the local progress that the server's replaces, as the store keeps what it could not read.
template <class T>
void replaceLocal(ILocalStorageService& storage, const T& progress) {
    const std::string bytes = amf::Codec<T>::encode(progress);
    // The copy has to come before the save, which overwrites the stored bytes. Equal bytes need
    // none, so settling again without a change leaves no further copy.
    if (const std::optional<std::string> stored = storage.loadString(T::ITEM_ID); stored && *stored != bytes)
        storage.keepCopy(T::ITEM_ID);
    storage.saveString(T::ITEM_ID, bytes);
}

} // namespace

void BackendDataUpdatedCommand::execute() {
    if (!update.data)
        return;
    // A missing record is progress that the account does not have; a damaged one is progress nobody can read.
    if (auto [reading, progress] = readRecord<HistoryModeProgressVO>(*update.data); reading != Reading::DAMAGED)
        commands.execute<ParseHistoryModeProgressCommand>(progress);
    if (auto [reading, counts] = readRecord<MissionCountsVO>(*update.data); reading != Reading::DAMAGED) {
        commands.execute<ParseMissionCountsCommand>(counts);
        if (!missions.matchCountings.empty()) {
            // Only after the parse above, which replaces the counters that the running match is
            // added to.
            missions.countMatchAgain();
            updateProgress.dispatch(true);
        }
    }
}

void GetInitialUserDataCommand::execute(Done done) {
    // The captures bind to the models themselves and not to this command, so the callback does not
    // depend on the command still existing when the answer comes.
    service.getUserData(std::move(done), [&stars = stars, &missions = missions, &backend = backend] {
        backend.localStars = stars.getTotalStars();
        backend.localCounts = missions.lifetimeCounts;
    });
}

void HandleAccountDataDifferencesCommand::execute() {
    // Taken out before any return, so that a later settling cannot pick up counters from this one.
    const std::optional<MissionCountsVO> localCounts = std::exchange(backend.localCounts, std::nullopt);
    if (!service.haveRecordsBeenRead()) {
        logInfo("The backend's progress could not be read, so the local save stays as it is");
        // Makes the guard skip the upload step that follows in the sequence.
        backend.isUploadPending = false;
        return;
    }
    // The embedded backend's one account is this installation's: every save is untagged there.
    const std::optional<std::string> tag = service.isEmbedded() ? std::nullopt : backend.accountInfoVO.playFabId;
    const bool isTagMatching = tag && tag == service.playFabId;
    // A tie goes to the server, unless the local save has moved on since the server last confirmed it: a match
    // played offline, or an upload that failed, may change the progress without changing the stars.
    const bool isChanged = service.hasUnconfirmedProgress();
    const bool isLocalAhead =
        backend.localStars > backend.serverStars || (isChanged && backend.localStars == backend.serverStars);
    // A tagged save wins only if the tag is the logged-in account and it is ahead: 40 local stars
    // tagged with another account lose to 3 on the server. An untagged save wins on a new account
    // or when ahead. At 12 stars each on an older account, it wins only with unconfirmed changes.
    const bool doesLocalWin = tag ? isTagMatching && isLocalAhead : service.isNewAccount || isLocalAhead;
    logInfo("Local {} stars{}, server {}: the {} progress wins", backend.localStars,
            isChanged ? " not yet uploaded" : "", backend.serverStars, doesLocalWin ? "local" : "server's");
    if (doesLocalWin) {
        // The models hold the server's progress by now. The upload reads from the models, so the
        // local save has to be back in them first.
        commands.execute<LoadLocalPersistenceDataCommand>();
        // The device's counters lag behind those of a match that is being played.
        if (localCounts)
            commands.execute<ParseMissionCountsCommand>(localCounts);
        backend.isUploadPending = true;
    } else {
        backend.isUploadPending = false;
        commands.execute<CurrentStateSaveLocalCommand>();
    }
}

void CurrentStateUploadToBackendCommand::execute(Done done) {
    struct Waiting {
        Subscriptions subscriptions;
        bool isOver = false;
    };
    auto waiting = std::make_shared<Waiting>();
    const auto finish = [waiting, done = std::move(done)] {
        // Either signal may answer, and more than once; only the first answer gets through to
        // `done`.
        if (std::exchange(waiting->isOver, true))
            return;
        waiting->subscriptions.clear();
        done(true);
    };
    // Connected before the upload is dispatched, so that an answer given during the dispatch is
    // heard too.
    waiting->subscriptions += dataUpdated.connect(finish);
    waiting->subscriptions += errors.connect(finish);
    backend.isUploadPending = false;
    upload.dispatch({PersistentItem(historyMode.getPersistenceDataVO()), PersistentItem(missions.lifetimeCounts)});
}

void CurrentStateSaveLocalCommand::execute() {
    replaceLocal(storage, historyMode.getPersistenceDataVO());
    replaceLocal(storage, missions.lifetimeCounts);
    service.progressIsTheServers();
    if (service.isEmbedded())
        return;
    // The tag goes with the progress just written, so the next settling can tell whose save this
    // is.
    backend.accountInfoVO.playFabId = service.playFabId;
    storage.saveObject(AccountInfoVO::ITEM_ID, backend.accountInfoVO);
}

void PostStarsStatisticCommand::execute() {
    if (!service.userAccountInfo)
        return;
    const int total = stars.getTotalStars();
    if (service.userAccountInfo->displayName.value_or("").find("fb_") != std::string::npos)
        service.updateUserStatistics(GameBackendStatisticsConstants::STARS, total);
    if (total > 0)
        service.updateUserStatistics(GameBackendStatisticsConstants::STARS_GLOBAL, total);
}

void BackendSettleMacro::run(Injector& injector, const Done& done) {
    // Holds off a retry that falls due while the steps run. It is cleared before the signal and
    // `done`, so that whoever hears of the end may start another settling.
    injector.get<GameBackendModel>().isSettling = true;
    BackendSettleSteps::run(injector, [&injector, done](bool success) {
        auto& service = injector.get<PlayFabService>();
        auto& backend = injector.get<GameBackendModel>();
        backend.isSettling = false;
        if (service.haveRecordsBeenRead())
            backend.failedFetches = 0;
        else if (service.isLoggedIn()) {
            // Waits 5, 10, 20 and 40 s after the first four failures; the fifth would give 5 * 16
            // = 80 and is cut to 60. Capping the exponent at 4 keeps the shift small however long
            // the failures go on.
            const double wait =
                std::min(LAST_RETRY_SECONDS, FIRST_RETRY_SECONDS * (1 << std::min(backend.failedFetches, 4)));
            ++backend.failedFetches;
            logInfo("The backend's progress is asked for again in {} s", wait);
            service.later(wait, [&injector] {
                // Unless another login has settled meanwhile, or is settling now.
                const auto& service = injector.get<PlayFabService>();
                if (service.isLoggedIn() && !service.haveRecordsBeenRead() &&
                    !injector.get<GameBackendModel>().isSettling)
                    runCommand<BackendSettleMacro>(injector, {});
            });
        }
        injector.get<BackendDataInitializedSignal>().dispatch(success);
        if (done)
            done(success);
    });
}

void BackendStartUpCommand::execute(Done done) {
    // The timer and the login sequence share this one callback, and whichever comes first uses it
    // up.
    auto waiting = std::make_shared<Done>(std::move(done));
    const auto stopWaiting = [waiting](bool success) {
        // Emptied before the call, so a second arrival finds nothing to run.
        if (const Done done = std::exchange(*waiting, {}))
            done(success);
    };
    service.later(WAIT_SECONDS, [waiting, stopWaiting] {
        // The timer fires even when the start-up has long gone on; the callback is empty then and
        // nothing is logged.
        if (*waiting)
            logInfo("The start-up goes on while the backend answers");
        stopWaiting(false);
    });
    Sequence<PlayFabInitialLoginCommand, Guarded<BackendSettleMacro, IsLoggedInGuard>>::run(injector, stopWaiting);
}

void BackendSocialLoginCommand::execute() {
    // The macro dispatches the end signal and hides the blocker itself, so this path returns
    // before doing either again.
    if (login.success && login.changedAccount) {
        runCommand<BackendLoginCompleteMacro>(injector, {});
        return;
    }
    if (login.success)
        saveStarsStatistic.dispatch();
    hideUiBlocker.dispatch();
    dataInitialized.dispatch(login.success);
}

} // namespace tormalo
