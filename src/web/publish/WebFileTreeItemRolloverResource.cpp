/*
 * Row for the picture of one rollover state. The state selects the export settings and the
 * resource in the constructor, and the base class receives that pair, or two nulls without a
 * rollover.
 */
#include "web/publish/WebFileTreeItemRolloverResource.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/RolloverObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRolloverResource, WebFileTreeItemExportInfo)

WebFileTreeItemRolloverResource::WebFileTreeItemRolloverResource(DornelDoc* document,
                                                                 RolloverObject* rollover, int state)
    : WebFileTreeItemExportInfo(document, rollover ? &rollover->GetStateExportInfo(state) : nullptr,
                                rollover ? rollover->GetStateResource(state) : nullptr),
      m_pRollover(rollover), m_nState(state)
{
    SetEditAction(new WebEditCommandDrawObject(rollover));
}

CString WebFileTreeItemRolloverResource::GetDescription() const
{
    CString text;
    // The text names the rollover but not the state, so the rows of one rollover share it.
    text.Format(LoadResString(IdsDescription), m_pRollover ? m_pRollover->GetDescription() : CString());
    return text;
}
