/*
 * Row for one file in an imported rollover's resource list, found by rollover and index. The name
 * and the description are read from the rollover at call time.
 */
#include "web/publish/WebFileTreeItemPVRolloverResource.h"

#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/PVRolloverObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemPVRolloverResource, WebFileTreeItem)

WebFileTreeItemPVRolloverResource::WebFileTreeItemPVRolloverResource(DornelDoc* document,
                                                                     PVRolloverObject* rollover, int index)
    : WebFileTreeItem(document), m_pRollover(rollover), m_nIndex(index)
{
    SetEditAction(new WebEditCommandDrawObject(rollover));
}

CString WebFileTreeItemPVRolloverResource::GetName() const
{
    // The list may have changed since the row was made, so the index is checked on each call: with
    // 3 files, 0 to 2 pass and 3 gives an empty name.
    if (!m_pRollover || m_nIndex < 0 || m_nIndex >= m_pRollover->GetRolloverResources().GetSize())
        return CString();
    const FileResource* file = m_pRollover->GetRolloverResources()[m_nIndex].get();
    // The slot itself may hold null, which also gives an empty name.
    return file ? VCFileName::GetFileTitle(file->GetFileName()) : CString();
}

CString WebFileTreeItemPVRolloverResource::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pRollover ? m_pRollover->GetDescription() : CString());
    return text;
}

bool WebFileTreeItemPVRolloverResource::IsSame(const WebFileTreeItem& other) const
{
    const auto* same = dynamic_cast<const WebFileTreeItemPVRolloverResource*>(&other);
    // Rollovers are compared by address, so two of them naming the same file remain different
    // rows.
    return same && same->m_pRollover == m_pRollover && same->m_nIndex == m_nIndex;
}
