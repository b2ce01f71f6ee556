#pragma once

#include <cstdint>

namespace headless_bench {

// Heap allocations made through operator new since the program started; counted by the
// replaced global operator new of this benchmark binary.
std::uint64_t AllocationCount();

}  // namespace headless_bench
