#include "present/KeepLoaded.h"

#include <dlfcn.h>
#include <link.h>

namespace present {

void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            // The main program has no name here; every other object is opened again by its
            // path: RTLD_NOLOAD loads nothing new, RTLD_NODELETE pins it. The handle's
            // reference is left on purpose.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace present
