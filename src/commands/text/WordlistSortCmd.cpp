/*
 * Sorts paragraphs by taking their glyph states out of the story and inserting them again in a new
 * order. Apply saves a copy of the selection and calls Reapply, so the first run and a redo share
 * one path. For each run of paragraphs, Reapply sorts indices with Compare, records them in
 * m_oldPositions and has PlaceParagraphs move the text. Unapply finds the runs again from the
 * saved selection and inverts the record, which works only while both walk the runs in the same
 * order.
 */
#include "commands/text/WordlistSortCmd.h"

#include <QChar>
#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr UINT IDS_SORT = 5493;

// Digits and white space with at most one point, and not empty.
bool IsNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    int points = 0;
    for (const QChar c : text) {
        if (c == u'.') {
            if (++points > 1)
                return false;
        } else if (!(c >= u'0' && c <= u'9') && !c.isSpace()) {
            return false;
        }
    }
    return true;
}

// The leading integer of the text, as the C runtime reads it, whatever the
// locale; clamped to the int range.
long long LeadingInteger(const QString& text)
{
    // Reading stops at the first character that is not a digit: "12.7" gives 12 and "1 000" gives
    // 1.
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // The value is capped at 2147483648, one above INT_MAX, so long digit strings cannot overflow
    // and a negative one can still reach INT_MIN. The final clamp brings a positive one down to
    // INT_MAX.
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<long long>(value * 10 + (text[i].unicode() - u'0'), INT_MAX + 1LL);
    return std::clamp(negative ? -value : value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
}

int Sign(long long value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

WordlistSortCmd::WordlistSortCmd(int flags, const CString& wordList) : m_nFlags(flags), m_words(ParseWordList(wordList))
{
}

// A copy has sorted nothing yet.
WordlistSortCmd::WordlistSortCmd(const WordlistSortCmd& other)
    : CCmdWithSelection(), m_nFlags(other.m_nFlags), m_words(other.m_words)
{
}

WordlistSortCmd::~WordlistSortCmd() = default;

int WordlistSortCmd::MakeFlags(bool ascending, bool caseSensitive, bool numbersAsText)
{
    // Two of the choices are inverted: ascending, not case sensitive and numbers not as text gives
    // 1 + 2 + 4 = 7.
    return (ascending ? Ascending : 0) | (caseSensitive ? 0 : IgnoreCase) | (numbersAsText ? 0 : NumbersAsNumbers);
}

std::vector<CString> WordlistSortCmd::ParseWordList(const CString& text)
{
    std::vector<CString> words;
    const QString& list = text.ToQString();
    qsizetype start = 0;
    // "Mon, Tue," yields both words, while "Mon, Tue" yields only Mon, since the rest after the
    // last comma is dropped.
    for (qsizetype comma = list.indexOf(u','); comma >= 0; comma = list.indexOf(u',', start)) {
        words.push_back(CString(list.mid(start, comma - start).trimmed()));
        start = comma + 1;
    }
    return words;
}

CString WordlistSortCmd::GetDescription(int maxLength) const
{
    CString text = LoadResString(IDS_SORT);
    // A negative maxLength means no limit.
    if (maxLength >= 0 && text.GetLength() > maxLength)
        text = text.Left(maxLength);
    return text;
}

bool WordlistSortCmd::CanRepeat(CObject*) const
{
    return true;
}

bool WordlistSortCmd::CanMerge(const VCCmd*) const
{
    return false;
}

Story::CCmd* WordlistSortCmd::BaseClone() const
{
    return new WordlistSortCmd(*this);
}

// The whole text must equal the word. The first match counts when the list holds a word twice, and
// -1 means that it is not in the list.
int WordlistSortCmd::FindWord(const CString& text) const
{
    for (size_t i = 0; i < m_words.size(); ++i) {
        const bool same = (m_nFlags & IgnoreCase) ? m_words[i].CompareNoCase(text) == 0 : m_words[i] == text;
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

int WordlistSortCmd::Compare(const CString& a, const CString& b) const
{
    // Both sides must be numbers; a number beside a word falls through to the list and then to the
    // locale order. The subtraction is done in long long, so it cannot overflow.
    if ((m_nFlags & NumbersAsNumbers) && IsNumber(a.ToQString()) && IsNumber(b.ToQString()))
        return Sign(LeadingInteger(a.ToQString()) - LeadingInteger(b.ToQString()));
    const int ia = FindWord(a);
    const int ib = FindWord(b);
    // With the list Mon, Tue, Wed, comparing Wed to Mon gives 2 - 0 = 2, so Wed goes later; Mon
    // against a word outside the list gives -1.
    if (ia >= 0 && ib >= 0)
        return ia - ib;
    if (ia >= 0)
        return -1;
    if (ib >= 0)
        return 1;
    QCollator collator{QLocale::system()};
    collator.setCaseSensitivity((m_nFlags & IgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return Sign(collator.compare(a.ToQString(), b.ToQString()));
}

std::vector<WordlistSortCmd::Run> WordlistSortCmd::SelectedRuns(const Story::CSelection& selection)
{
    std::vector<Run> runs;
    Story::CStory* story = selection.GetStory();
    if (!story)
        return runs;
    // A set puts the indices in ascending order and drops duplicates, so ranges that overlap or
    // come out of order still give clean runs.
    std::set<int> paragraphs;
    if (selection.IsEmpty()) {
        for (int i = 0; i < story->GetParagraphCount(); ++i)
            paragraphs.insert(i);
    } else {
        for (int r = 0; r < selection.GetRangeCount(); ++r) {
            const Story::CLogRange range = selection.GetRange(r);
            if (range.GetFrom().GetStory() != story || range.IsEmpty())
                continue;
            // A range from the start of paragraph 2 to the start of paragraph 5 takes 2, 3 and 4.
            // The step back is made only if the range began in an earlier paragraph, so last never
            // falls below the first one.
            int last = range.GetTo().GetIPara();
            // A range ending at the start of a paragraph does not take it.
            if (range.GetTo().GetIGlyph() == 0 && last > range.GetFrom().GetIPara())
                --last;
            for (int p = range.GetFrom().GetIPara(); p <= last; ++p)
                paragraphs.insert(p);
        }
    }
    // Indices 0, 1, 2, 5, 6 become the runs {0, 3} and {5, 2}.
    for (const int p : paragraphs) {
        if (!runs.empty() && runs.back().first + runs.back().count == p)
            ++runs.back().count;
        else
            runs.push_back({p, 1});
    }
    return runs;
}

// The entry sources[i] is the story index of the paragraph that goes to place run.first + i. The
// entries must be a permutation of the run's own indices; a repeated one would duplicate one
// paragraph and lose another.
void WordlistSortCmd::PlaceParagraphs(Story::CStory& story, const Run& run, const std::vector<int>& sources,
                                      Story::CChangeSession& session)
{
    struct Taken
    {
        std::vector<Story::CLogGlyphState> text;
        Story::CLogGlyphState end;
        Kernel::CPtr<const Story::CParaAtts> atts;
    };
    // Everything is copied before the deletion, which removes the states it is copied from. The
    // end state is held apart from the text because the last place needs its attributes but not
    // the state itself.
    std::vector<Taken> taken;
    for (int i = 0; i < run.count; ++i) {
        const Story::CParagraph* paragraph = story.GetParagraph(run.first + i);
        Taken t{std::vector<Story::CLogGlyphState>(paragraph->begin(), paragraph->end() - 1),
                (*paragraph)[paragraph->size() - 1], paragraph->GetAttsPtr()};
        taken.push_back(std::move(t));
    }
    const int from = story.ToOffset(Story::CLogPos(&story, run.first, 0));
    const Story::CParagraph* lastParagraph = story.GetParagraph(run.first + run.count - 1);
    const int lastEnd = story.ToOffset(Story::CLogPos(&story, run.first + run.count - 1, lastParagraph->size() - 1));
    // The end of the run's last paragraph stays (the story's last end cannot
    // go); every other state goes and comes back in the new order.
    const int count = lastEnd - from;
    // For paragraphs c, a, b at offset 0 with one end each, lastEnd is 5, so five states go and
    // the end of b stays. A run of one empty paragraph has nothing to delete.
    if (count > 0) {
        story.Delete(from, count);
        session.Deleted(&story, from, count);
    }
    std::vector<Story::CLogGlyphState> states;
    for (int i = 0; i < run.count; ++i) {
        const Taken& t = taken[static_cast<size_t>(sources[static_cast<size_t>(i)] - run.first)];
        states.insert(states.end(), t.text.begin(), t.text.end());
        // The paragraph placed last gets no end of its own, as it runs into the end left standing.
        // As many states return as were deleted, so text after the run keeps its offsets.
        if (i + 1 < run.count)
            states.push_back(t.end);
    }
    if (!states.empty()) {
        story.Insert(from, states);
        session.Inserted(&story, from, int(states.size()));
    }
    // Each paragraph keeps its own attributes and those of its end.
    for (int i = 0; i < run.count; ++i) {
        const Taken& t = taken[static_cast<size_t>(sources[static_cast<size_t>(i)] - run.first)];
        Story::CParagraph* paragraph = story.GetParagraph(run.first + i);
        paragraph->SetAtts(t.atts);
        // This matters most at the last place, where the end that stayed still has the attributes
        // of the paragraph formerly there.
        paragraph->SetGlyphAtts(paragraph->size() - 1, paragraph->size(), t.end.GetAttsPtr());
    }
    const int to = story.ToOffset(Story::CLogPos(&story, run.first + run.count - 1,
                                                 story.GetParagraph(run.first + run.count - 1)->size() - 1));
    // The extra one takes in the last paragraph's end, whose attributes were set above.
    session.Changed(&story, from, to + 1);
}

void WordlistSortCmd::Apply(Story::CSelection* selection)
{
    if (!selection)
        return;
    // The copy is made before anything moves, as both Reapply and Unapply work out the runs from
    // it. The caller's selection is emptied only afterwards.
    SetOldSelection(std::make_shared<Story::CSelection>(*selection, false));
    Reapply();
    selection->SetEmpty();
}

void WordlistSortCmd::Reapply()
{
    Story::CSelection* old = GetOldSelection();
    Story::CStory* story = old ? old->GetStory() : nullptr;
    // Cleared first so that a redo does not append to an older record.
    m_oldPositions.clear();
    if (!story)
        return;
    // The session gets a copy, which leaves the saved selection for a later undo or redo.
    Story::CSelection working(*old, false);
    Story::CChangeSession session(&working, Story::ChangeType::Content);
    for (const Run& run : SelectedRuns(working)) {
        std::vector<int> order(static_cast<size_t>(run.count));
        std::vector<CString> texts;
        for (int i = 0; i < run.count; ++i) {
            // Order holds story indices while texts counts from the run's start, hence the
            // subtraction of run.first in the comparison.
            order[static_cast<size_t>(i)] = run.first + i;
            texts.push_back(story->GetParagraph(run.first + i)->GetText());
        }
        const bool ascending = (m_nFlags & Ascending) != 0;
        // Stable, so that a comparison that is not a strict order (numbers
        // beside words) can never run off the run.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = Compare(texts[static_cast<size_t>(a - run.first)], texts[static_cast<size_t>(b - run.first)]);
            // Descending order turns the test round instead of reversing the result, so equal
            // paragraphs keep their order in both directions.
            return ascending ? c < 0 : c > 0;
        });
        m_oldPositions.insert(m_oldPositions.end(), order.begin(), order.end());
        PlaceParagraphs(*story, run, order, session);
    }
    session.Complete();
}

void WordlistSortCmd::Unapply()
{
    Story::CSelection* old = GetOldSelection();
    Story::CStory* story = old ? old->GetStory() : nullptr;
    if (!story)
        return;
    Story::CSelection working(*old, false);
    Story::CChangeSession session(&working, Story::ChangeType::Content);
    size_t next = 0;
    for (const Run& run : SelectedRuns(working)) {
        // A record too short for the run stops the undo here, before it could be read past its
        // end. Since the record is cleared below, a second Unapply moves nothing.
        if (next + static_cast<size_t>(run.count) > m_oldPositions.size())
            break;
        // The paragraph now at place i came from m_oldPositions[next + i].
        std::vector<int> sources(static_cast<size_t>(run.count));
        // This inverts the permutation. For a run starting at 4 with the record {6, 4, 5}, the
        // paragraph now at 4 came from 6, so sources[2] is 4; the result {5, 6, 4} puts each one
        // back.
        for (int i = 0; i < run.count; ++i)
            sources[static_cast<size_t>(m_oldPositions[next + static_cast<size_t>(i)] - run.first)] = run.first + i;
        next += static_cast<size_t>(run.count);
        PlaceParagraphs(*story, run, sources, session);
    }
    m_oldPositions.clear();
    session.Complete();
}
