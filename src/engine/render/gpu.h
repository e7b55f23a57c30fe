// Renderer internals shared by the GL sources: which GL context is current, so that a texture or target
// made before (or outliving) a context recreates or forgets its GL objects instead of using stale names.
#pragma once
#include <cstdint>

namespace eng::gpu {

std::uint64_t Generation();  // 0 while no context is current
void SetGeneration(std::uint64_t generation);
std::uint64_t NewGeneration();
// Throws std::logic_error unless a context is current; `what` names the caller.
void RequireContext(const char* what);

}  // namespace eng::gpu
