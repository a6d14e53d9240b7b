#pragma once
// Counts the heap allocations of the whole process (operator new, every form). The executable that
// includes this header links AllocationCounter.cpp, which replaces the global operator new.
namespace alloccount {

long Allocations();
// Calls `seen` on each allocation from now on (null: stop), outside any allocation it makes itself:
// a benchmark prints where a frame's allocations come from.
void SetWatcher(void (*seen)());

}  // namespace alloccount
