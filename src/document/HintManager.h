#pragma once

#include <vector>

class CObject;
class CView;
class HintObjectNotify;

// The main frame's list of windows that follow every document's update
// hints and the active page view. It owns none of them.
class HintManager
{
public:
    HintManager() = default;
    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;

    // The manager of the main frame, null while there is none; the main
    // frame sets it when built and clears it when destroyed.
    static HintManager* GetMainFrameManager();
    static void SetMainFrameManager(HintManager* manager);

    void AddListener(HintObjectNotify* listener);
    // Removes the first entry equal to the pointer; nothing when absent.
    void RemoveListener(HintObjectNotify* listener);
    int GetSize() const { return static_cast<int>(m_listeners.size()); }

    // Each broadcast calls the listeners from the last registered to the
    // first. A listener may remove itself meanwhile; one added meanwhile is
    // not called in this broadcast.
    void BroadcastHint(int hint, CObject* object);
    void BroadcastViewActivate(CView* view);
    void BroadcastViewDeactivate(CView* view);

private:
    template <typename Call> void Broadcast(Call call);

    std::vector<HintObjectNotify*> m_listeners;
};
