#include "model/visitors/PageHintVisitor.h"

#include "model/CPageHint.h"
#include "model/Page.h"
#include "model/Spread.h"

int PageHintVisitor::VisitSpread(Spread* spread)
{
    if (!spread || !WantedPage)
        return 1;
    const CRect& page = WantedPage->GetRect();
    for (int i = 0; i < spread->GetPageHintCount(); ++i) {
        CPageHint* hint = spread->GetPageHint(i);
        if (!page.PtInRect(hint->GetLocation()))
            continue;
        const CPoint location = hint->GetLocation();
        const CPoint window = hint->GetWindowLocation();
        hint->SetLocation(CPoint(location.x - page.left, location.y - page.top));
        hint->SetWindowLocation(CPoint(window.x - page.left, window.y - page.top));
        Hints.push_back(hint);
    }
    return 1;
}

CPageHint* PageHintVisitor::GetHint(int index) const
{
    return index >= 0 && index < GetCount() ? Hints[static_cast<std::size_t>(index)] : nullptr;
}
