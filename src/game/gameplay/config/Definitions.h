#pragma once
/// What the registries of players, teams, formations and pitches have in common.

#include <map>
#include <stdexcept>
#include <string>

namespace tormalo {

/// Records by their `definitionId`. A record keeps its address for the whole run, so others may point at it.
template <class VO>
class Definitions {
public:
    /// `kind` is what an error calls one record.
    explicit Definitions(const char* kind) : kind_(kind) {}

    /// Replaces an earlier record of the same id.
    void add(const VO& record) { records_.insert_or_assign(record.definitionId, record); }

    bool contains(int definitionId) const { return records_.contains(definitionId); }

    const VO& get(int definitionId) const {
        const auto found = records_.find(definitionId);
        if (found == records_.end())
            throw std::out_of_range("There is no " + std::string(kind_) + " " + std::to_string(definitionId));
        return found->second;
    }

private:
    const char* kind_;
    std::map<int, VO> records_;
};

} // namespace tormalo
