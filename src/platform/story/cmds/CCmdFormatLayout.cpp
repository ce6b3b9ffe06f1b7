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
    m_oldMode = m_pLayout->GetTextAutoFit();
    m_dOldFactor = m_pLayout->GetAutoFitFactor();
    Reapply();
}

void CCmdFormatLayout::Unapply()
{
    if (m_pLayout)
        m_pLayout->SetTextAutoFit(m_oldMode, m_dOldFactor);
}

void CCmdFormatLayout::Reapply()
{
    if (m_pLayout)
        m_pLayout->SetTextAutoFit(TextAutoFit::Type(std::clamp(m_nMode, 0, int(TextAutoFit::BestFit))), m_dFactor);
}

} // namespace Story
