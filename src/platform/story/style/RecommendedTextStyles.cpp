/*
 * Keeps an ordered list of style names and looks the styles up in the root's sheet at each call,
 * so no style pointer is held between calls. A listed name whose style has gone is passed over by
 * GetStyles until RebuildUsed drops it. Without a root or a sheet GetStyles gives nothing, and
 * RebuildUsed empties the list.
 */
#include "platform/story/style/RecommendedTextStyles.h"

#include <algorithm>
#include <set>

#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

bool RecommendedTextStyles::AddUsedStyle(const CString& name)
{
    if (name.IsEmpty() || IsUsed(name))
        return false;
    m_used.push_back(name);
    return true;
}

bool RecommendedTextStyles::IsUsed(const CString& name) const
{
    return std::find(m_used.begin(), m_used.end(), name) != m_used.end();
}

std::vector<const CStyle*> RecommendedTextStyles::GetStyles() const
{
    std::vector<const CStyle*> out;
    const CStyleSheet* sheet = m_pRoot ? m_pRoot->GetStyleSheet() : nullptr;
    if (!sheet)
        return out;
    for (const CString& name : m_used)
        if (const CStyle* style = sheet->Get(name))
            out.push_back(style);
    return out;
}

void RecommendedTextStyles::RebuildUsed()
{
    const CStyleSheet* sheet = m_pRoot ? m_pRoot->GetStyleSheet() : nullptr;
    if (!sheet) {
        m_used.clear();
        return;
    }
    std::erase_if(m_used, [&](const CString& name) { return !sheet->Get(name); });
    std::set<CString> named{sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName()};
    for (int i = 0; i < m_pRoot->GetStoryCount(); ++i) {
        const CStory* story = m_pRoot->GetStory(i);
        for (int p = 0; p < story->GetParagraphCount(); ++p) {
            const CParagraph* paragraph = story->GetParagraph(p);
            named.insert(paragraph->GetStyleName());
            // Steps run by run, since the states of a run share one set and so one character style
            // name.
            for (int g = 0; g < paragraph->size(); g = paragraph->GetRunEnd(g))
                named.insert((*paragraph)[g].GetAtts()->Get(GlyphString::CharStyleName));
        }
    }
    // Going through the sheet rather than the set gives sheet order and leaves out names it lacks;
    // names already listed keep their place.
    for (const CStyle* style : sheet->GetStyles())
        if (named.count(style->GetName()))
            AddUsedStyle(style->GetName());
}

} // namespace Story
