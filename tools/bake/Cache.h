/// Keeps baked results under the digest of what they were made from.
#pragma once

#include "bake/Files.h"

#include <functional>

namespace tormalo::bake {

/// A short fingerprint of some bytes, in hexadecimal.
std::string digest(std::string_view bytes);

/// A folder of results that any number of bakers and threads may share. Entries never go out of date, because a
/// result is filed under its recipe and the baker that made it; they are only dropped when nobody uses them.
class Cache {
public:
    explicit Cache(Path folder);

    /// The files kept for `recipe`, made first if there are none. The recipe must hold all that `make` depends on.
    Bundle fetch(std::string_view recipe, const std::function<Bundle()>& make) const;

    /// Deletes the entries that have not been fetched for two weeks.
    void dropUnused() const;

private:
    Path folder_;
    std::string baker_;
};

} // namespace tormalo::bake
