#pragma once

#include "platform/story/cmds/CCmdScaleText.h"
#include "platform/story/layout/CLayout.h"

namespace Story {

// Bakes the scale auto-fit composes the selection's layout at into the
// text's sizes and turns the layout's auto-fit off, so the text keeps its
// look at its own sizes. A layout that is not auto-fitting is fitted once
// (shrinking until the text fits) first. Undo gives back the sizes and the
// layout's mode.
class CCmdAutoFit : public CCmdScaleText
{
    DECLARE_DYNAMIC(CCmdAutoFit)

public:
    // `artisticHeight`: the layout's height follows its text, so only its
    // width is fitted.
    explicit CCmdAutoFit(bool artisticHeight) : CCmdScaleText(1.0), m_bArtisticHeight(artisticHeight) {}
    CCmdAutoFit(const CCmdAutoFit& other) : CCmdScaleText(1.0), m_bArtisticHeight(other.m_bArtisticHeight) {}
    CCmd* BaseClone() const override { return new CCmdAutoFit(*this); }

    void Unapply() override;
    void Reapply() override;

protected:
    void Change(CSelection* selection) override;

private:
    bool m_bArtisticHeight;
    CLayout* m_pLayout = nullptr;
    TextAutoFit::Type m_oldMode = TextAutoFit::None;
    double m_dOldFactor = 1.0;
};

} // namespace Story
