#include "base/ProcessLimits.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace process {

namespace {

} // namespace

#ifdef _WIN32

bool limitThisProcess(long long memoryBytes, int cpuSeconds)
{
    // A job of its own holds the limits; the system ends the process at the time limit.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return false;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_TIME | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limits.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart = 10'000'000LL * cpuSeconds;
    if (!kSanitizingAddresses) {
        limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        limits.ProcessMemoryLimit = SIZE_T(memoryBytes);
    }
    return SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)
        && AssignProcessToJobObject(job, GetCurrentProcess());
}

#else

bool limitThisProcess(long long memoryBytes, int cpuSeconds)
{
    bool all = true;
    const rlimit noCore{0, 0};
    all = setrlimit(RLIMIT_CORE, &noCore) == 0 && all;
    // The soft limit sends SIGXCPU; the hard one, a second later, ends a process that ignored it.
    const rlimit time{rlim_t(cpuSeconds), rlim_t(cpuSeconds) + 1};
    all = setrlimit(RLIMIT_CPU, &time) == 0 && all;
    if (!kSanitizingAddresses) {
        // The data limit counts what the process writes to, not the libraries and fonts it maps,
        // so the cap is on what the input can make it allocate.
        const rlimit memory{rlim_t(memoryBytes), rlim_t(memoryBytes)};
        all = setrlimit(RLIMIT_DATA, &memory) == 0 && all;
    }
    return all;
}

#endif

} // namespace process
