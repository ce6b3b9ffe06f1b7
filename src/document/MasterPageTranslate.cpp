/*
 * Works out, for one page, the rectangle a master is drawn in and the offset that shifts its
 * origin, or answers false when nothing is to be drawn there.
 */
#include "document/MasterPageTranslate.h"

#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/geom/V2DLtTranslate.h"

namespace
{
// The smallest piece of page that is still worth a master drawn into it.
constexpr int kMinimumClippedSize = 2;
} // namespace

bool MasterPageTranslate::GetPagePlacement(CRect& rect, CPoint& offset, DornelDoc* document, Spread* spread,
                                           Page* page, const CRect* clip) const
{
    // Offset is zero on every false return, while rect may already hold the page's rectangle.
    offset = CPoint(0, 0);
    if (!page)
        return false;
    rect = page->GetRect();
    if (clip) {
        CRect inside = rect & *clip;
        if (inside.IsRectEmpty())
            return false;
        CRect both;
        both.UnionRect(rect, *clip);
        if (both != *clip || inside.Width() < kMinimumClippedSize || inside.Height() < kMinimumClippedSize)
            return false;
        rect = *clip;
    }
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    if (docModel && docModel->PlacesMastersBySpread() && spread) {
        // A double master lies under the whole spread.
        const V2DLtTranslate translation = docModel->GetSpreadTranslation(spread->GetSpreadNumber());
        // The inverse of the spread's translation is applied to the origin, so a translation by
        // (-300, 0) gives the offset (300, 0). The conversion to int drops fractions toward zero.
        double x = 0;
        double y = 0;
        translation.GetInverse().ApplyTo(x, y);
        offset = CPoint(int(x), int(y));
    } else {
        offset = page->GetRect().TopLeft();
    }
    return true;
}
