/*
 * Makes the text changes that the AutoCorrect rules decide on, each inside a transaction carrying
 * the rule's description, and then places the caret. Plain text goes through Replace, while a
 * formatted entry is imported by a command over the selected range. Caret positions are turned
 * into story offsets for arithmetic and back again, and a position that no longer exists is
 * ignored.
 */
#include "text/autocorrect/ApplyAutoCorrect.h"

#include <cwctype>
#include <stdexcept>

#include <QLocale>

#include "commands/CmdTransaction.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/CmdAtCorrectFormatted.h"
#include "text/autocorrect/ReplaceTextKeepingGlyphs.h"

namespace {

void PutCaret(Story::CSelection& selection, const Story::CLogPos& caret)
{
    try {
        selection.SetCaret(caret);
    } catch (const std::out_of_range&) {
        // The correction left no such position: the caret stays where the
        // change put it.
    }
}

} // namespace

bool ApplyAutoCorrect::IsTrigger(char32_t character)
{
    return AutoCorrector::IsDelimiter(character) || std::iswspace(wint_t(character));
}

CString ApplyAutoCorrect::MatchCase(const CString& replacement, const CString& typed)
{
    QString result = replacement.ToQString();
    const QString word = typed.ToQString();
    if (result.isEmpty() || word.isEmpty())
        return replacement;
    // For the replacement "the", typing "Teh" gives "The" and "TEh" gives "THE". A single typed
    // letter decides the first character only.
    result[0] = word[0].isUpper() ? result[0].toUpper() : result[0].toLower();
    if (word.size() >= 2 && word[1].isUpper())
        for (qsizetype i = 1; i < result.size(); ++i)
            result[i] = result[i].toUpper();
    return CString(result);
}

CString ApplyAutoCorrect::MapCase(const CString& text, bool upper)
{
    // The locale matters because some languages, such as Turkish, map certain letters differently.
    const QLocale locale = QLocale::system();
    return CString(upper ? locale.toUpper(text.ToQString()) : locale.toLower(text.ToQString()));
}

void ApplyAutoCorrect::Replace(int start, int end, const CString& text)
{
    Story::CSelection* selection = m_owner.GetSelection();
    if (!selection || !selection->HasPosition())
        return;
    Story::CStory* story = selection->GetStory();
    // The caret and size are read before the edit, since both may change with it.
    const int caret = story->ToOffset(selection->GetCaret());
    const int sizeBefore = story->size();
    CmdTransaction transaction(m_owner.GetDocument(), m_strDescription);
    ReplaceTextKeepingGlyphs(start, end, text, *selection, transaction);
    transaction.FastUpdate();
    // A caret at the end of the range stays after the new text (the edit
    // alone would leave it at the range's start).
    if (caret >= end && selection->IsEmpty()) {
        // The change in story size is the shift of the text after the range. Replacing offsets 6
        // to 9 with five characters takes the size from 50 to 52, so a caret at 10 moves to 12.
        const int moved = caret + story->size() - sizeBefore;
        if (moved >= 0 && moved < story->size())
            PutCaret(*selection, story->ToLogPos(moved));
    }
}

void ApplyAutoCorrect::ReplaceWithEntry(int start, int end, const AtCorrectReplacementText& entry)
{
    if (!entry.IsFormatted()) {
        Replace(start, end, entry.GetText());
        return;
    }
    Story::CSelection* selection = m_owner.GetSelection();
    Story::CStory* story = m_owner.GetStory();
    if (!selection || !story)
        return;
    // The command is given the selection, so the range to replace has to be selected first.
    selection->SetRange(story->ToLogPos(start), story->ToLogPos(end));
    CmdTransaction transaction(m_owner.GetDocument(), m_strDescription);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CmdAtCorrectFormatted(entry.GetFormattedText().GetBuffer())), selection);
    transaction.FastUpdate();
    // Unless the last character was a line feed (10), the caret moves one place on from where the
    // import left it, if that is still inside the story.
    if (m_owner.GetLastChar() != 10) {
        const int caret = story->ToOffset(selection->GetCaret()) + 1;
        if (caret < story->size())
            PutCaret(*selection, story->ToLogPos(caret));
    }
}

void ApplyAutoCorrect::Correct(int start, int end, const CString& text, const std::function<void()>& beforeEnd)
{
    Story::CSelection* selection = m_owner.GetSelection();
    if (!selection || !selection->HasPosition())
        return;
    const Story::CLogPos caret = selection->GetCaret();
    // Opened before Replace opens its own transaction and closed only on return, so the
    // replacement, the caret move and beforeEnd all happen while this step is open.
    CmdTransaction transaction(m_owner.GetDocument(), m_strDescription);
    Replace(start, end, text);
    // Replace may have moved the caret along with the text, so the position saved before the edit
    // is set again.
    PutCaret(*selection, caret);
    if (beforeEnd)
        beforeEnd();
}
