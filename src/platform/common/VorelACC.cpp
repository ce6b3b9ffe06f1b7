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
    if (list.empty())
        Listeners().erase(found);
}

void RaiseShortcut(int contextId, const CString& text)
{
    const auto found = Listeners().find(contextId);
    if (found == Listeners().end())
        return;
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

} // namespace VorelACC
