/*
 * Holds a list of listener pointers and passes hints and view changes on to them. Each public
 * broadcast wraps one listener call in a lambda, and the Broadcast template alone walks the list.
 * Pointers are called unchecked, so a listener must be removed before it is destroyed.
 */
#include "document/HintManager.h"

#include <algorithm>
#include <atomic>

#include "document/HintObjectNotify.h"

namespace {

std::atomic<HintManager*> g_mainFrameManager{nullptr};

} // namespace

HintManager* HintManager::GetMainFrameManager()
{
    return g_mainFrameManager.load();
}

void HintManager::SetMainFrameManager(HintManager* manager)
{
    g_mainFrameManager.store(manager);
}

void HintManager::AddListener(HintObjectNotify* listener)
{
    // Duplicates are accepted: a listener added twice is called twice per broadcast and needs two
    // removals.
    m_listeners.push_back(listener);
}

void HintManager::RemoveListener(HintObjectNotify* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

template <typename Call> void HintManager::Broadcast(Call call)
{
    // The count is read once; walking down from the end, a listener that
    // removes itself moves only the entries already called.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (i < GetSize())
            call(*m_listeners[static_cast<std::size_t>(i)]);
}

void HintManager::BroadcastHint(int hint, CObject* object)
{
    Broadcast([hint, object](HintObjectNotify& listener) { listener.OnHint(hint, object); });
}

void HintManager::BroadcastViewActivate(CView* view)
{
    Broadcast([view](HintObjectNotify& listener) { listener.OnViewActivate(view); });
}

void HintManager::BroadcastViewDeactivate(CView* view)
{
    Broadcast([view](HintObjectNotify& listener) { listener.OnViewDeactivate(view); });
}
