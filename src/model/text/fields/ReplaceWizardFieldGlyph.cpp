/*
 * Walks a document for wizard fields of one name and either sets their value or swaps them for
 * user-details fields. Both ways pass through OnWizardField, which notes the match as a range of
 * one glyph. The busy flag steers it: while it is set, further matches are ignored and the range
 * stays on the first one.
 */
#include "model/text/fields/ReplaceWizardFieldGlyph.h"

#include "model/text/BaseLayout.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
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
    // With an empty value the flag stays set on return, which is what keeps m_Start and m_End on
    // the first match for the rest of the walk.
    SetBusy(true);
    if (m_strValue.IsEmpty())
        return;
    if (StoryLayoutList* layouts = StoryLayoutList::Of(story->GetRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(story))
            layout->Uncompose(true);
    field.SetValueAt(m_strValue, GetCurrentPosition());
    SetBusy(false);
}

bool ReplaceWizardFieldGlyph::ReplaceWithUserDetails(IDornelDoc& document, const CString& name, int kind,
                                                     bool breakAfter)
{
    // The empty value makes OnWizardField only record the match when FindFirst walks the document
    // below.
    m_strValue = CString();
    // Each turn removes the field it found; the count of fields bounds the
    // turns should a story refuse the change.
    class Counter : public VisitorWizardFieldGlyph
    {
    public:
        int count = 0;
        void Count(IDornelDoc& document, const CString& name)
        {
            SetName(name);
            Walk(document);
        }

    protected:
        void OnWizardField(GlyphFieldWizardString&) override { ++count; }
    } counter;
    counter.Count(document, name);
    for (int remaining = counter.count; remaining > 0; --remaining) {
        // The search starts afresh each turn, as the last replacement changed the story; FindFirst
        // also clears the busy flag left by the turn before.
        GlyphFieldWizardString* wizard = FindFirst(document, name);
        if (!wizard)
            break;
        Story::CStory* story = m_Start.GetStory();
        StoryLayoutList* layouts = story ? StoryLayoutList::Of(story->GetRoot()) : nullptr;
        // This test comes before any change to the field, but fields replaced in earlier turns
        // stay replaced.
        if (!layouts || layouts->GetLayouts(story).empty() || !layouts->GetLayouts(story).front())
            return false;
        Kernel::CPtr<GlyphFieldUserDetails> field(new GlyphFieldUserDetails(kind));
        // Prefix and postfix are read before the insert command runs on the selection that covers
        // the wizard field.
        field->SetPrefix(wizard->GetPrefix());
        const bool lineBreak = breakAfter && wizard->GetPostfix().CompareNoCase(CString(u"\n")) == 0;
        if (!lineBreak)
            field->SetPostfix(wizard->GetPostfix());
        Story::CSelection selection(m_Start, m_End);
        Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(field.get()), true).Do(&selection);
        if (lineBreak)
            Story::CCmdInsertText(char32_t(10), 1, false).Do(&selection);
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(story))
            layout->Uncompose(true);
        StoryLayoutList::UpdateComposedLayouts(story);
    }
    return true;
}
