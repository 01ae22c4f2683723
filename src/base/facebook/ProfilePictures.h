#pragma once
/// The players' pictures from the social network, each fetched once a run and kept, like the assets.

#include "base/application/Settings.h"
#include "framework/display/Texture.h"
#include "framework/util/Lifetime.h"

#include <functional>

namespace tormalo::ProfilePictures {

/// A picture that is larger than this in bytes or pixels, or is no picture, is not shown and not asked for again.
inline constexpr std::size_t MAX_BYTES = 256 << 10;
inline constexpr int MAX_SIDE = 400;

/// The square picture of a user of the social network; the id is escaped, whatever it holds.
std::string addressOf(const Settings& settings, std::string_view facebookId);

/// Calls back with the picture: at once when it is held, else when it arrives while the owner still lives.
void load(const std::string& address, const Lifetime& owner, std::function<void(const Texture&)> onLoaded);

} // namespace tormalo::ProfilePictures
