#pragma once

#include "web/sitemanager/WebResourceListItem.h"

class FileResourceList;
class SelectionCmd;

// A resource an object holds itself, picked out by an index (a state or an
// entry of its own list): the rollover, video and applet rows. The row is
// described by the name the object gives its HTML code, lies on the
// object's spread and edits the object in its own dialog.
class WebResourceListItemObjectResource : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemObjectResource)

public:
    WebResourceListItemObjectResource(DornelDoc* document, DrawObject* object, int index, UINT usageId);

    DrawObject* GetObject() const { return m_pObject; }
    int GetIndex() const { return m_nIndex; }

    // The base test, the same object and the same index.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override { return m_pObject; }

    // The object's description, and its HTML id after a blank when it has one.
    static CString OwnerNameOf(DrawObject* object);

protected:
    // Runs the kind's selection command on a selection of the object.
    void RunOnObject(CmdTransaction& transaction, SelectionCmd* command) const;
    virtual UINT GetUsageId() const { return m_nUsageId; }
    // The entry of the object's list at the index; null outside it.
    static VorelGDI::DocResource* ListEntry(const FileResourceList* list, int index);

private:
    DrawObject* m_pObject;
    int m_nIndex;
    UINT m_nUsageId;
};
