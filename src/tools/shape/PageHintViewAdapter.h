#pragma once

#include "model/CPageHint.h"

class DornelView;

// What a page hint asks of the view that shows it, answered by a view.
class PageHintViewAdapter : public IPageHintView
{
public:
    explicit PageHintViewAdapter(DornelView& view) : m_view(view) {}

    int GetTileMode() const override;
    CSize ClientToPaper(const CSize& pixels) const override;
    CPageHintEditControl* CreateEditControl(CPageHint*, const CRect&) override { return nullptr; }

private:
    DornelView& m_view;
};
