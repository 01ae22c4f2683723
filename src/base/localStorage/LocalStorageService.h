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
    /// These two say whether the change is kept.
    virtual bool saveData(std::string_view saveId, std::string_view bytes) = 0;
    virtual bool removeData(std::string_view saveId) = 0;
    virtual std::optional<std::string> loadData(std::string_view saveId) = 0;

    /// Takes a damaged entry out of use without destroying it.
    virtual void setAside(std::string_view saveId, std::string_view fault) = 0;
    virtual void keepCopy(std::string_view saveId) = 0;

    /// Where what could not be read was kept aside, if anything was.
    virtual std::optional<std::string> keptAside() const = 0;
};

class ELSModule : public ILocalStorageModule {
public:
    explicit ELSModule(const Device& device);

    bool isSupported() const override { return store_.isAvailable(); }
    bool saveData(std::string_view saveId, std::string_view bytes) override { return store_.write(saveId, bytes); }
    bool removeData(std::string_view saveId) override { return store_.remove(saveId); }
    std::optional<std::string> loadData(std::string_view saveId) override { return store_.read(saveId); }
    void setAside(std::string_view saveId, std::string_view fault) override { store_.setAside(saveId, fault); }
    void keepCopy(std::string_view saveId) override { store_.keepCopy(saveId); }
    std::optional<std::string> keptAside() const override { return store_.keptAside(); }

private:
    SealedStore store_;
};

/// Saves go to every supported module; a load is answered by the first that has something. A save that no module keeps
/// is lost.
class LocalStorageService : public ILocalStorageService {
public:
    /// The module must outlive the service.
    void registerModule(ILocalStorageModule& module) { modules_.push_back(&module); }

    void saveString(std::string_view saveId, std::string_view data) override;
    void removeData(std::string_view saveId) override;
    void keepCopy(std::string_view saveId) override;
    bool hasLostASave() const override { return hasLostASave_; }
    std::optional<std::string> keptAside() const override;

private:
    void load(std::string_view saveId, const Accept& accept) override;

    /// Makes a change in every supported module.
    template <class Change>
    void change(Change change);

    std::vector<ILocalStorageModule*> modules_;
    bool hasLostASave_ = false;
};

} // namespace tormalo
