#pragma once

#include <cstdint>

namespace heap {

// Heap allocations made through the global operator new since the program started. Only
// programs that link `nonogram_allocation_counter` count: it replaces operator new.
std::uint64_t AllocationCount();

}  // namespace heap
