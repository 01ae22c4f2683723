#pragma once
/// The questions that the rules ask about the ball.

#include "game/engine/BoardNodes.h"

namespace tormalo {

/// The ball's cell is where it lies or is held; from the moment of a kick it is where the flight will end.
class BallEntityModel {
public:
    explicit BallEntityModel(Engine& engine) : balls_(engine.nodes<BallNode>()) {}

    /// Null while no match board stands.
    BallNode* getBall() const { return balls_.first(); }

    /// Null unless the ball is on that cell.
    BallNode* getBallAtPosition(CubePos position) const {
        return balls_.findIf([&](const BallNode& ball) { return ball.cell() == position; });
    }

private:
    const NodeList<BallNode>& balls_;
};

} // namespace tormalo
