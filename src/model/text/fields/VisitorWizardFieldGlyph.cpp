/*
 * Walks a document or a single story, filters the fields by type and name, remembers the first
 * match and passes every match on to OnWizardField.
 */
#include "model/text/fields/VisitorWizardFieldGlyph.h"

#include "model/IDornelDoc.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

void VisitorWizardFieldGlyph::Walk(IDornelDoc& document)
{
    if (Story::CRoot* root = document.GetStoryRoot())
        VisitRoot(*root);
}

GlyphFieldWizardString* VisitorWizardFieldGlyph::FindFirst(IDornelDoc& document, const CString& name)
{
    m_pFirst = nullptr;
    // A derived class may have left the flag set, and OnField would then record no first match.
    m_bBusy = false;
    m_strName = name;
    Walk(document);
    return m_pFirst;
}

GlyphFieldWizardString* VisitorWizardFieldGlyph::FindInStory(Story::CStory& story, const CString& name)
{
    m_pFirst = nullptr;
    m_bBusy = false;
    m_strName = name;
    VisitStory(story);
    return m_pFirst;
}

void VisitorWizardFieldGlyph::OnField(Story::CGlyphField& field)
{
    auto* wizard = dynamic_cast<GlyphFieldWizardString*>(&field);
    if (!wizard || wizard->GetName().CompareNoCase(m_strName) != 0)
        return;
    // Recorded before the hook runs, because the hook may set the busy flag.
    if (!m_bBusy && !m_pFirst)
        m_pFirst = wizard;
    OnWizardField(*wizard);
}

void VisitorWizardFieldGlyph::OnWizardField(GlyphFieldWizardString&)
{
}
