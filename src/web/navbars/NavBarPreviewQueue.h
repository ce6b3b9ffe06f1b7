#pragma once

#include <vector>

class DrawObject;
class ScriptNavBarObject;

// What makes the picture of a script bar: the editing layer renders the
// bar's preview page in its hidden browser and hands the picture back with
// ScriptNavBarObject::SetPreview (none after a failure), clearing the bar's
// busy flag. Without one installed no bar gets a fresh preview and bars
// show their stored preview or placeholder.
class INavBarPreviewRenderer
{
public:
    virtual ~INavBarPreviewRenderer() = default;
    // Starts the bar's preview as seen on the page; false when it cannot.
    virtual bool StartPreview(ScriptNavBarObject& bar, DrawObject* page) = 0;
    // The bar goes away or changed: a preview being made for it is dropped.
    virtual void CancelPreview(ScriptNavBarObject& bar) = 0;
};

// Bars waiting for a fresh preview, taken one at a time in idle time.
class NavBarPreviewQueue
{
public:
    static NavBarPreviewQueue& Get();
    // Not owned; null removes it.
    static void InstallRenderer(INavBarPreviewRenderer* renderer);
    static INavBarPreviewRenderer* GetRenderer();

    // Appends the bar once, with the page it is seen on.
    void Queue(ScriptNavBarObject* bar, DrawObject* page);
    // Takes the bar out, and cancels a preview being made for it.
    void Remove(ScriptNavBarObject* bar);
    bool IsQueued(const ScriptNavBarObject* bar) const;
    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    // Starts the first waiting bar's preview unless a tool is busy or no
    // renderer is installed; true when one was started.
    bool OnIdle();

private:
    struct Entry
    {
        ScriptNavBarObject* bar;
        DrawObject* page;
    };
    std::vector<Entry> m_Entries;
};
