/*
 * Turns the scale at which a layout fits its text into real text sizes and then switches auto-fit
 * off. Change keeps the old mode and factor, which Unapply gives back after the sizes.
 */
#include "platform/story/cmds/CCmdAutoFit.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdAutoFit, CCmdScaleText)

void CCmdAutoFit::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition() || !selection->GetLayout())
        return;
    m_pLayout = selection->GetLayout();
    m_oldMode = m_pLayout->GetTextAutoFit();
    m_dOldFactor = m_pLayout->GetAutoFitFactor();
    if (m_oldMode == TextAutoFit::None && m_pLayout->CanTextAutoFit() && !m_bArtisticHeight) {
        m_pLayout->SetTextAutoFit(TextAutoFit::ShrinkOnOverflow);
        m_pLayout->FullUpdate();
    } else if (!m_pLayout->IsComposed()) {
        m_pLayout->FullUpdate();
    }
    // Read after the updates above, so that the scale comes from a composed layout.
    m_dFactor = m_pLayout->GetAutoFitScale();
    ScaleStory(selection->GetStory(), m_dFactor);
    m_pLayout->SetTextAutoFit(TextAutoFit::None, m_dOldFactor);
}

void CCmdAutoFit::Unapply()
{
    CCmdScaleText::Unapply();
    if (m_pLayout)
        m_pLayout->SetTextAutoFit(m_oldMode, m_dOldFactor);
}

void CCmdAutoFit::Reapply()
{
    CCmdScaleText::Reapply();
    // The layout is null if Change returned early, and then there is no mode to set.
    if (m_pLayout)
        m_pLayout->SetTextAutoFit(TextAutoFit::None, m_dOldFactor);
}

} // namespace Story
