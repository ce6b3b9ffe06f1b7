#include "web/sitemanager/WebResourceListItemObjectHyperlink.h"

#include "commands/CmdTransaction.h"
#include "commands/web/HyperlinkCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemObjectHyperlink, WebResourceListItemHyperlink)

WebResourceListItemObjectHyperlink::WebResourceListItemObjectHyperlink(DornelDoc* document,
                                                                       DrawObject* object)
    : WebResourceListItemHyperlink(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandHyperlink(object));
}

Hyperlink* WebResourceListItemObjectHyperlink::GetHyperlink() const
{
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

void WebResourceListItemObjectHyperlink::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pObject ? m_pObject->GetDescription() : CString());
}

void WebResourceListItemObjectHyperlink::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                                 WebResourceVisitor& visitor)
{
    Selection selection(transaction.GetDocument(), m_pObject);
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(MakeReplacementLink(resource).release())), &selection);
    visitor.AddRow(MakeFreshRow());
}

WebResourceListItemObjectHyperlink* WebResourceListItemObjectHyperlink::MakeFreshRow() const
{
    return new WebResourceListItemObjectHyperlink(GetDocument(), m_pObject);
}

bool WebResourceListItemObjectHyperlink::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pObject) == spread;
}

Spread* WebResourceListItemObjectHyperlink::GetSpread() const
{
    return SpreadOf(m_pObject);
}
