/*
 * Fills one site manager page with a list control, which the base class reaches through
 * GetPageList, and on destruction saves its column widths in storage the list class shares.
 */
#include "web/sitemanager/ui/WebMasterManagerGeneral.h"

#include "web/sitemanager/ui/WebMasterManagerGeneralListCtrl.h"

WebMasterManagerGeneral::WebMasterManagerGeneral(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                 WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebMasterManagerGeneralListCtrl(this))
{
    PlaceList(m_pList);
}

WebMasterManagerGeneral::~WebMasterManagerGeneral()
{
    // A page that was never activated leaves the stored widths untouched.
    if (WasActivated())
    {
        auto& widths = WebMasterManagerGeneralListCtrl::ColumnWidths();
        // Column 0 has its own getter, so the loop below starts at 1.
        widths[0] = m_pList->GetSharedFirstColumnWidth();
        for (size_t column = 1; column < widths.size(); ++column)
            widths[column] = m_pList->columnWidth(static_cast<int>(column));
    }
}

WebPageManagerListCtrl* WebMasterManagerGeneral::GetPageList() const
{
    return m_pList;
}
