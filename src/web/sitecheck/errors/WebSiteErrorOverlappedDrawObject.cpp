/*
 * Reports an object that another object covers. The active kind, 0 or 1, picks the texts, and the
 * overlapping pointer splits each kind in two: it is null for an object on the problem's own
 * spread and set when the covered object stands on the master. The same pointer decides what
 * Display shows and whether the header offers the fix.
 */
#include "web/sitecheck/errors/WebSiteErrorOverlappedDrawObject.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorOverlappedDrawObject::WebSiteErrorOverlappedDrawObject(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int activeKind, DrawObject* overlapping)
    : WebSiteDrawObjectError(document, active, spread, object), m_nActiveKind(activeKind), m_pOverlapping(overlapping)
{
}

void WebSiteErrorOverlappedDrawObject::GetTitle(CString& out) const
{
    // Other kinds give an empty title. GetDescription follows the same rule, so a new kind must be
    // added in both.
    if (m_nActiveKind == 0 || m_nActiveKind == 1)
        out = LoadResString(m_nActiveKind == 0 ? 6175 : 6176);
    else
        out.Empty();
}

void WebSiteErrorOverlappedDrawObject::GetDescription(CString& out) const
{
    const CString name = m_pObject ? m_pObject->GetDescription() : CString();
    const CString other = m_pOverlapping ? m_pOverlapping->GetDescription() : CString();
    // Kind 1 with an overlapping object reaches the fourth case, string 6106 with both names. The
    // two-name strings need two placeholders, the covered object first.
    if (m_nActiveKind == 0 && !m_pOverlapping)
        out.Format(LoadResString(6103), name);
    else if (m_nActiveKind == 0)
        out.Format(LoadResString(6104), name, other);
    else if (m_nActiveKind == 1 && !m_pOverlapping)
        out.Format(LoadResString(6105), name);
    else if (m_nActiveKind == 1)
        out.Format(LoadResString(6106), name, other);
    else
        out.Empty();
}

bool WebSiteErrorOverlappedDrawObject::PrimaryFix(CmdTransaction&, bool)
{
    // Without an object nothing is moved, and the result is still true.
    if (m_pObject)
        BringToFront(*m_pObject);
    return true;
}

void WebSiteErrorOverlappedDrawObject::Display(StoryNavigator& navigator)
{
    // The covered object is on the spread itself, so the display of the base class is enough.
    if (!m_pOverlapping)
    {
        WebSiteDrawObjectError::Display(navigator);
        return;
    }
    // The active object stands on the master: show the page, and there the
    // object that covers it.
    if (IWebEditHost* host = IWebEditHost::Get())
    {
        host->ShowSpread(&navigator, m_pSpread);
        host->ShowObject(&navigator, m_pOverlapping);
    }
}
