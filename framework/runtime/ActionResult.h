#pragma once
// ActionResult: the result of a game action; emptyResult() is the one shared
// empty result, made on first use and kept for the life of the program.

namespace Korvo::Game {

class ActionResult {
public:
    virtual ~ActionResult() = default;

    static ActionResult& emptyResult() {
        static ActionResult* empty = new ActionResult();  // never destroyed: usable during shutdown
        return *empty;
    }
};

}  // namespace Korvo::Game
