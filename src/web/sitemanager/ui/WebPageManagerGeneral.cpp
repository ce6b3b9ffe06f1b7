/*
 * Fills one site manager page with a list control, which the base class reaches through
 * GetPageList, and on destruction saves its column widths in storage the list class shares.
 */
#include "web/sitemanager/ui/WebPageManagerGeneral.h"

#include "web/sitemanager/ui/WebPageManagerGeneralListCtrl.h"

WebPageManagerGeneral::WebPageManagerGeneral(DornelDoc* document, CView* view, int currentSpreadIndex,
                                             WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerGeneralListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerGeneral::~WebPageManagerGeneral()
{
    // The widths of a page that was shown carry over to the next opening.
    if (WasActivated())
    {
        auto& widths = WebPageManagerGeneralListCtrl::ColumnWidths();
        // Column 0 comes from its own getter, so the loop starts at 1 and covers as many columns
        // as the array holds.
        widths[0] = m_pList->GetSharedFirstColumnWidth();
        for (size_t column = 1; column < widths.size(); ++column)
            widths[column] = m_pList->columnWidth(static_cast<int>(column));
    }
}

WebPageManagerListCtrl* WebPageManagerGeneral::GetPageList() const
{
    return m_pList;
}
