/*
 * Answers a page hint's questions from the view, with tile mode 0 when there is no tile engine.
 */
#include "tools/shape/PageHintViewAdapter.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"

int PageHintViewAdapter::GetTileMode() const
{
    return m_view.GetTileEngine() ? m_view.GetTileEngine()->GetTileMode() : 0;
}

CSize PageHintViewAdapter::ClientToPaper(const CSize& pixels) const
{
    return m_view.V2DScrollView32::ClientToPaper(pixels);
}
