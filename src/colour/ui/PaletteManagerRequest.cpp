/*
 * Runs the palette manager on the document from SetUp; true only after OK.
 */
#include "colour/ui/PaletteManagerRequest.h"

#include "colour/ui/PaletteManager.h"

IMPLEMENT_DYNCREATE(PaletteManagerRequest, CObject)

bool PaletteManagerRequest::Run(QWidget* parent)
{
    if (!m_pDocument)
        return false;
    PaletteManager dialog(m_pDocument, parent);
    return dialog.DoModal() == IDOK;
}
