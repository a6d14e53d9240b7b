#pragma once
// Counts the heap allocations of the whole process (operator new, every form). The executable that
// includes this header links AllocationCounter.cpp, which replaces the global operator new.
namespace alloccount {

long Allocations();

}  // namespace alloccount
