#pragma once

// Limits on the process itself, for a helper that works on hostile input: whatever the input
// makes it do, it cannot take the machine's memory or its processor for long.

// Set in a build with the address sanitizer (GCC or clang), whose shadow memory rules out a
// memory cap and whose allocator keeps freed memory in quarantine.
#if defined(__SANITIZE_ADDRESS__)
#define MIRELON_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRELON_ADDRESS_SANITIZER 1
#endif
#endif

namespace process {

#ifdef MIRELON_ADDRESS_SANITIZER
inline constexpr bool kSanitizingAddresses = true;
#else
inline constexpr bool kSanitizingAddresses = false;
#endif

// Caps this process's memory (its data: the heap and every private writable mapping) at
// `memoryBytes` and its processor time at `cpuSeconds`. Past the memory, allocations fail; past
// the time, the process ends (on Linux and macOS at the signal SIGXCPU, which the caller may
// catch to say so). Core dumps are turned off. Returns false when a limit could not be set.
// Builds with the address sanitizer get no memory cap: its shadow memory alone is beyond any.
bool limitThisProcess(long long memoryBytes, int cpuSeconds);

} // namespace process
