#pragma once
// EL, the editor log: the same 48 operations as DL with the same behaviour, for
// editor builds only. Call it through the KORVO_EL_* macros: in a build without
// ENGINE_EDITOR each call disappears together with the evaluation of its
// arguments. The operations themselves exist in every build.
//
//   KORVO_EL_INFO("loaded {0}", name);   KORVO_EL_ERRORT("Pool", "bad {0}", id);

#include "framework/foundation/logging/DL.h"

class EL : public DL {
public:
    EL() = delete;
};

#if defined(ENGINE_EDITOR)
#define KORVO_EL_INFO(...) ::EL::Info(__VA_ARGS__)
#define KORVO_EL_WARN(...) ::EL::Warn(__VA_ARGS__)
#define KORVO_EL_ERROR(...) ::EL::Error(__VA_ARGS__)
#define KORVO_EL_INFOT(...) ::EL::InfoT(__VA_ARGS__)
#define KORVO_EL_WARNT(...) ::EL::WarnT(__VA_ARGS__)
#define KORVO_EL_ERRORT(...) ::EL::ErrorT(__VA_ARGS__)
#else
// Still compiled (so names used only here count as used) but never evaluated.
#define KORVO_EL_INFO(...) (true ? (void)0 : ::EL::Info(__VA_ARGS__))
#define KORVO_EL_WARN(...) (true ? (void)0 : ::EL::Warn(__VA_ARGS__))
#define KORVO_EL_ERROR(...) (true ? (void)0 : ::EL::Error(__VA_ARGS__))
#define KORVO_EL_INFOT(...) (true ? (void)0 : ::EL::InfoT(__VA_ARGS__))
#define KORVO_EL_WARNT(...) (true ? (void)0 : ::EL::WarnT(__VA_ARGS__))
#define KORVO_EL_ERRORT(...) (true ? (void)0 : ::EL::ErrorT(__VA_ARGS__))
#endif
