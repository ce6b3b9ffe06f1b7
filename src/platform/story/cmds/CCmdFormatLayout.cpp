#include "platform/story/cmds/CCmdFormatLayout.h"

#include <algorithm>

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdFormatLayout, CCmdWithSelection)

void CCmdFormatLayout::Apply(CSelection* selection)
{
    m_pLayout = selection ? selection->GetLayout() : nullptr;
    if (!m_pLayout)
        return;
    m_old = {m_pLayout->GetTextAutoFit(), m_pLayout->GetAutoFitFactor(), m_pLayout->GetArtisticAlignType(),
             m_pLayout->ArtisticAlignOveridesPara()};
    Reapply();
}

void CCmdFormatLayout::Unapply()
{
    Set(m_old);
}

void CCmdFormatLayout::Reapply()
{
    Settings now = m_old;
    if (m_kind == Kind::AutoFit) {
        now.mode = TextAutoFit::Type(std::clamp(m_nMode, 0, int(TextAutoFit::BestFit)));
        now.factor = m_dFactor;
    } else {
        now.align = m_nAlign;
        now.overrides = m_bOverrides;
    }
    Set(now);
}

void CCmdFormatLayout::Set(const Settings& settings)
{
    if (!m_pLayout)
        return;
    // Only what the command is about: each setter uncomposes the layout.
    if (m_kind == Kind::AutoFit) {
        m_pLayout->SetTextAutoFit(settings.mode, settings.factor);
    } else {
        m_pLayout->SetArtisticAlignType(settings.align);
        m_pLayout->SetArtisticAlignOveridesPara(settings.overrides);
    }
}

} // namespace Story
