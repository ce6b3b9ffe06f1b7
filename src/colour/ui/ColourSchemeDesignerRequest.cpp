/*
 * Runs the scheme designer as a modal dialog with the values SetUp stored; call SetUp first,
 * because without a document Run returns false and opens nothing.
 */
#include "colour/ui/ColourSchemeDesignerRequest.h"

#include "colour/ui/ColourSchemeDesignerDlg.h"

IMPLEMENT_DYNCREATE(ColourSchemeDesignerRequest, CObject)

void ColourSchemeDesignerRequest::SetUp(DornelDoc* document, bool startOnSchemeList)
{
    m_pDocument = document;
    m_bStartOnSchemeList = startOnSchemeList;
}

bool ColourSchemeDesignerRequest::Run(QWidget* parent)
{
    if (!m_pDocument)
        return false;
    ColourSchemeDesignerDlg dialog(m_pDocument, m_bStartOnSchemeList, parent);
    return dialog.DoModal() == IDOK;
}
