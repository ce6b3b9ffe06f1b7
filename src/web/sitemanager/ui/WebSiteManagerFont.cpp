/*
 * Binds the typeface list to a page that filters by spread. The base class drives the filter and
 * calls back through ShowRowsOf, SetIncludeMaster and FilterHasMaster, which pass straight to the
 * list. Every instance hands the same file-level record to the base, so the remembered state
 * outlives a page.
 */
#include "web/sitemanager/ui/WebSiteManagerFont.h"

#include "web/sitemanager/ui/WebSiteManagerFontListCtrl.h"

namespace {

// Kept for the life of the process, never stored.
WebSiteManagerSpreadFilterPage::Remembered s_Remembered;

} // namespace

WebSiteManagerFont::WebSiteManagerFont(DornelDoc* document, CView* view, int currentSpreadIndex,
                                           WebSiteManager* manager)
    : WebSiteManagerSpreadFilterPage(document, view, currentSpreadIndex, kTemplateId, manager, s_Remembered),
      m_pList(new WebSiteManagerFontListCtrl(this))
{
    PlaceList(m_pList);
}

WebSiteManagerFont::~WebSiteManagerFont()
{
    // Column widths are process-wide, so a page that was not activated must not overwrite them.
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->ReleaseRows();
}

void WebSiteManagerFont::ResetRemembered()
{
    s_Remembered = Remembered();
}

WebSiteManagerListCtrl* WebSiteManagerFont::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerFont::ShowRowsOf(Spread* filter)
{
    m_pList->ShowFontRows(filter);
}

void WebSiteManagerFont::SetIncludeMaster(bool include)
{
    m_pList->SetIncludeMaster(include);
}

bool WebSiteManagerFont::FilterHasMaster() const
{
    return m_pList->PageHasMaster();
}

BOOL WebSiteManagerFont::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerSpreadFilterPage::OnPageHide();
}

void WebSiteManagerFont::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Substitutions"});
}
