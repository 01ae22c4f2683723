/*
 * Builds the hex layouts from the tile constants and keeps the open board's one in runtime state,
 * which begins with the match layout.
 */
#include "game/engine/Transformations.h"

#include "base/application/Runtime.h"
#include "game/engine/BoardConstants.h"

namespace tormalo::Transformations {
namespace {

using namespace TileMapConstants;

struct OpenBoard {
    std::shared_ptr<IHexTransformation> hex = CreateMatchHexTransformation();
};

} // namespace

std::shared_ptr<IHexTransformation> CreateMatchHexTransformation() {
    return std::make_shared<HexOddRTransformation>(MATCH_TILE_SIZE_X, MATCH_TILE_SIZE_Y,
                                                   Point{MATCH_HEX_SIZE_X, MATCH_HEX_SIZE_Y});
}

std::shared_ptr<IHexTransformation> CreateSagamapHexTransformation() {
    return std::make_shared<HexOddQTransformation>(SAGA_MAP_TILE_SIZE_X, SAGA_MAP_TILE_SIZE_Y,
                                                   Point{SAGA_MAP_HEX_SIZE_X, SAGA_MAP_HEX_SIZE_Y});
}

const IHexTransformation& defaultHex() {
    // The reference is good only while this layout is held, so do not keep it across a call of
    // setDefaultHex.
    return *Runtime::state<OpenBoard>().hex;
}

void setDefaultHex(std::shared_ptr<IHexTransformation> transformation) {
    // Must not be null, since defaultHex dereferences it unchecked.
    Runtime::state<OpenBoard>().hex = std::move(transformation);
}

} // namespace tormalo::Transformations
