/*
 * Looks up keys from the current context upwards through its parents, and passes a context's
 * shortcut texts to the listeners registered under its id. The listeners, the current context id,
 * the context list and the refresh handler are shared by the whole program. Lookups find nothing
 * until SetContexts has given a list; only its address is kept, so the list must stay alive until
 * another one or null replaces it.
 */
#include "platform/common/VorelACC.h"

#include <algorithm>
#include <map>
#include <vector>

namespace VorelACC {

namespace {

// Shortcuts are keys: only the UI thread reaches these.
std::map<int, std::vector<Listener*>>& Listeners()
{
    static std::map<int, std::vector<Listener*>> listeners;
    return listeners;
}

int g_nContext = 0;
Contexts* g_pContexts = nullptr;

RefreshHandler& Refresh()
{
    static RefreshHandler handler;
    return handler;
}

} // namespace

void AddListener(int contextId, Listener* listener)
{
    if (!listener)
        return;
    std::vector<Listener*>& list = Listeners()[contextId];
    if (std::find(list.begin(), list.end(), listener) == list.end())
        list.push_back(listener);
}

void RemoveListener(int contextId, Listener* listener)
{
    const auto found = Listeners().find(contextId);
    if (found == Listeners().end())
        return;
    std::vector<Listener*>& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    // A context without listeners keeps no entry in the map; the reference "list" is dead once the
    // entry is erased.
    if (list.empty())
        Listeners().erase(found);
}

void RaiseShortcut(int contextId, const CString& text)
{
    const auto found = Listeners().find(contextId);
    if (found == Listeners().end())
        return;
    // OnShortcut may add or remove listeners, which would upset a loop over the live list. One
    // added meanwhile is not in the copy and first hears the next shortcut.
    const std::vector<Listener*> copy = found->second;
    for (Listener* listener : copy) {
        // One told earlier may have removed this one.
        const auto now = Listeners().find(contextId);
        if (now == Listeners().end())
            return;
        if (std::find(now->second.begin(), now->second.end(), listener) != now->second.end())
            listener->OnShortcut(contextId, text);
    }
}

int GetListenerCount(int contextId)
{
    const auto found = Listeners().find(contextId);
    return found == Listeners().end() ? 0 : int(found->second.size());
}

int SetContext(int contextId)
{
    const int previous = g_nContext;
    g_nContext = contextId;
    return previous;
}

int GetContext()
{
    return g_nContext;
}

void SetContexts(Contexts* contexts)
{
    g_pContexts = contexts;
}

ContextDef* FindContext(int contextId)
{
    if (!g_pContexts)
        return nullptr;
    for (ContextDef& context : *g_pContexts)
        if (context.m_nContextId == contextId)
            return &context;
    return nullptr;
}

const AcceleratorDef* FindAccelerator(const Key& key)
{
    // A chain of parents ends in one without; a loop ends at the count.
    int id = g_nContext;
    for (int step = 0; step < 16 && id >= 0; ++step) {
        const ContextDef* context = FindContext(id);
        if (!context)
            return nullptr;
        // The nearest context wins: if context 5 has parent 2 and both bind the key, the row of 5
        // is returned.
        if (const AcceleratorDef* row = context->FindAcceleratorByKey(key))
            return row;
        id = context->m_nParentContext;
    }
    return nullptr;
}

std::vector<Key> KeysOfCommand(int contextId, int command)
{
    std::vector<Key> keys;
    int id = contextId;
    // Two contexts that name each other as parent are visited 8 times each; the search in keys
    // below keeps their keys from being listed twice.
    for (int step = 0; step < 16 && id >= 0; ++step) {
        ContextDef* context = FindContext(id);
        if (!context)
            break;
        if (const AcceleratorDef* row = context->FindAcceleratorByCommand(command))
            for (const Key& key : row->m_defaultKeys)
                // A key the context binds to an earlier row first is that
                // row's, not this one's.
                if (const AcceleratorDef* bound = context->FindAcceleratorByKey(key);
                    bound == row && std::find(keys.begin(), keys.end(), key) == keys.end())
                    keys.push_back(key);
        id = context->m_nParentContext;
    }
    return keys;
}

void RefreshContext(ContextDef* context)
{
    // Without a handler the call does nothing, so setting an empty handler turns the notice off.
    if (Refresh())
        Refresh()(context);
}

void SetRefreshHandler(RefreshHandler handler)
{
    Refresh() = std::move(handler);
}

} // namespace VorelACC
