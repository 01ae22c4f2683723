/*
 * Binds the indicator signals to the commands that carry them out, so that senders need to know
 * the signals alone. A new indicator needs its pair here.
 */
#include "game/gameplay/indicators/IndicatorsConfig.h"

#include "game/gameplay/indicators/IndicatorCommands.h"
#include "game/gameplay/indicators/IndicatorSignals.h"

namespace tormalo {

void IndicatorsConfig::configure() {
    commands.map<ShowPathSignal, ShowPathCommand>();
    commands.map<ShowPossibleMovesSignal, ShowPossibleMovesCommand>();
    commands.map<ShowSelectablePlayerSignal, ShowSelectablePlayerCommand>();
    commands.map<ShowSelectedPlayerSignal, ShowSelectedPlayerCommand>();
    commands.map<ShowPossibleShotsSignal, ShowPossibleShotsCommand>();

    commands.map<ClearPathSignal, ClearPathCommand>();
    commands.map<ClearPossibleMovesSignal, ClearPossibleMovesCommand>();
    commands.map<ClearSelectablePlayerSignal, ClearSelectablePlayerCommand>();
    commands.map<ClearSelectedPlayerSignal, ClearSelectedPlayerCommand>();
    commands.map<ClearPossibleShotsSignal, ClearPossibleShotsCommand>();
    commands.map<ClearUsefulPlayerSignal, ClearUsefulPlayerCommand>();
    // The macro runs the same six clear commands that are bound singly above, so a change to one
    // of them reaches both ways of clearing.
    commands.map<ClearAllIndicatorsSignal, ClearAllIndicatorsMacro>();
}

} // namespace tormalo
