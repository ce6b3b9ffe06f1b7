/*
 * Types text over the selection and lets single typed characters join into one undo step. Change
 * repeats the ready-made glyphs, hands them to ReplaceRanges and notes the story, start and end of
 * what it put in. CanMerge compares these notes with those of the next command, so both must have
 * run before they can merge. Merge then takes over the next command's record and extends the text
 * and the end.
 */
#include "platform/story/cmds/CCmdInsertText.h"

#include <QString>
#include <stdexcept>

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdInsertText, CCmdRecorded)

CCmdInsertText::CCmdInsertText(const CString& text, int count, bool selectNew)
    : m_strText(text), m_glyphs(MakeGlyphs(text)), m_nCount(count), m_bSelectNew(selectNew)
{
    if (count < 0)
        throw std::invalid_argument("negative count");
}

CCmdInsertText::CCmdInsertText(char32_t c, int count, bool selectNew)
    : CCmdInsertText(CharText(c), count, selectNew)
{
}

int CCmdInsertText::GetChangeType() const
{
    return ChangeType::InsertText;
}

void CCmdInsertText::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // CanMerge tests this flag on the next command only, so typing over a selection can begin a
    // run but not continue one.
    m_bReplaced = !selection->IsEmpty() || selection->GetRangeCount() > 1;
    std::vector<Kernel::CPtr<const CGlyph>> glyphs;
    glyphs.reserve(m_glyphs.size() * size_t(m_nCount));
    for (int i = 0; i < m_nCount; ++i)
        glyphs.insert(glyphs.end(), m_glyphs.begin(), m_glyphs.end());
    ReplaceRanges(selection, glyphs, false, m_bSelectNew);
    m_pStory = selection->GetStory();
    m_nEnd = m_pStory->ToOffset(selection->GetRange(selection->GetCurrentRangeIndex()).GetTo());
    // A caret after the new text and a selection of it end at the same offset, so the start is
    // counted back: 5 glyphs ending at 12 start at 7.
    m_nStart = m_nEnd - int(glyphs.size());
}

bool CCmdInsertText::CanMerge(const VCCmd* other) const
{
    const auto* next = dynamic_cast<const CCmdInsertText*>(other);
    // Commands of another class (fields inserted as text) stand alone.
    return next && next->GetRuntimeClass() == GetRuntimeClass() && !m_bSelectNew && !next->m_bSelectNew && !next->m_bReplaced && m_nEnd >= 0 &&
           next->m_glyphs.size() * size_t(next->m_nCount) == 1 && next->m_pStory == m_pStory &&
           next->m_nStart == m_nEnd && !IsTemporary() && !next->IsTemporary();
}

void CCmdInsertText::Merge(VCCmd* other)
{
    auto* next = dynamic_cast<CCmdInsertText*>(other);
    if (!next)
        return;
    TakeOver(*next);
    // What a repeat would type: all of it, once; appended in place, so that
    // a long run of typing stays linear.
    auto spell = [](const CCmdInsertText& cmd, QString& text,
                    std::vector<Kernel::CPtr<const CGlyph>>& glyphs) {
        for (int i = 0; i < cmd.m_nCount; ++i) {
            text += cmd.m_strText.ToQString();
            glyphs.insert(glyphs.end(), cmd.m_glyphs.begin(), cmd.m_glyphs.end());
        }
    };
    // A count is folded into the text first, "ab" three times becoming "ababab" once, because the
    // appended character must not be repeated along with it.
    if (m_nCount != 1) {
        QString text;
        std::vector<Kernel::CPtr<const CGlyph>> glyphs;
        spell(*this, text, glyphs);
        m_strText = CString(text);
        m_glyphs = std::move(glyphs);
        m_nCount = 1;
    }
    QString text = m_strText.ToQString();
    spell(*next, text, m_glyphs);
    m_strText = CString(text);
    m_nEnd = next->m_nEnd;
}

CCmd* CCmdInsertText::BaseClone() const
{
    return new CCmdInsertText(m_strText, m_nCount, m_bSelectNew);
}

} // namespace Story
