/*
 * Carries out the commands that edit text, and the recording they share. CCmdRecorded::Apply opens
 * a change session and a recording, then calls the derived Change, which edits through Record();
 * Unapply and Reapply play that record back and put the matching selection snapshot into the
 * active selection. Most Change methods first shape the selection to what is to be replaced and
 * then call ReplaceRanges, which deletes, inserts and places the caret. Case changes, toggling and
 * moving edit the record directly. Positions are turned into story offsets before an edit, since
 * edits shift what follows them.
 */
#include "platform/story/CCmdText.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/story/CChangeSession.h"
#include "platform/story/CGlyphChar.h"
#include "platform/story/CGlyphFactory.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParagraph.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdRecorded, CCmdWithSelection)
IMPLEMENT_DYNAMIC(CCmdInsertText, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdDeleteText, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdReplaceText, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdInsertGlyphs, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdSelectAll, CCmd)
IMPLEMENT_DYNAMIC(CCmdChangeCase, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdCharCode, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdToggleGlyph, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdMoveText, CCmdRecorded)

namespace {

// The glyphs of text: the same rules as CStory::MakeStates.
std::vector<Kernel::CPtr<const CGlyph>> MakeGlyphs(const CString& text)
{
    std::vector<Kernel::CPtr<const CGlyph>> glyphs;
    // The states are made without attributes and only their glyphs are kept; attributes are chosen
    // when the text is inserted, because they depend on the place.
    for (const CLogGlyphState& state : CStory::MakeStates(text, nullptr))
        glyphs.push_back(state.GetGlyphPtr());
    return glyphs;
}

// Goes through UCS-4 so that a character above U+FFFF becomes its surrogate pair.
CString CharText(char32_t c)
{
    return CString(QString::fromUcs4(&c, 1));
}

// Attributes for text that replaces from..to: those of the first glyph replaced. For an empty
// range they come from the glyph before it, as if typing went on, except at a paragraph start,
// where there is none and the glyph at the position serves.
Kernel::CPtr<const CGlyphAtts> FirstAtts(CStory* story, int from, int to)
{
    const CLogPos pos = story->ToLogPos(from);
    const CParagraph& paragraph = *pos.GetParagraph();
    if (from < to || pos.GetIGlyph() == 0)
        return paragraph[pos.GetIGlyph()].GetAttsPtr();
    return paragraph[pos.GetIGlyph() - 1].GetAttsPtr();
}

} // namespace

// CCmdRecorded

CCmdRecorded::~CCmdRecorded() = default;

int CCmdRecorded::GetChangeType() const
{
    return ChangeType::Content;
}

// Runs Change under a session and a recording. The root is taken from the selection when none was
// set, and kept, because Unapply and Reapply get no selection and work on the root alone.
void CCmdRecorded::Apply(CSelection* selection)
{
    if (!m_pRoot && selection)
        m_pRoot = selection->GetRoot() ? selection->GetRoot()
                                       : (selection->GetStory() ? selection->GetStory()->GetRoot() : nullptr);
    // Copied before Change runs, since Change may widen or move the selection on its way; undo has
    // to return to what the user had.
    if (selection && selection->HasPosition())
        SetOldSelection(std::make_shared<CSelection>(*selection, false));
    std::unique_ptr<CChangeSession> session =
        selection ? std::make_unique<CChangeSession>(selection, GetChangeType())
                  : std::make_unique<CChangeSession>(m_pRoot, GetChangeType());
    try {
        // The recording lives only inside this block, so it has ended before the new selection is
        // copied and the session completed.
        CChangeRecord::CRecording recording(m_record, session.get());
        Change(selection);
    } catch (...) {
        // What was made stays recorded, so that abandoning takes it back.
        m_bApplied = true;
        throw;
    }
    // Redo puts this snapshot back, so it must be taken after Change has left the selection in its
    // final place.
    m_pNewSelection =
        selection && selection->HasPosition() ? std::make_shared<CSelection>(*selection, false) : nullptr;
    m_bApplied = true;
    session->Complete();
}

// Writes a snapshot into the root's active selection, which need not be the object Apply was
// given. A null snapshot clears the position; no root or no active selection means nothing to do.
void CCmdRecorded::PutSelection(const std::shared_ptr<CSelection>& snapshot) const
{
    CSelection* active = m_pRoot ? m_pRoot->GetActiveSelection() : nullptr;
    if (!active)
        return;
    try {
        if (snapshot)
            *active = *snapshot;
        else
            active->SetNoPosition();
    } catch (const std::out_of_range&) {
        // The text was changed outside the stack: the selection stays.
    }
}

// The text is undone first: the old selection names positions that need exist only in the old
// text.
void CCmdRecorded::Unapply()
{
    CChangeSession session(m_pRoot, GetChangeType());
    m_record.Undo(&session);
    if (GetOldSelection())
        PutSelection(std::make_shared<CSelection>(*GetOldSelection(), false));
    session.Complete();
}

void CCmdRecorded::Reapply()
{
    // A command that was never applied has no record to replay, so the base class handles it.
    if (!m_bApplied) {
        CCmdWithSelection::Reapply();
        return;
    }
    CChangeSession session(m_pRoot, GetChangeType());
    m_record.Redo(&session);
    if (m_pNewSelection)
        PutSelection(m_pNewSelection);
    session.Complete();
}

// Repeating works on a clone, so the command must be clonable and the target a selection with a
// position.
bool CCmdRecorded::CanRepeat(CObject* target) const
{
    auto* selection = dynamic_cast<CSelection*>(target);
    return CanClone() && selection && selection->HasPosition();
}

int CCmdRecorded::GetSize() const
{
    return int(sizeof(*this)) + m_record.GetSize();
}

// Makes one undo step of two commands: the later record goes behind this one, and the later end
// selection becomes this one's. The old selection stays, so undo returns to the state before the
// first.
void CCmdRecorded::TakeOver(CCmdRecorded& later)
{
    m_record.Append(std::move(later.m_record));
    m_pNewSelection = later.m_pNewSelection;
}

void CCmdRecorded::DeleteRanges(CSelection* selection)
{
    ReplaceRanges(selection, {}, false, false);
}

// Replaces every range of the selection with the glyphs; an empty list just deletes. With perRange
// each range keeps attributes found at its own start, otherwise all take the selection's typing
// attributes. Afterwards the caret stands behind the current range's new text, or with selectNew
// all the new texts are selected. Without a position nothing happens.
void CCmdRecorded::ReplaceRanges(CSelection* selection, const std::vector<Kernel::CPtr<const CGlyph>>& glyphs,
                                 bool perRange, bool selectNew)
{
    if (!selection || !selection->HasPosition())
        return;
    struct Item
    {
        CStory* story;
        int from, to;
        Kernel::CPtr<const CGlyphAtts> atts;
    };
    // Attributes and offsets are all read before the first edit, since the edits change both the
    // selection's positions and the glyphs the attributes come from.
    const Kernel::CPtr<const CGlyphAtts> typing = selection->GetGlyphAtts();
    std::vector<Item> items;
    for (const CLogRange& range : selection->GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        const int from = story->ToOffset(range.GetFrom()), to = story->ToOffset(range.GetTo());
        items.push_back({story, from, to, perRange ? FirstAtts(story, from, to) : typing});
    }
    const int current = selection->GetCurrentRangeIndex();
    const int n = int(glyphs.size());
    // The last first, so that the offsets of earlier ranges hold.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Record().Delete(it->story, it->from, it->to - it->from);
        std::vector<CLogGlyphState> states;
        states.reserve(glyphs.size());
        for (const auto& glyph : glyphs)
            states.emplace_back(glyph, it->atts);
        Record().Insert(it->story, it->from, std::move(states));
    }
    // Where the new text stands now.
    std::vector<CLogRange> placed;
    // Each range moves by the growth of the earlier ranges in the same story; other stories do not
    // count. With one new glyph for 2..5 and 8..10, the first lands at 2..3, and the second shifts
    // by 1 - 3 = -2 to 6..7. This relies on the ranges of a story coming in ascending order.
    for (size_t i = 0; i < items.size(); ++i) {
        int shift = 0;
        for (size_t j = 0; j < i; ++j)
            if (items[j].story == items[i].story)
                shift += n - (items[j].to - items[j].from);
        const int from = items[i].from + shift;
        placed.emplace_back(items[i].story->ToLogPos(from), items[i].story->ToLogPos(from + n));
    }
    // Setting the caret also reduces a multiple selection to the current range's place.
    if (!selectNew) {
        selection->SetCaret(placed[size_t(current)].GetTo());
    } else if (placed.size() == 1) {
        selection->SetRange(placed[0]);
    } else {
        selection->StartMultiRange();
        for (const CLogRange& range : placed)
            selection->FastAddRange(range);
        selection->CompleteMultiRange();
    }
}

// CCmdInsertText

CCmdInsertText::CCmdInsertText(const CString& text, int count, bool selectNew)
    : m_strText(text), m_glyphs(MakeGlyphs(text)), m_nCount(count), m_bSelectNew(selectNew)
{
    // Zero is allowed and inserts nothing, though the selected text is still deleted.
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
    // Noted before the edit, as the selection is a caret afterwards. A command that replaced
    // something is not merged into the one before it.
    m_bReplaced = !selection->IsEmpty() || selection->GetRangeCount() > 1;
    std::vector<Kernel::CPtr<const CGlyph>> glyphs;
    glyphs.reserve(m_glyphs.size() * size_t(m_nCount));
    for (int i = 0; i < m_nCount; ++i)
        glyphs.insert(glyphs.end(), m_glyphs.begin(), m_glyphs.end());
    ReplaceRanges(selection, glyphs, false, m_bSelectNew);
    m_pStory = selection->GetStory();
    // Start and end of the new text as offsets, taken from where ReplaceRanges left the current
    // range; CanMerge compares them to tell whether typing went on without a gap.
    m_nEnd = m_pStory->ToOffset(selection->GetRange(selection->GetCurrentRangeIndex()).GetTo());
    m_nStart = m_nEnd - int(glyphs.size());
}

// Joins single typed glyphs to the text before them. The later command must have inserted exactly
// one glyph, replaced nothing, and begun where this one ended: after "ab" at 0..2, a "c" inserted
// at 2 joins, one inserted at 1 does not. Commands that select their text or are temporary stay
// separate.
bool CCmdInsertText::CanMerge(const VCCmd* other) const
{
    const auto* next = dynamic_cast<const CCmdInsertText*>(other);
    return next && !m_bSelectNew && !next->m_bSelectNew && !next->m_bReplaced && m_nEnd >= 0 &&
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
    // A repeated text is written out first, because the merged command holds its text once: "ab"
    // three times followed by "c" becomes "abababc" with count 1.
    if (m_nCount != 1) {
        QString text;
        std::vector<Kernel::CPtr<const CGlyph>> glyphs;
        spell(*this, text, glyphs);
        m_strText = CString(text);
        m_glyphs = std::move(glyphs);
        m_nCount = 1;
    }
    QString text = m_strText.ToQString();
    // Text and glyphs grow together; a clone rebuilds its glyphs from the text, so the two must
    // stay in step.
    spell(*next, text, m_glyphs);
    m_strText = CString(text);
    m_nEnd = next->m_nEnd;
}

CCmd* CCmdInsertText::BaseClone() const
{
    return new CCmdInsertText(m_strText, m_nCount, m_bSelectNew);
}

// CCmdDeleteText

CCmdDeleteText::CCmdDeleteText(int count) : m_nCount(count)
{
}

CCmdDeleteText::CCmdDeleteText(Kernel::CPtr<const CSelecter> selecter, int count)
    : m_nCount(count), m_selecter(std::move(selecter))
{
}

int CCmdDeleteText::GetChangeType() const
{
    return ChangeType::DeleteText;
}

// Deletes the selected ranges, or with an empty selection what lies between the caret and a second
// point. That point comes from the selecter if there is one, else from the count: positive goes
// forward, negative backward, and zero deletes nothing.
void CCmdDeleteText::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    if (selection->IsEmpty()) {
        const CLogPos caret = selection->GetCaret();
        CStory* story = caret.GetStory();
        // The story's last glyph lies outside the reach of a deletion from the caret, so offsets
        // stop at size - 1.
        const int at = story->ToOffset(caret), last = story->size() - 1;
        int from = at, to = at;
        if (m_selecter) {
            CLogPos pos = caret;
            // With a selecter the count is a number of steps, at least one; the direction is the
            // selecter's own.
            for (int i = 0; i < std::max(1, m_nCount); ++i) {
                const CLogPos next = m_selecter->Select(pos);
                if (next == pos)
                    break; // at an end of the story: more steps lead nowhere
                pos = next;
            }
            // A selecter that ends in another story has no offset here, so the caret's own is used
            // and nothing is deleted.
            const int other = pos.GetStory() == story ? story->ToOffset(pos) : at;
            from = std::min(at, other);
            to = std::max(at, other);
        } else if (m_nCount >= 0) {
            // Compared, not added: a count may be as large as an int goes.
            to = m_nCount > last - at ? last : at + m_nCount;
        } else {
            // The same care at the front: with the caret at 3, a count of -5 is below -3 and stops
            // at 0.
            from = m_nCount < -at ? 0 : at + m_nCount;
        }
        to = std::min(to, last);
        if (from == to)
            return;
        // The stretch becomes the selection so that DeleteRanges can treat it like selected text;
        // undo still returns to the caret, which Apply saved earlier.
        selection->SetRange(story->ToLogPos(from), story->ToLogPos(to));
    }
    DeleteRanges(selection);
}

CCmd* CCmdDeleteText::BaseClone() const
{
    return m_selecter ? new CCmdDeleteText(m_selecter, m_nCount) : new CCmdDeleteText(m_nCount);
}

// CCmdReplaceText

CCmdReplaceText::CCmdReplaceText(const CString& text, bool selectNew)
    : m_strText(text), m_glyphs(MakeGlyphs(text)), m_bSelectNew(selectNew)
{
}

void CCmdReplaceText::Change(CSelection* selection)
{
    ReplaceRanges(selection, m_glyphs, true, m_bSelectNew);
}

CCmd* CCmdReplaceText::BaseClone() const
{
    return new CCmdReplaceText(m_strText, m_bSelectNew);
}

// CCmdInsertGlyphs

CCmdInsertGlyphs::CCmdInsertGlyphs(Kernel::CPtr<const CGlyph> glyph, bool replaceSelection)
    : CCmdInsertGlyphs(std::vector<Kernel::CPtr<const CGlyph>>{std::move(glyph)}, replaceSelection)
{
}

CCmdInsertGlyphs::CCmdInsertGlyphs(std::vector<Kernel::CPtr<const CGlyph>> glyphs, bool replaceSelection)
    : m_glyphs(std::move(glyphs)), m_bReplace(replaceSelection)
{
    // Checked here once, because Change and BaseClone use the glyphs without looking.
    for (const auto& glyph : m_glyphs)
        if (!glyph)
            throw std::invalid_argument("glyph missing");
}

void CCmdInsertGlyphs::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // Glyphs that change in place stand at one position only: the current range.
    if (m_bReplace)
        selection->SetRange(selection->GetAnchor(), selection->GetCaret());
    else
        selection->SetCaret(selection->GetCaret());
    ReplaceRanges(selection, m_glyphs, false, false);
}

// A clone may be applied beside the original, so mutable glyphs are cloned for it; immutable ones
// are shared.
CCmd* CCmdInsertGlyphs::BaseClone() const
{
    std::vector<Kernel::CPtr<const CGlyph>> copies;
    for (const auto& glyph : m_glyphs)
        copies.push_back(glyph->IsMutable() ? Kernel::CPtr<const CGlyph>(glyph->BaseClone()) : glyph);
    return new CCmdInsertGlyphs(std::move(copies), m_bReplace);
}

// CCmdSelectAll

void CCmdSelectAll::Do(CSelection* selection)
{
    if (selection)
        selection->SelectAll();
}

// CCmdChangeCase

CCmdChangeCase::CCmdChangeCase(ChangeCase::Type type) : m_type(type)
{
    if (type < ChangeCase::Upper || type > ChangeCase::Sentence)
        throw std::invalid_argument("no such case change");
}

CCmd* CCmdChangeCase::BaseClone() const
{
    return new CCmdChangeCase(m_type);
}

// Answers no for every word, so with this answer title case raises each word start. A yes would
// keep the word in lower case, and the first word of a paragraph is not asked about.
bool CCmdChangeCase::IsTitleCaseException(const CString&, int, const CLogGlyphState&)
{
    return false;
}

namespace {

// The word found must contain glyph i itself; the end is exclusive, so the position just behind a
// word does not count.
bool IsWordAt(const CParagraph& paragraph, int i)
{
    const CLogRange word = CSelection::GetWordAt(CLogPos(paragraph.GetStory(), paragraph.GetIndex(), i));
    return !word.IsEmpty() && word.GetFrom().GetIGlyph() <= i && i < word.GetTo().GetIGlyph();
}

// Maps one code point to one, so a case change never alters the number of glyphs; a letter without
// a single capital, such as the German sharp s, stays as it is.
char32_t Upper(char32_t c)
{
    return QChar::toUpper(uint(c));
}

char32_t Lower(char32_t c)
{
    return QChar::toLower(uint(c));
}

} // namespace

// Changes case paragraph by paragraph, swapping only the stretch between the first and last glyph
// that differ. An empty selection stands for the current word.
void CCmdChangeCase::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // Glyphs are replaced one for one, so every position still holds afterwards and the saved
    // selection can be put back unchanged.
    const CSelection saved(*selection, false);
    std::vector<CLogRange> ranges = selection->GetRanges();
    if (selection->IsEmpty()) {
        const CLogRange word = selection->GetCurrentWord();
        if (word.IsEmpty())
            return;
        ranges = {word};
    }
    CGlyphFactory& factory = CGlyphFactory::GetInstance();
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        CStory* story = range->GetFrom().GetStory();
        for (int p = range->GetTo().GetIPara(); p >= range->GetFrom().GetIPara(); --p) {
            const CParagraph& paragraph = *story->GetParagraph(p);
            const int first = p == range->GetFrom().GetIPara() ? range->GetFrom().GetIGlyph() : 0;
            const int last = p == range->GetTo().GetIPara() ? range->GetTo().GetIGlyph() : paragraph.size();
            // The state before the range decides word and sentence starts.
            bool sentenceStart = true, sentenceEnd = false, firstWord = true, keepLower = false;
            // The changed stretch, end exclusive, with -1 for none yet. Upper case on "aBc"
            // changes glyphs 0 and 2; the B between them is copied along, and states ends as "ABC"
            // for 0..3.
            int changedFrom = -1, changedTo = -1;
            std::vector<CLogGlyphState> states;
            for (int g = 0; g < last; ++g) {
                const CLogGlyphState& state = paragraph[g];
                const char32_t c = state.GetGlyph()->Get();
                char32_t out = c;
                const bool word = IsWordAt(paragraph, g);
                const bool wordStart = word && !IsWordAt(paragraph, g - 1);
                if (wordStart && m_type == ChangeCase::Title) {
                    int end = g;
                    QString text;
                    // The whole word is gathered, even past the end of the range, so that the
                    // exception test sees all of it.
                    while (end < paragraph.size() && IsWordAt(paragraph, end)) {
                        const char32_t w = paragraph[end].GetGlyph()->Get();
                        text += QString::fromUcs4(&w, 1);
                        ++end;
                    }
                    keepLower = !firstWord && IsTitleCaseException(CString(text), end - g, state);
                    firstWord = false;
                }
                switch (m_type) {
                case ChangeCase::Upper:
                    out = Upper(c);
                    break;
                case ChangeCase::Lower:
                    out = Lower(c);
                    break;
                case ChangeCase::Toggle:
                    out = QChar::isUpper(uint(c)) ? Lower(c) : (QChar::isLower(uint(c)) ? Upper(c) : c);
                    break;
                case ChangeCase::Title:
                    out = wordStart && !keepLower ? Upper(c) : Lower(c);
                    break;
                case ChangeCase::Sentence:
                    // A sentence starts only after an end mark followed by white space. In "a.b c"
                    // the b clears the mark, so the later space starts nothing and the result is
                    // "A.b c"; a quote mark after the full stop leaves it pending.
                    if (c == U'.' || c == U'!' || c == U'?') {
                        sentenceEnd = true;
                    } else if (state.IsWhiteSpace()) {
                        sentenceStart = sentenceStart || sentenceEnd;
                        sentenceEnd = false;
                    } else if (QChar::isLetterOrNumber(uint(c))) {
                        out = sentenceStart ? Upper(c) : Lower(c);
                        sentenceStart = sentenceEnd = false;
                    }
                    break;
                }
                // Glyphs before the range only feed the flags above. Glyphs that are not
                // characters, stay the same or would become invalid text are left alone.
                if (g < first || !state.GetGlyph()->IsChar() || out == c || !IsValidTextChar(out))
                    continue;
                if (changedFrom < 0)
                    changedFrom = g;
                // Unchanged glyphs between changed ones go along as they are.
                for (int k = changedTo < 0 ? g : changedTo; k < g; ++k)
                    states.push_back(paragraph[k]);
                states.emplace_back(factory.GetChar(out), state.GetAttsPtr());
                changedTo = g + 1;
            }
            if (changedFrom < 0)
                continue;
            // The paragraph is edited only now, after the scan, because the loop reads its glyphs
            // by index.
            const int offset = story->ToOffset(CLogPos(story, p, changedFrom));
            Record().Delete(story, offset, changedTo - changedFrom);
            Record().Insert(story, offset, std::move(states));
        }
    }
    *selection = saved;
}

// CCmdCharCode

namespace {

// Value of a hexadecimal digit in either case, or -1 for other characters, which callers use as
// the test for a digit.
int HexValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= U'a' && c <= U'f')
        return int(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return int(c - U'A') + 10;
    return -1;
}

} // namespace

// Turns a hexadecimal code into its character, or a character into its code. With "U+41" before
// the caret, the scan stops at the plus sign, 4 * 16 + 1 gives 65, the prefix is taken in, and all
// four glyphs become "A".
void CCmdCharCode::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    const CLogRange range = selection->GetRange(selection->GetCurrentRangeIndex());
    CStory* story = range.GetFrom().GetStory();
    const CParagraph& paragraph = *range.GetFrom().GetParagraph();
    const int para = range.GetFrom().GetIPara();
    int from = range.GetFrom().GetIGlyph();
    // A range that ends in another paragraph is treated as a caret at its start.
    int to = range.GetTo().GetIPara() == para ? range.GetTo().GetIGlyph() : from;
    const bool selected = from < to;
    // The code: selected digits, or up to six before the caret.
    int start = selected ? from : to;
    char32_t value = 0;
    if (selected) {
        const bool prefixed = to - from > 2 && (paragraph[from].GetGlyph()->Get() | 0x20) == U'u' &&
                              paragraph[from + 1].GetGlyph()->Get() == U'+';
        // Eight digits at most, ten glyphs with the prefix, so that value fits its 32 bits without
        // overflow.
        bool digits = to - from <= (prefixed ? 10 : 8);
        for (int g = prefixed ? from + 2 : from; digits && g < to; ++g)
            digits = HexValue(paragraph[g].GetGlyph()->Get()) >= 0;
        start = digits ? from : to;
    } else {
        while (start > 0 && to - start < 6 && HexValue(paragraph[start - 1].GetGlyph()->Get()) >= 0)
            --start;
    }
    // A selected prefix is part of what gets replaced but must not be read as digits.
    int digitsFrom = start;
    if (digitsFrom + 1 < to && paragraph[digitsFrom + 1].GetGlyph()->Get() == U'+' &&
        (paragraph[digitsFrom].GetGlyph()->Get() | 0x20) == U'u')
        digitsFrom += 2;
    // Every glyph from here to the end has passed the HexValue test, so -1 cannot enter the sum.
    for (int g = digitsFrom; g < to; ++g)
        value = value * 16 + char32_t(HexValue(paragraph[g].GetGlyph()->Get()));
    // Before a caret the scan halts at the plus sign, so the prefix is added here and vanishes
    // with the digits.
    if (!selected && start >= 2 && paragraph[start - 1].GetGlyph()->Get() == U'+' &&
        (paragraph[start - 2].GetGlyph()->Get() | 0x20) == U'u')
        start -= 2;
    CString result;
    if (digitsFrom < to && value <= 0x10FFFF && IsValidTextChar(value)) {
        result = CharText(value);
        from = start;
    } else {
        // The character before the caret, or the one selected, as its code.
        const int at = selected ? from : to - 1;
        // Also reached when the digits name no valid character: "110000" exceeds 0x10FFFF, so its
        // last 0 becomes "0030". A caret at the paragraph start, several selected glyphs, or
        // something that is not a character change nothing.
        if (at < 0 || (selected && to - from != 1) || !paragraph[at].GetGlyph()->IsChar())
            return;
        // At least four digits, more when needed: "z" gives "007A", U+1F600 gives "1F600".
        result = CString(QString::asprintf("%04X", unsigned(paragraph[at].GetGlyph()->Get())));
        from = at;
        to = at + 1;
    }
    selection->SetRange(CLogPos(story, para, from), CLogPos(story, para, to));
    ReplaceRanges(selection, MakeGlyphs(result), true, false);
}

// CCmdToggleGlyph

CCmdToggleGlyph::CCmdToggleGlyph(Kernel::CPtr<const CGlyph> glyph) : m_glyph(std::move(glyph))
{
    // The same glyph object goes into the text at each use and into clones, which a mutable glyph
    // could not stand.
    if (!m_glyph || m_glyph->IsMutable())
        throw std::invalid_argument("a shared glyph is needed");
}

CCmdToggleGlyph::CCmdToggleGlyph(char32_t c) : CCmdToggleGlyph(CGlyphFactory::GetInstance().GetChar(c))
{
}

CCmd* CCmdToggleGlyph::BaseClone() const
{
    return new CCmdToggleGlyph(m_glyph);
}

// Takes the glyph out wherever the selection holds it, or beside the caret if nothing is selected;
// if none is found, inserts it at the caret. The selection afterwards covers the same remaining
// text.
void CCmdToggleGlyph::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // Compares glyphs by value, not by pointer, and leaves out the story's last glyph.
    auto is = [&](CStory* story, int offset) {
        return offset >= 0 && offset < story->size() - 1 && *story->GetState(offset).GetGlyph() == *m_glyph;
    };
    // Every range, in whichever story it lies, and per story the offsets of
    // the glyphs to take out.
    struct Ends
    {
        CStory* story;
        int from, to;
    };
    std::vector<Ends> ends;
    std::map<CStory*, std::vector<int>> found;
    if (!selection->IsEmpty()) {
        for (const CLogRange& range : selection->GetRanges()) {
            CStory* story = range.GetFrom().GetStory();
            const int from = story->ToOffset(range.GetFrom());
            const int to = story->ToOffset(range.GetTo());
            ends.push_back({story, from, to});
            for (int o = from; o < to; ++o)
                if (is(story, o))
                    found[story].push_back(o);
        }
    } else {
        CStory* story = selection->GetStory();
        const int caret = story->ToOffset(selection->GetCaret());
        ends.push_back({story, caret, caret});
        // The glyph before the caret has precedence, so toggling again right after an insertion
        // removes it.
        if (is(story, caret - 1))
            found[story].push_back(caret - 1);
        else if (is(story, caret))
            found[story].push_back(caret);
    }
    if (found.empty()) {
        selection->SetCaret(selection->GetCaret());
        ReplaceRanges(selection, {m_glyph}, false, false);
        return;
    }
    for (auto& [story, offsets] : found) {
        // Ranges may overlap and list an offset twice; it must be deleted once. Going from last to
        // first keeps the smaller offsets true.
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
            Record().Delete(story, *it, 1);
    }
    // Ends of the ranges move back by what went before them in their story.
    auto moved = [&](const Ends& range, int offset) {
        const auto it = found.find(range.story);
        if (it == found.end())
            return offset;
        const std::vector<int>& offsets = it->second;
        // Counts the removed offsets strictly below this one. With glyphs removed at 3 and 6, a
        // range 2..8 becomes 2..6.
        return offset - int(std::lower_bound(offsets.begin(), offsets.end(), offset) - offsets.begin());
    };
    auto place = [&](const Ends& range) {
        return CLogRange(range.story->ToLogPos(moved(range, range.from)),
                         range.story->ToLogPos(moved(range, range.to)));
    };
    if (ends.size() == 1) {
        selection->SetRange(place(ends.front()));
        return;
    }
    // The range added last is the current one.
    const std::size_t current = std::size_t(selection->GetCurrentRangeIndex());
    selection->StartMultiRange();
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (i != current)
            selection->FastAddRange(place(ends[i]));
    if (current < ends.size())
        selection->FastAddRange(place(ends[current]));
    selection->CompleteMultiRange();
}

// CCmdMoveText

CCmdMoveText::CCmdMoveText(const CLogPos& destination, bool copy) : m_destination(destination), m_bCopy(copy)
{
}

// Moves or copies the current range to the destination and selects it there. The glyph states are
// collected before any deletion, and the destination is held as an offset because deleting may
// shift it.
void CCmdMoveText::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition() || selection->IsEmpty())
        return;
    if (!m_destination.HasPosition())
        throw std::out_of_range("destination outside its story");
    const CLogRange range = selection->GetRange(selection->GetCurrentRangeIndex());
    CStory* source = range.GetFrom().GetStory();
    CStory* target = m_destination.GetStory();
    const int from = source->ToOffset(range.GetFrom()), to = source->ToOffset(range.GetTo());
    int at = target->ToOffset(m_destination);
    // Moving to a place inside the range or at either end would change nothing; copying there is
    // still allowed.
    if (!m_bCopy && source == target && from <= at && at <= to)
        return;
    std::vector<CLogGlyphState> states;
    std::vector<const CGlyph*> notes;
    for (int o = from; o < to; ++o) {
        const CLogGlyphState& state = source->GetState(o);
        if (dynamic_cast<const CGlyphNote*>(state.GetGlyph()))
            notes.push_back(state.GetGlyph());
        // A moved glyph leaves its old place and can be used as it is; a copy needs its own clone
        // of a mutable glyph.
        if (m_bCopy && state.GetGlyph()->IsMutable())
            states.emplace_back(Kernel::CPtr<const CGlyph>(state.GetGlyph()->BaseClone()),
                                state.GetAttsPtr());
        else
            states.push_back(state);
    }
    // Into the body of a note that moves along is into the range itself:
    // the note would hold itself and leave the document.
    if (!m_bCopy)
        for (CStory* s = target; s && s->IsNote(); s = s->GetOwnerNote()->GetOwnerStory())
            if (std::find(notes.begin(), notes.end(), s->GetOwnerNote()) != notes.end())
                return;
    if (!m_bCopy) {
        Record().Delete(source, from, to - from);
        // Deleting the source pulls later text forward: moving 2..5 to 9 inserts at 9 - 3 = 6.
        if (source == target && at > from)
            at -= to - from;
    }
    // Counted before the states are moved into the record, which may leave the vector empty.
    const int n = int(states.size());
    Record().Insert(target, at, std::move(states));
    selection->SetRange(target->ToLogPos(at), target->ToLogPos(at + n));
}

} // namespace Story
