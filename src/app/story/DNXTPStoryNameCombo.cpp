/*
 * Lists a document's stories and maps the chosen item back to its story. Fill keeps m_stories in
 * step with the list items, so an item's index is also its story's index; SelectStory and
 * GetSelectedStory rely on that. The story pointers are borrowed and hold until the next Fill.
 */
#include "app/story/DNXTPStoryNameCombo.h"

#include <QRegularExpression>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/visitors/StoryFinder.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr UINT kStrUntitled = 5522;

} // namespace

DNXTPStoryNameCombo::DNXTPStoryNameCombo(UINT id, CXTPCommandBar* parent) : DNXTPStoryBarCombo(id, parent, kWidth) {}

QString DNXTPStoryNameCombo::ItemText(int number, const QString& name)
{
    // The name goes in last, so a "%1" inside a story's name is not taken for a place marker.
    return QStringLiteral("%1-%2").arg(number, 3).arg(name.isEmpty() ? LoadResString(kStrUntitled).ToQString() : name);
}

void DNXTPStoryNameCombo::Fill(DornelDoc* document)
{
    ResetContent();
    m_stories.clear();
    if (!document)
        return;
    StoryFinder finder(StoryFinder::FinalOwner | StoryFinder::SkipBrokenCells);
    finder.VisitDocument(document);
    for (Story::CStory* story : finder.Stories) {
        // Skips a story already listed. As the number is the count after adding, items run 1, 2, 3
        // without gaps.
        if (!story || std::find(m_stories.begin(), m_stories.end(), story) != m_stories.end())
            continue;
        m_stories.push_back(story);
        AddString(ItemText(int(m_stories.size()), story->GetDisplayName(kNameLength).ToQString()));
    }
}

bool DNXTPStoryNameCombo::SelectStory(const Story::CStory* story)
{
    const auto found = std::find(m_stories.begin(), m_stories.end(), story);
    if (!story || found == m_stories.end())
        return false;
    const int index = int(found - m_stories.begin());
    if (GetCurSel() != index)
        SetCurSel(index);
    // Checked even when the index is unchanged, because the user may have typed over the item's
    // text.
    if (GetEditText() != GetLBText(index))
        SetEditText(GetLBText(index));
    return true;
}

Story::CStory* DNXTPStoryNameCombo::GetSelectedStory() const
{
    const int index = GetCurSel();
    // With no item chosen the index is negative and the result null.
    return index >= 0 && index < int(m_stories.size()) ? m_stories[std::size_t(index)] : nullptr;
}

QString DNXTPStoryNameCombo::GetEnteredName() const
{
    // An item's own text loses its number; what the user typed stays.
    static const QRegularExpression prefix(QStringLiteral("^[ 0-9]{2}[0-9]-"));
    QString text = GetEditText();
    // The prefix is three characters and a dash, hence 4: "  2-Harbour" gives "Harbour", while
    // "12-Bay" has too few characters before the dash and stays whole.
    if (prefix.match(text).hasMatch())
        text = text.mid(4);
    return text;
}
