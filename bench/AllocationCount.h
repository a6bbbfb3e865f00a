#pragma once
#include <cstdint>

// Heap allocations made so far by the whole benchmark binary (operator new is counted in
// ui_bench.cpp), for "allocations per frame once warm" counters.
uint64_t AllocationCount();
