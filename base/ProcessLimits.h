#pragma once

// Limits on the process itself, for a helper that works on hostile input: whatever the input
// makes it do, it cannot take the machine's memory or its processor for long.

namespace process {

// Caps this process's memory (its data: the heap and every private writable mapping) at
// `memoryBytes` and its processor time at `cpuSeconds`. Past the memory, allocations fail; past
// the time, the process ends (on Linux and macOS at the signal SIGXCPU, which the caller may
// catch to say so). Core dumps are turned off. Returns false when a limit could not be set.
// Builds with the address sanitizer get no memory cap: its shadow memory alone is beyond any.
bool limitThisProcess(long long memoryBytes, int cpuSeconds);

} // namespace process
