/*
 * Collects the style names met while walking text into one list without duplicates. Each paragraph
 * visited contributes its own style and the character styles within the visited range, and AddName
 * follows each name up through the style sheet.
 */
#include "dialogs/text/UsedStylesVisitor.h"

#include <algorithm>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

using namespace Story;

void UsedStylesVisitor::VisitParagraph(CParagraph& paragraph, int first, int last)
{
    if (paragraph.GetStory() && paragraph.GetStory()->IsTemporary())
        return;
    if (const CParaAtts* atts = paragraph.GetAtts())
        AddName(atts->Get(ParaString::StyleName));
    const CGlyphAtts* previous = nullptr;
    // Clamps the range to the paragraph: first -2 and last 10 on four characters visits 0 to 3.
    // Neighbours sharing one attribute object are looked up once, by comparing pointers.
    for (int i = std::max(first, 0); i < std::min(last, paragraph.size()); ++i) {
        const CGlyphAtts* atts = paragraph[i].GetAtts();
        if (atts && (i == first || atts != previous))
            AddName(atts->Get(GlyphString::CharStyleName));
        previous = atts;
    }
}

bool UsedStylesVisitor::IsUsed(const CString& name) const
{
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

// Stopping at a known name is enough, because its ancestors were followed when it was added. It
// also ends a loop: A based on B based on A adds A and B, then stops. A name the sheet lacks is
// still recorded, without ancestors.
void UsedStylesVisitor::AddName(const CString& name)
{
    CString current = name;
    while (!current.IsEmpty() && !IsUsed(current)) {
        m_names.push_back(current);
        const CStyle* style = m_pSheet ? m_pSheet->Get(current) : nullptr;
        if (!style || style->GetBasedOn().IsEmpty() || style->GetBasedOn() == current)
            break;
        current = style->GetBasedOn();
    }
}
