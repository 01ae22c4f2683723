#pragma once
/// The player and the player's friends as the social network knows them.

#include "framework/util/Strings.h"

#include <optional>
#include <string>
#include <vector>

namespace tormalo {

struct FacebookProfileVO {
    std::string id;
    std::string name;
    std::string email;
    std::string first_name;
    std::string gender;
    bool installed = false;
};

struct FacebookModel {
    std::optional<FacebookProfileVO> myProfile;
    /// The friends who play the game and let it see them.
    std::optional<std::vector<FacebookProfileVO>> friendsInApp;

    void reset() {
        myProfile.reset();
        friendsInApp.reset();
    }

    /// The full names of everyone known, by their id on the social network.
    StringMap<std::string> namesById() const {
        StringMap<std::string> names;
        if (myProfile)
            names.emplace(myProfile->id, myProfile->name);
        for (const FacebookProfileVO& person : friendsInApp.value_or(std::vector<FacebookProfileVO>()))
            names.emplace(person.id, person.name);
        return names;
    }
};

} // namespace tormalo
