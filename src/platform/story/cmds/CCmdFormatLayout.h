#pragma once

#include "platform/story/cmds/CCmdWithSelection.h"
#include "platform/story/layout/CLayout.h"

namespace Story {

// Sets the auto-fit mode and factor of the selection's layout; undo puts
// back the old ones.
class CCmdFormatLayout : public CCmdWithSelection
{
    DECLARE_DYNAMIC(CCmdFormatLayout)

public:
    CCmdFormatLayout(int mode, double factor) : m_nMode(mode), m_dFactor(factor) {}
    CCmdFormatLayout(const CCmdFormatLayout& other)
        : CCmdWithSelection(), m_nMode(other.m_nMode), m_dFactor(other.m_dFactor)
    {
    }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdFormatLayout(*this); }

    void Apply(CSelection* selection) override;
    void Unapply() override;
    void Reapply() override;

private:
    int m_nMode;
    double m_dFactor;
    CLayout* m_pLayout = nullptr;
    TextAutoFit::Type m_oldMode = TextAutoFit::None;
    double m_dOldFactor = 1.0;
};

} // namespace Story
