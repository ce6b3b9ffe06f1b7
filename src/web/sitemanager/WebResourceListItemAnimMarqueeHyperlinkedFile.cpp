/*
 * Lists a file linked from one message of a marquee, identified by the marquee and the message's
 * index. The link is looked up through the marquee whenever it is needed, so the row keeps no
 * pointer to a Hyperlink that a replacement could leave stale. Replacing sends the index and a new
 * link through the transaction, then gives the visitor a new row for the same index.
 */
#include "web/sitemanager/WebResourceListItemAnimMarqueeHyperlinkedFile.h"

#include "commands/CmdTransaction.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemAnimMarqueeHyperlinkedFile, WebResourceListItemHyperlink)

WebResourceListItemAnimMarqueeHyperlinkedFile::WebResourceListItemAnimMarqueeHyperlinkedFile(DornelDoc* document,
                                                                                             DrawObject* marquee,
                                                                                             int index)
    : WebResourceListItemHyperlink(document), m_pMarquee(marquee), m_nIndex(index)
{
    SetEditAction(new WebEditCommandDrawObject(marquee));
}

Hyperlink* WebResourceListItemAnimMarqueeHyperlinkedFile::GetHyperlink() const
{
    // The row is bound to the index, not to a particular link: after a replacement the same call
    // returns whatever link the marquee then holds there.
    return m_pMarquee ? m_pMarquee->GetIndexedHyperlink(m_nIndex) : nullptr;
}

void WebResourceListItemAnimMarqueeHyperlinkedFile::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pMarquee ? m_pMarquee->GetDescription() : CString());
}

void WebResourceListItemAnimMarqueeHyperlinkedFile::Replace(CmdTransaction& transaction,
                                                            VorelGDI::DocResource* resource,
                                                            WebResourceVisitor& visitor)
{
    // The command carries just the index, so the selection is what tells it which marquee to
    // change. It is a local that must last until DoSelectionCmd() returns.
    Selection selection(transaction.GetDocument(), m_pMarquee);
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(m_nIndex, MakeReplacementLink(resource).release())),
        &selection);
    // Added after the command so that a visitor reading the row finds the new link.
    visitor.AddRow(new WebResourceListItemAnimMarqueeHyperlinkedFile(GetDocument(), m_pMarquee, m_nIndex));
}

bool WebResourceListItemAnimMarqueeHyperlinkedFile::IsOnSpread(const Spread* spread) const
{
    // A null spread matches nothing, even when the marquee itself is on no spread.
    return spread && SpreadOf(m_pMarquee) == spread;
}

Spread* WebResourceListItemAnimMarqueeHyperlinkedFile::GetSpread() const
{
    return SpreadOf(m_pMarquee);
}
