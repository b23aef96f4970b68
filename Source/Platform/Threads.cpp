#include "Platform/Threads.h"

#include <sys/resource.h>
#include <unistd.h>

void LowerThreadPriority()
{
    // On Linux each thread has a niceness of its own.
    constexpr int ExtraNiceness = 5;
    const auto Thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, Thread, getpriority(PRIO_PROCESS, Thread) + ExtraNiceness);
}
