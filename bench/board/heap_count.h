#pragma once

#include <cstddef>

// Heap allocations made by the process so far (operator new is replaced in heap_count.cpp).
std::size_t HeapAllocations();
