/*
 * Runs each added release through std::async and keeps its future until Wait; a thread-local
 * pointer names the batch open on the calling thread.
 */
#include "platform/common/DeferredRelease.h"

#include <system_error>

namespace {

thread_local DeferredRelease* t_pCurrent = nullptr;

} // namespace

DeferredRelease::~DeferredRelease()
{
    Wait();
}

// Scopes may nest: the batch open before is remembered here and comes back when this scope ends.
DeferredRelease::Scope::Scope(DeferredRelease& batch) : m_pPrevious(t_pCurrent)
{
    t_pCurrent = &batch;
}

DeferredRelease::Scope::~Scope()
{
    t_pCurrent = m_pPrevious;
}

DeferredRelease* DeferredRelease::Current()
{
    return t_pCurrent;
}

void DeferredRelease::Add(std::function<void()> release)
{
    try {
        m_pending.push_back(std::async(std::launch::async, release));
    } catch (const std::system_error&) {
        release();
    }
}

void DeferredRelease::Wait()
{
    for (std::future<void>& pending : m_pending)
        pending.wait();
    m_pending.clear();
}
