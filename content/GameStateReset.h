#pragma once
// Everything the game keeps at class level between two starts in one process, back to the
// state of a new process: the runtime's slots and registries, the channel, the records'
// flags, the script store, the tables, the loading's hooks and result. Tests and benchmarks
// that start the game more than once call it after engine::Engine::Reset (and then register
// the content again). The data directory is left alone.

namespace KorvoContent {

void ResetGameStateForTests();

}  // namespace KorvoContent
