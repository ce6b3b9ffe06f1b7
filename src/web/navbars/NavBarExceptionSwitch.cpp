#include "web/navbars/NavBarExceptionSwitch.h"

#include <atomic>

namespace {
// Read by the export's worker threads.
std::atomic<bool> g_bLetThrough{false};
} // namespace

bool NavBarExceptionSwitch::IsOn()
{
    return g_bLetThrough.load(std::memory_order_acquire);
}

void NavBarExceptionSwitch::Set(bool on)
{
    g_bLetThrough.store(on, std::memory_order_release);
}
