/*
 * Runs the template schemes dialog on the document from SetUp; false without a document or without
 * OK.
 */
#include "colour/ui/DocumentColourSchemeRequest.h"

#include "colour/ui/DocumentColourSchemeManager.h"

IMPLEMENT_DYNCREATE(DocumentColourSchemeRequest, CObject)

bool DocumentColourSchemeRequest::Run(QWidget* parent)
{
    if (!m_pDocument)
        return false;
    DocumentColourSchemeManager dialog(m_pDocument, parent);
    return dialog.DoModal() == IDOK;
}
