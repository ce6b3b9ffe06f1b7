#include "model/text/fields/ReplaceWizardFieldGlyph.h"

#include "model/text/BaseLayout.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/text/CStory.h"

void ReplaceWizardFieldGlyph::ReplaceAll(IDornelDoc& document, const CString& name, const CString& value)
{
    m_strValue = value;
    SetName(name);
    SetBusy(false);
    Walk(document);
}

void ReplaceWizardFieldGlyph::OnWizardField(GlyphFieldWizardString& field)
{
    Story::CStory* story = GetCurrentStory();
    if (IsBusy() || !story)
        return;
    m_Start = GetCurrentPosition();
    m_End = Story::CLogPos(story, m_Start.GetIPara(), m_Start.GetIGlyph() + 1);
    SetBusy(true);
    if (m_strValue.IsEmpty())
        return;
    if (StoryLayoutList* layouts = StoryLayoutList::Of(story->GetRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(story))
            layout->Uncompose(true);
    field.SetValueAt(m_strValue, GetCurrentPosition());
    SetBusy(false);
}
