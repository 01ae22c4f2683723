#pragma once
/// Wires the tutorial. Its connectors are not mapped here but while the tutorial runs, after the match's and the
/// missions' commands.

#include "framework/context/CommandMap.h"
#include "framework/context/MediatorMap.h"

namespace tormalo {

struct TutorialConfig {
    Injector& injector;
    CommandMap& commands;
    MediatorMap& mediators;

    void configure();
};

} // namespace tormalo
