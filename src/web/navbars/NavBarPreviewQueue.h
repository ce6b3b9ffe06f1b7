#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DrawObject;
class IDornelDoc;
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
    // A preview is being made: no other starts meanwhile.
    virtual bool IsBusy() const { return false; }
    // Makes the bar's preview before answering; false when it could not.
    virtual bool RenderNow(ScriptNavBarObject& /*bar*/, DrawObject* /*page*/) { return false; }
    // The markup the bar's no-script script writes for the page (mode 8
    // with noScript, else 9), added to markup; false when it failed.
    virtual bool RenderStatic(IDornelDoc* /*document*/, ScriptNavBarObject& /*bar*/, DrawObject* /*page*/,
                              CString& /*markup*/, bool /*noScript*/)
    {
        return false;
    }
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
    // Starts the first waiting bar's preview unless a tool is busy, the
    // renderer is busy or none is installed; true when one was started.
    bool OnIdle();
    // The bar's preview, made at once (it leaves the queue).
    bool RenderNow(ScriptNavBarObject* bar);
    // The bar as static markup for the page being published: false when
    // the bar, its document or the page is missing, or the rendering
    // failed (no renderer, not on the application's thread).
    bool RenderStatic(IDornelDoc* document, ScriptNavBarObject* bar, DrawObject* page, CString& markup,
                      bool noScript);

private:
    struct Entry
    {
        ScriptNavBarObject* bar;
        DrawObject* page;
    };
    std::vector<Entry> m_Entries;
};
