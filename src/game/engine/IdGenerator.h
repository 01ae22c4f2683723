#pragma once
/// The one source of ids for teams and players, so that no two of a run share one.

namespace tormalo {

class IdGenerator {
public:
    int getNextId() { return ++lastId_; }

private:
    int lastId_ = 10000;
};

} // namespace tormalo
