/*
 * Describes a skin as a name and a list of pairs, each naming a part of the rig and the picture
 * that replaces it. `dress` builds this for both rigs, and `facing` extends a copy.
 */
#include "game/engine/PlayerSkins.h"

#include "game/gameplay/enum/PlayerEnums.h"

#include <fmt/core.h>

namespace tormalo {
namespace {

/// The rigs differ only in their arms.
SpriterReplacement dress(RoleEnum rig, std::string_view jersey, int head, int skin,
                         std::initializer_list<std::string_view> arms) {
    // The name holds every input that changes the pictures; the arms follow from the rig. Equal
    // names therefore mean equal parts, as sharing by name requires.
    SpriterReplacement result{fmt::format("{}_{}_{}_{}", nameOf(rig), jersey, head, skin), {}};
    for (const char* part : {"body", "legs", "foot"})
        result.parts.push_back({part, fmt::format("{}_{}", part, jersey)});
    // With head 3, the part `head_sad` gets the picture `head_3_sad`.
    for (const char* mood : {"idle", "attention", "sad"})
        result.parts.push_back({fmt::format("head_{}", mood), fmt::format("head_{}_{}", head, mood)});
    for (const std::string_view arm : arms)
        result.parts.push_back({fmt::format("arm_{}", arm), fmt::format("arm_{}_{}", skin, arm)});
    return result;
}

} // namespace

FieldPlayerSkin::FieldPlayerSkin(std::string_view jersey, int head, int skin)
    : SpriterReplacement(dress(RoleEnum::FIELD_PLAYER, jersey, head, skin, {"attention", "idle"})) {}

FieldPlayerSkin FieldPlayerSkin::facing(std::string_view rivalJersey, int rivalHead) const {
    FieldPlayerSkin result = *this;
    // Without the suffix the clash skin would share the name, and so the data, of the plain one.
    result.name += fmt::format("_against_{}_{}", rivalJersey, rivalHead);
    result.parts.push_back({"figure_rival_head", fmt::format("head_{}_attention", rivalHead)});
    result.parts.push_back({"figure_rival_foot", fmt::format("foot_{}", rivalJersey)});
    return result;
}

KeeperSkin::KeeperSkin(std::string_view jersey, int head, int skin)
    : SpriterReplacement(dress(RoleEnum::KEEPER, jersey, head, skin, {"keeper_a", "keeper_b", "keeper_c"})) {}

} // namespace tormalo
