/*
 * Runs the colour selector on a clone of the start colour set by SetUp. The result is cloned
 * because the sheet ends with Run; any result but IDOK leaves the earlier new colour in place.
 */
#include "colour/ui/ColourSelectorRequest.h"

#include "colour/ui/ColourManager.h"
#include "platform/gdi/colour/CColour.h"

IMPLEMENT_DYNCREATE(ColourSelectorRequest, CObject)

ColourSelectorRequest::ColourSelectorRequest() = default;
ColourSelectorRequest::~ColourSelectorRequest() = default;

void ColourSelectorRequest::SetUp(DornelDoc* document, const VorelGDI::CColour* start)
{
    m_pDocument = document;
    m_pStart.reset(start ? start->Clone() : nullptr);
}

int ColourSelectorRequest::Run(QWidget* parent)
{
    ColourManager sheet(m_pDocument, m_pStart.get(), parent);
    const int result = static_cast<int>(sheet.DoModal());
    if (result == IDOK)
        m_pNewColour.reset(sheet.GetNewColour().Clone());
    return result;
}
