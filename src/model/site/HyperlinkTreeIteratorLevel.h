#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// A level of the link tree, with the home page ahead of it while home is
// pending; the home page is never listed within the level.
class HyperlinkTreeIteratorLevel : public HyperlinkTreeIterator
{
public:
    HyperlinkTree* Current() override;
    void Next() override;

protected:
    using HyperlinkTreeIterator::HyperlinkTreeIterator;

    // Next sibling, past the home page.
    void Advance() override;

    bool m_bHomePending = false;
};
