#pragma once

#include <cstddef>

namespace model::bench {

// Heap allocations made through the replaced global operator new since the program started.
std::size_t AllocationCount();

}  // namespace model::bench
