#pragma once
/// The local store as a row of modules, of which this game has one: the device's encrypted store.

#include "base/localStorage/ILocalStorageService.h"
#include "platform/SealedStore.h"

#include <vector>

namespace tormalo {

class Device;

/// One place to keep bytes.
class ILocalStorageModule {
public:
    virtual ~ILocalStorageModule() = default;

    virtual bool isSupported() const = 0;
    virtual void saveData(std::string_view saveId, std::string_view bytes) = 0;
    virtual std::optional<std::string> loadData(std::string_view saveId) = 0;
    virtual void removeData(std::string_view saveId) = 0;

    /// Takes a damaged entry out of use without destroying it.
    virtual void setAside(std::string_view saveId, std::string_view fault) = 0;
};

class ELSModule : public ILocalStorageModule {
public:
    explicit ELSModule(const Device& device);

    bool isSupported() const override { return store_.isAvailable(); }
    void saveData(std::string_view saveId, std::string_view bytes) override { store_.write(saveId, bytes); }
    std::optional<std::string> loadData(std::string_view saveId) override { return store_.read(saveId); }
    void removeData(std::string_view saveId) override { store_.remove(saveId); }
    void setAside(std::string_view saveId, std::string_view fault) override { store_.setAside(saveId, fault); }

private:
    SealedStore store_;
};

/// Saves go to every supported module; a load is answered by the first that has something.
class LocalStorageService : public ILocalStorageService {
public:
    /// The module must outlive the service.
    void registerModule(ILocalStorageModule& module) { modules_.push_back(&module); }

    void saveString(std::string_view saveId, std::string_view data) override;
    void removeData(std::string_view saveId) override;

private:
    void load(std::string_view saveId, const Accept& accept) override;

    std::vector<ILocalStorageModule*> modules_;
};

} // namespace tormalo
