#pragma once
// KeepLoaded: the shared libraries the process has loaded so far stay loaded for its life.
//
// SDL and the drivers it brings in (Mesa's GL driver, the audio back-ends) load libraries
// at run time and unload them when the window or device closes. Some of them keep memory
// they never free; once the library is unloaded, that memory is no longer reachable from
// its globals and a leak checker reports it with stack frames that name no library (so no
// suppression can match). Kept loaded, the memory stays reachable, and a library opened
// again by the next window is the one already there.

namespace present {

// Marks every library loaded now as never to be unloaded (once each; cheap to repeat).
void KeepLoadedLibraries();

}  // namespace present
