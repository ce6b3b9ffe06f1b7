#pragma once

#include "platform/story/cmds/CCmdWithSelection.h"
#include "platform/story/layout/CLayout.h"

namespace Story {

// Formats the selection's layout: either its auto-fit mode and factor, or
// the artistic alignment (a paragraph alignment, 0 to 4) and whether it
// overrides the paragraphs' own. Undo puts back the old settings.
class CCmdFormatLayout : public CCmdWithSelection
{
    DECLARE_DYNAMIC(CCmdFormatLayout)

public:
    CCmdFormatLayout(int mode, double factor) : m_kind(Kind::AutoFit), m_nMode(mode), m_dFactor(factor) {}
    CCmdFormatLayout(int align, bool overridesPara)
        : m_kind(Kind::ArtisticAlign), m_nAlign(align), m_bOverrides(overridesPara)
    {
    }
    CCmdFormatLayout(const CCmdFormatLayout& other)
        : CCmdWithSelection(), m_kind(other.m_kind), m_nMode(other.m_nMode), m_dFactor(other.m_dFactor),
          m_nAlign(other.m_nAlign), m_bOverrides(other.m_bOverrides)
    {
    }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdFormatLayout(*this); }

    void Apply(CSelection* selection) override;
    void Unapply() override;
    void Reapply() override;

private:
    enum class Kind
    {
        AutoFit,
        ArtisticAlign
    };
    // What the layout had, or what the command gives it.
    struct Settings
    {
        TextAutoFit::Type mode = TextAutoFit::None;
        double factor = 1.0;
        int align = 0;
        bool overrides = false;
    };
    void Set(const Settings& settings);

    Kind m_kind;
    int m_nMode = 0;
    double m_dFactor = 1.0;
    int m_nAlign = 0;
    bool m_bOverrides = false;
    CLayout* m_pLayout = nullptr;
    Settings m_old;
};

} // namespace Story
