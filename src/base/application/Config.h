#pragma once
/// What a feature's config works with.

#include "framework/context/CommandMap.h"
#include "framework/context/MediatorMap.h"

namespace tormalo {

/// Runs each config's `configure`, in the order given.
template <class... Configs>
void applyConfigs(Injector& injector) {
    (injector.create<Configs>().configure(), ...);
}

} // namespace tormalo
