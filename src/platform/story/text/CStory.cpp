/*
 * Holds a text as paragraphs of glyph states, addressed by offsets that count every glyph,
 * paragraph ends included. Glyphs enter and leave through Insert, Delete and ReplaceContent: each
 * checks its arguments, takes an edit lock, changes the paragraphs, updates the paragraph starts,
 * and then settles the ownership of glyph objects and the anchors. Shared glyphs may stand in many
 * places, while a mutable glyph object belongs to one story at a time, as recorded by Own and
 * Disown. Both stored forms are read into separate paragraphs that enter through ReplaceContent,
 * so a failed read leaves the old text standing.
 */
#include "platform/story/text/CStory.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/PropertyObjects.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphMutable.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphTab.h"
#include "platform/story/text/CAnchorPos.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStoryEditLock.h"
#include "platform/story/text/NoteNesting.h"

namespace Story {

IMPLEMENT_SERIAL(CStory, VCObject, 0)

namespace {

// Glyph tags of the archive form.
enum : BYTE
{
    // These numbers are written to archives, so existing ones must keep their value.
    TagChar = 0,
    TagEop = 1,
    TagTab = 2,
    TagBreak = 3,
    TagObject = 4
};

constexpr char16_t ObjectSlot = u'\uFFFC';

// One counter serves every story, so two stories never receive the same serial. It is atomic
// because stories may be made or edited on different threads.
unsigned long long NextEditSerial()
{
    static std::atomic<unsigned long long> next{1};
    return next++;
}

} // namespace

CStory::CStory() : m_nEditSerial(NextEditSerial())
{
    // Even an empty story has one paragraph holding its end glyph. The size is therefore at least
    // 1, and offset 0 can always be located.
    auto last = std::make_unique<CParagraph>(this, CParaAtts::GetDefault());
    last->m_states.emplace_back(CGlyphFactory::GetInstance().GetEop(), CGlyphAtts::GetDefault());
    m_paragraphs.push_back(std::move(last));
    ResetStarts();
}

CStory::~CStory()
{
    // A copy is walked, since an anchor may take itself out of m_anchors while it is cleared.
    for (CAnchorPos* anchor : std::set<CAnchorPos*>(m_anchors))
        anchor->Clear();
    // Glyph objects can live on through other references, so their owner pointer must not be left
    // pointing at a story that is gone.
    for (auto& paragraph : m_paragraphs)
        for (const CLogGlyphState& state : paragraph->m_states)
            Disown(state);
}

CParagraph* CStory::GetParagraph(int index) const
{
    if (index < 0 || index >= GetParagraphCount())
        throw std::out_of_range("paragraph index out of range");
    return m_paragraphs[size_t(index)].get();
}

int CStory::GetParagraphIndex(const CParagraph* paragraph) const
{
    for (size_t i = 0; i < m_paragraphs.size(); ++i)
        if (m_paragraphs[i].get() == paragraph)
            return int(i);
    return -1;
}

int CStory::size() const
{
    return m_starts.GetSize();
}

CLogPos CStory::GetLast()
{
    return CLogPos(this, GetParagraphCount() - 1, m_paragraphs.back()->size() - 1);
}

CLogRange CStory::GetAll()
{
    // A range stops before its end position, so the story's final paragraph end is not part of it.
    return CLogRange(begin(), GetLast());
}

void CStory::ApplyDelta(const CGlyphAttsDelta& delta)
{
    const CStoryEditLock lock(this);
    for (const auto& paragraph : m_paragraphs)
        paragraph->ApplyGlyphDelta(0, paragraph->size(), delta);
}

void CStory::SetDeltas(const CParaAttsDelta* paragraph, const CGlyphAttsDelta* glyph)
{
    // ApplyDelta takes the same lock again below, so edit locks on one story must be able to nest.
    const CStoryEditLock lock(this);
    for (const auto& p : m_paragraphs)
        if (paragraph)
            p->SetAtts(p->GetAtts()->ApplyToCopy(*paragraph));
    if (glyph)
        ApplyDelta(*glyph);
}

// Turns an offset into a paragraph and a glyph index within it. With paragraph lengths 4, 1 and 3
// the starts are 0, 4 and 5: offset 4 gives paragraph 1, glyph 0, offset 7 gives paragraph 2,
// glyph 2, and offset 8 throws.
void CStory::Locate(int offset, int& para, int& glyph) const
{
    if (offset < 0 || offset >= m_starts.GetSize())
        throw std::out_of_range("offset outside the story");
    para = m_starts.Find(offset);
    glyph = offset - m_starts.GetStart(para);
}

// Called after m_paragraphs has changed but while m_starts still describes the old text. The
// removed count is therefore in old paragraphs and count in new ones: splitting one paragraph into
// three is (first, 1, 3), joining three into one is (first, 3, 1).
void CStory::UpdateStarts(int first, int removed, int count)
{
    if (count == 1) {
        // Typing: no allocation.
        const int length = m_paragraphs[size_t(first)]->size();
        m_starts.Splice(first, removed, std::span<const int>(&length, 1));
        return;
    }
    std::vector<int> lengths(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        lengths[size_t(i)] = m_paragraphs[size_t(first + i)]->size();
    m_starts.Splice(first, removed, lengths);
}

void CStory::ResetStarts()
{
    std::vector<int> lengths;
    lengths.reserve(m_paragraphs.size());
    for (const auto& paragraph : m_paragraphs)
        lengths.push_back(paragraph->size());
    m_starts.Reset(lengths);
}

CLogPos CStory::ToLogPos(int offset)
{
    int para = 0, glyph = 0;
    Locate(offset, para, glyph);
    return CLogPos(this, para, glyph);
}

int CStory::ToOffset(const CLogPos& pos) const
{
    // A position of another story would give a number that looks valid but means nothing here, so
    // it is refused.
    if (pos.GetStory() != this || !pos.HasPosition())
        throw std::out_of_range("position outside the story");
    return m_starts.GetStart(pos.GetIPara()) + pos.GetIGlyph();
}

// The reference points into the paragraph's own storage, so it is good only until the next change
// of the text.
const CLogGlyphState& CStory::GetState(int offset)
{
    int para = 0, glyph = 0;
    Locate(offset, para, glyph);
    return m_paragraphs[size_t(para)]->m_states[size_t(glyph)];
}

// Throws before anything is changed, so callers must run it ahead of their first edit. It sees all
// new states together, because the same glyph object might occur twice among them.
void CStory::CheckNewStates(const std::vector<CLogGlyphState>& states) const
{
    std::unordered_set<const CGlyph*> seen;
    bool hasNote = false;
    for (const CLogGlyphState& state : states) {
        const CGlyph* glyph = state.GetGlyph();
        if (!glyph || !state.GetAtts())
            throw std::invalid_argument("glyph state without glyph or attributes");
        // Shared glyphs carry no owner and may stand in the text as often as needed; the checks
        // below concern glyph objects.
        if (!glyph->IsMutable())
            continue;
        // Two cases are refused: the object already has an owner story, or it came up earlier in
        // this same list.
        if (static_cast<const CGlyphMutable*>(glyph)->GetOwnerStory() || !seen.insert(glyph).second)
            throw std::invalid_argument("glyph already stands in text");
        // A note inside its own body (or a note nested in it) would hang
        // the text from itself and out of the document.
        if (const auto* note = dynamic_cast<const CGlyphNote*>(glyph)) {
            // Climbs from this story through the owning notes to the outermost text. If this is
            // the body of note A, and A stands in the body of note B, then inserting B passes the
            // first step and is refused at the second. The limit of 1000 ends the walk should the
            // chain ever loop.
            const CStory* story = this;
            for (int depth = 0; story && depth < 1000; ++depth) {
                if (story == note->GetBody())
                    throw std::invalid_argument("note inserted into its own text");
                story = story->m_pOwnerNote ? story->m_pOwnerNote->GetOwnerStory() : nullptr;
            }
            hasNote = true;
        }
    }
    // Notes nested deeper than a file may hold are refused before they are in.
    if (hasNote) {
        // The pointers refer to the caller's vector and serve only for this call.
        std::vector<const CLogGlyphState*> added;
        added.reserve(states.size());
        for (const CLogGlyphState& state : states)
            added.push_back(&state);
        NoteNesting::CheckInsert(this, added);
    }
}

// Records that a glyph now stands in this story. Each glyph object is counted once here and once
// in Disown, which keeps m_nNotes and m_nPlaceHolders in step with the text; call it only for
// states that have passed CheckNewStates.
void CStory::Own(const CLogGlyphState& state)
{
    const CGlyph* glyph = state.GetGlyph();
    if (!glyph->IsMutable())
        return;
    // States hold their glyphs as const, but the owner pointer is part of the mutable kind and has
    // to be written.
    auto* changing = const_cast<CGlyphMutable*>(static_cast<const CGlyphMutable*>(glyph));
    changing->m_pOwner = this;
    if (dynamic_cast<const CGlyphNote*>(glyph))
        ++m_nNotes;
    if (CGlyphPlaceHolder* holder = changing->AsPlaceHolder()) {
        holder->SetStory(this);
        ++m_nPlaceHolders;
    }
}

// Undoes Own when a state leaves the text. It tolerates a missing glyph, and a second call for the
// same glyph does nothing because the owner is already cleared.
void CStory::Disown(const CLogGlyphState& state)
{
    const CGlyph* glyph = state.GetGlyph();
    if (!glyph || !glyph->IsMutable())
        return;
    auto* changing = const_cast<CGlyphMutable*>(static_cast<const CGlyphMutable*>(glyph));
    // Only what this story owns is given up, otherwise the counters would fall for glyphs they
    // never counted.
    if (changing->m_pOwner != this)
        return;
    changing->m_pOwner = nullptr;
    if (dynamic_cast<const CGlyphNote*>(glyph))
        --m_nNotes;
    if (CGlyphPlaceHolder* holder = changing->AsPlaceHolder()) {
        --m_nPlaceHolders;
        // A holder that has meanwhile been pointed at another story keeps that link.
        if (holder->GetStory() == this)
            holder->SetStory(nullptr);
    }
}

// Puts the states before the glyph at offset. The highest valid offset is that of the final
// paragraph end, so nothing can be placed behind it.
void CStory::Insert(int offset, const std::vector<CLogGlyphState>& states)
{
    int para = 0, glyph = 0;
    Locate(offset, para, glyph);
    CheckNewStates(states);
    // Left before the lock is taken, so an empty insertion is no edit, though a bad offset has
    // already thrown.
    if (states.empty())
        return;

    const CStoryEditLock lock(this);
    CParagraph& first = *m_paragraphs[size_t(para)];
    first.Touch();
    const auto isEop = [](const CLogGlyphState& state) { return state.GetGlyph()->IsEop(); };
    if (std::none_of(states.begin(), states.end(), isEop)) {
        // Typing: the paragraph only grows.
        first.m_states.insert(first.m_states.begin() + glyph, states.begin(), states.end());
        UpdateStarts(para, 1, 1);
    } else {
        // Moved, not copied: copies would touch every reference count of the tail.
        std::vector<CLogGlyphState> tail(std::make_move_iterator(first.m_states.begin() + glyph),
                                         std::make_move_iterator(first.m_states.end()));
        // The moved states are only empty shells now and must go before new ones are appended.
        first.m_states.resize(size_t(glyph));
        // Paragraphs split off take the paragraph's attributes.
        Paragraphs added;
        CParagraph* current = &first;
        // Each inserted paragraph end closes the current paragraph and opens another, and the old
        // tail then completes the last one. Inserting "x", an end and "y" at glyph 1 of "abc"
        // leaves the paragraphs "ax" and "ybc", so count becomes 2.
        for (const CLogGlyphState& state : states) {
            current->m_states.push_back(state);
            if (isEop(state)) {
                added.push_back(std::make_unique<CParagraph>(this, first.m_atts));
                // Paragraphs are held by pointer, so current stays valid while the vector of added
                // ones grows.
                current = added.back().get();
            }
        }
        current->m_states.insert(current->m_states.end(), std::make_move_iterator(tail.begin()),
                                 std::make_move_iterator(tail.end()));
        const int count = 1 + int(added.size());
        m_paragraphs.insert(m_paragraphs.begin() + para + 1, std::make_move_iterator(added.begin()),
                            std::make_move_iterator(added.end()));
        UpdateStarts(para, 1, count);
    }

    for (const CLogGlyphState& state : states)
        Own(state);
    const int n = int(states.size());
    // An anchor exactly at the offset stays in front of the new text. Inserting 2 glyphs at 5
    // leaves an anchor at 5 where it is and moves one at 6 to 8.
    for (CAnchorPos* anchor : m_anchors)
        if (anchor->m_nOffset > offset)
            anchor->m_nOffset += n;
}

// Takes out count glyphs and returns their states. Deleting a paragraph end joins its paragraph
// with the following one.
std::vector<CLogGlyphState> CStory::Delete(int offset, int count)
{
    const int total = size();
    // The final paragraph end can never be deleted: in a story of 6 glyphs, offset 2 allows a
    // count of at most 3. Subtracting from the total, rather than adding offset and count, keeps
    // huge values from overflowing.
    if (offset < 0 || count < 0 || offset > total - 1 || count > total - 1 - offset)
        throw std::out_of_range("deletion outside the story or of its last paragraph end");
    if (count == 0)
        return {};
    int p1 = 0, g1 = 0, p2 = 0, g2 = 0;
    Locate(offset, p1, g1);
    // This is the first glyph that stays. The check above guarantees that it exists, because at
    // least the final paragraph end follows the deleted part.
    Locate(offset + count, p2, g2);

    std::vector<CLogGlyphState> removed;
    removed.reserve(size_t(count));
    const CStoryEditLock lock(this);
    CParagraph& first = *m_paragraphs[size_t(p1)];
    first.Touch();
    if (p1 == p2) {
        removed.assign(first.m_states.begin() + g1, first.m_states.begin() + g2);
        first.m_states.erase(first.m_states.begin() + g1, first.m_states.begin() + g2);
    } else {
        // The joined paragraph keeps the attributes of the first.
        removed.assign(first.m_states.begin() + g1, first.m_states.end());
        // Paragraphs strictly between the first and the last go completely, their ends included.
        for (int p = p1 + 1; p < p2; ++p)
            removed.insert(removed.end(), m_paragraphs[size_t(p)]->m_states.begin(),
                           m_paragraphs[size_t(p)]->m_states.end());
        CParagraph& last = *m_paragraphs[size_t(p2)];
        removed.insert(removed.end(), last.m_states.begin(), last.m_states.begin() + g2);
        // With paragraphs "ab" and "cd", deleting 3 glyphs from offset 1 takes "b", the first end
        // and "c". The first paragraph is cut to "a" and receives "d" with the second end.
        first.m_states.resize(size_t(g1));
        first.m_states.insert(first.m_states.end(), std::make_move_iterator(last.m_states.begin() + g2),
                              std::make_move_iterator(last.m_states.end()));
        // The last paragraph is destroyed here, so its remaining states had to be moved over
        // before, and the reference to it is dead from now on.
        m_paragraphs.erase(m_paragraphs.begin() + p1 + 1, m_paragraphs.begin() + p2 + 1);
    }
    // The paragraphs p1 to p2 have become one; within a single paragraph the removed count is 1.
    UpdateStarts(p1, p2 - p1 + 1, 1);

    // Once disowned, the returned objects can be inserted again, which CheckNewStates would
    // otherwise refuse.
    for (const CLogGlyphState& state : removed)
        Disown(state);
    // Anchors behind the deleted part move back by count, those inside it fall to its start.
    // Deleting 3 glyphs at 4 takes an anchor from 9 to 6, from 7 to 4 and from 5 to 4.
    for (CAnchorPos* anchor : m_anchors) {
        if (anchor->m_nOffset >= offset + count)
            anchor->m_nOffset -= count;
        else if (anchor->m_nOffset > offset)
            anchor->m_nOffset = offset;
    }
    return removed;
}

std::vector<CLogGlyphState> CStory::MakeStates(const CString& text,
                                               const Kernel::CPtr<const CGlyphAtts>& atts)
{
    // Without attributes given, the text gets the default set.
    const Kernel::CPtr<const CGlyphAtts> used = atts ? atts : CGlyphAtts::GetDefault();
    CGlyphFactory& factory = CGlyphFactory::GetInstance();
    std::vector<CLogGlyphState> states;
    const QString& s = text.ToQString();
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        // A surrogate pair becomes one glyph, so a character outside the basic plane counts as a
        // single offset.
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        // In a CR LF pair the CR is dropped and the LF makes the paragraph end, so "a\r\nb" gives
        // "a", one end and "b". A CR or LF alone also makes an end.
        if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            continue;
        if (c == u'\r' || c == u'\n')
            states.emplace_back(factory.GetEop(), used);
        else if (c == u'\t')
            states.emplace_back(factory.GetTab(), used);
        else if (c == u'\v')
            states.emplace_back(factory.GetBreak(Break::Line), used);
        else if (IsValidTextChar(c)) // a NUL or a lone surrogate is left out
            states.emplace_back(factory.GetChar(c), used);
    }
    return states;
}

void CStory::InsertText(int offset, const CString& text, const Kernel::CPtr<const CGlyphAtts>& atts)
{
    Insert(offset, MakeStates(text, atts));
}

CString CStory::GetDisplayName(int characters) const
{
    if (GetParagraphCount() == 0 || characters <= 0)
        return CString();
    // The name ends at the first paragraph's end or line break, so only
    // that paragraph's first glyphs are read, not its whole text.
    const CParagraph& first = *GetParagraph(0);
    QString text;
    // One glyph may add more than one unit of text, so the loop can overshoot the wanted length;
    // the cut below takes care of that.
    for (int index = 0; index < first.size() && text.size() < characters && !text.contains(u'\n'); ++index)
        if (const CGlyph* glyph = first[index].GetGlyph(); !glyph->IsEop())
            text += glyph->GetText().ToQString();
    // The name is cut at the line break or the wanted length, whichever comes first: "ab", a break
    // and "cd" give "ab" for a length of 5. Lengths are counted in UTF-16 units.
    qsizetype end = text.indexOf(u'\n');
    if (end < 0)
        end = text.size();
    return CString(text.left(std::min<qsizetype>(end, characters)));
}

CString CStory::GetText() const
{
    // Most stories (table cells among them) are one paragraph.
    if (m_paragraphs.size() == 1)
        return m_paragraphs.front()->GetText();
    QString text;
    for (size_t i = 0; i < m_paragraphs.size(); ++i) {
        // Line feeds stand between paragraphs, with none added after the last.
        if (i > 0)
            text += u'\n';
        text += m_paragraphs[i]->GetText().ToQString();
    }
    return CString(text);
}

void CStory::SetText(const CString& text, const Kernel::CPtr<const CGlyphAtts>& atts)
{
    const std::vector<CLogGlyphState> states = MakeStates(text, atts);
    // Takes everything but the final paragraph end. What remains is one empty paragraph with the
    // attributes of the first, and the new text goes in before its end. A text ending in a line
    // feed therefore leaves an empty last paragraph.
    Delete(0, size() - 1);
    Insert(0, states);
}

Kernel::CPtr<CStory> CStory::Clone() const
{
    // Made through the run-time class, so a derived story yields a copy of its own class. The copy
    // starts without root, owning note or anchors.
    Kernel::CPtr<CStory> copy(static_cast<CStory*>(GetRuntimeClass()->CreateObject()));
    copy->m_strName = m_strName;
    copy->m_bTemporary = m_bTemporary;
    copy->m_bSpellCheck = m_bSpellCheck;
    Paragraphs paragraphs;
    for (const auto& paragraph : m_paragraphs) {
        auto p = std::make_unique<CParagraph>(copy.get(), paragraph->m_atts);
        for (const CLogGlyphState& state : paragraph->m_states) {
            // A glyph object may stand in one place only and has to be cloned; shared glyphs and
            // attribute sets are simply referred to again.
            Kernel::CPtr<const CGlyph> glyph = state.GetGlyph()->IsMutable()
                                                   ? Kernel::CPtr<const CGlyph>(state.GetGlyph()->BaseClone())
                                                   : state.GetGlyphPtr();
            p->m_states.emplace_back(glyph, state.GetAttsPtr());
        }
        paragraphs.push_back(std::move(p));
    }
    // Going through ReplaceContent gives the cloned glyph objects their owner and fills in the
    // paragraph starts.
    copy->ReplaceContent(std::move(paragraphs));
    return copy;
}

bool CStory::RemoveFromRoot()
{
    return m_pRoot && m_pRoot->Remove(this);
}

int CStory::GetNoteType() const
{
    return m_pOwnerNote ? m_pOwnerNote->GetType() : 2;
}

CStory* CStory::GetFinalOwningStory()
{
    // A story that is no note's body is its own final owner. The depth limit ends the walk if
    // notes ever own each other in a circle.
    CStory* story = this;
    // A note's owner may itself be a note; a glyph in no story ends the walk.
    for (int depth = 0; story->m_pOwnerNote && story->m_pOwnerNote->GetOwnerStory() && depth < 1000; ++depth)
        story = story->m_pOwnerNote->GetOwnerStory();
    return story;
}

// Gives a new serial to this story and to each story that contains it by way of a note, so that a
// change deep in a note also shows on the outer text.
void CStory::MarkEdited()
{
    CStory* story = this;
    for (int depth = 0; story && depth < 1000; ++depth) {
        // With release order, a thread that reads the new serial with acquire order also sees the
        // changes made before it.
        story->m_nEditSerial.store(NextEditSerial(), std::memory_order_release);
        const CLogPos at = story->GetOwningLogPos();
        // An empty position means that this story is no note's body or that its mark stands in no
        // text, so there is nothing further out to mark.
        if (!at.HasPosition())
            break;
        // The note's lines are composed with the line of its mark.
        at.GetParagraph()->Touch();
        story = at.GetStory();
    }
}

// Finds the note's mark by searching the owner's text glyph by glyph, so the cost grows with the
// length of that text. The position is empty when there is no owner or the mark is not found.
CLogPos CStory::GetOwningLogPos() const
{
    CStory* owner = m_pOwnerNote ? m_pOwnerNote->GetOwnerStory() : nullptr;
    if (!owner)
        return CLogPos();
    for (int p = 0; p < owner->GetParagraphCount(); ++p) {
        const CParagraph& paragraph = *owner->m_paragraphs[size_t(p)];
        for (int g = 0; g < paragraph.size(); ++g)
            if (paragraph.m_states[size_t(g)].GetGlyph() == m_pOwnerNote)
                return CLogPos(owner, p, g);
    }
    return CLogPos();
}

void CStory::RemovePlaceHolder(CGlyphPlaceHolder& glyph)
{
    // Counts glyphs over all paragraphs, ends included, to arrive at the offset that Delete
    // expects.
    int offset = 0;
    for (const auto& paragraph : m_paragraphs) {
        for (const CLogGlyphState& state : paragraph->m_states) {
            if (state.GetGlyph() == &glyph) {
                // The caller keeps its own reference; ours goes with the text.
                const Kernel::CPtr<const CGlyph> keep(state.GetGlyphPtr());
                Delete(offset, 1);
                // Delete has invalidated the iterators of both loops, so the method must leave at
                // once. A glyph that is not in the text is silently ignored.
                return;
            }
            ++offset;
        }
    }
}

// Swaps in a whole new text. Every paragraph must have exactly one end glyph, as its last state; a
// violation throws before the old text is touched.
void CStory::ReplaceContent(Paragraphs paragraphs)
{
    if (paragraphs.empty())
        throw std::invalid_argument("a story has at least one paragraph");
    // Shared glyphs need no more than a glyph and attributes; glyph objects
    // are checked over all the text at once, since one may stand once in it.
    std::vector<CLogGlyphState> objects;
    for (const auto& paragraph : paragraphs) {
        const auto& states = paragraph->m_states;
        for (const CLogGlyphState& state : states) {
            if (!state.GetGlyph() || !state.GetAtts())
                throw std::invalid_argument("glyph state without glyph or attributes");
            if (state.GetGlyph()->IsMutable())
                objects.push_back(state);
        }
        if (states.empty() || !states.back().GetGlyph()->IsEop())
            throw std::invalid_argument("paragraph without its end");
        // The last state is known to be an end, so only those before it are looked at.
        for (size_t i = 0; i + 1 < states.size(); ++i)
            if (states[i].GetGlyph()->IsEop())
                throw std::invalid_argument("paragraph end inside a paragraph");
        paragraph->m_pStory = this;
    }
    // Runs while the old text still owns its glyph objects, so an object taken from the current
    // text is refused as well.
    CheckNewStates(objects);
    const CStoryEditLock lock(this);
    // Has to happen before the assignment below destroys the old paragraphs, as afterwards their
    // glyph objects could no longer be reached to clear the owner.
    for (auto& paragraph : m_paragraphs)
        for (const CLogGlyphState& state : paragraph->m_states)
            Disown(state);
    m_paragraphs = std::move(paragraphs);
    ResetStarts();
    for (const auto& paragraph : m_paragraphs)
        for (const CLogGlyphState& state : paragraph->m_states)
            Own(state);
    // Positions into the old text mean nothing in the new.
    for (CAnchorPos* anchor : std::set<CAnchorPos*>(m_anchors))
        anchor->Clear();
}

// The paragraph count, and per paragraph its set, the run count and per
// run the set, the glyph count and the glyphs, each a tag and its data.
void CStory::SerializeParagraphs(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_paragraphs.size());
        for (const auto& paragraph : m_paragraphs) {
            CParaAtts::Write(ar, *paragraph->GetAtts());
            std::vector<int> runEnds;
            // The run ends are collected first because their number is written ahead of the runs.
            for (int i = 0; i < paragraph->size(); i = paragraph->GetRunEnd(i))
                runEnds.push_back(paragraph->GetRunEnd(i));
            ar.WriteCount(runEnds.size());
            int start = 0;
            for (int end : runEnds) {
                CGlyphAtts::Write(ar, *paragraph->m_states[size_t(start)].GetAtts());
                ar.WriteCount(ULONGLONG(end - start));
                for (int i = start; i < end; ++i) {
                    const CGlyph* glyph = paragraph->m_states[size_t(i)].GetGlyph();
                    // Glyph objects are tested for first and go out whole. The shared kinds after
                    // them need just a tag, plus the code of a character or the type of a break.
                    if (glyph->IsMutable()) {
                        ar << TagObject;
                        ar.WriteObject(glyph);
                    } else if (glyph->IsChar()) {
                        ar << TagChar << DWORD(glyph->Get());
                    } else if (glyph->IsEop()) {
                        ar << TagEop;
                    } else if (glyph->GetBreakType() >= 0) {
                        ar << TagBreak << LONG(glyph->GetBreakType());
                    } else {
                        // Whatever is left is taken for a tab, so a new kind of shared glyph needs
                        // a tag and a branch of its own above.
                        ar << TagTab;
                    }
                }
                start = end;
            }
        }
        return;
    }

    CGlyphFactory& factory = CGlyphFactory::GetInstance();
    // Filled apart from m_paragraphs, so an exception halfway through the archive leaves the
    // story's text alone.
    Paragraphs paragraphs;
    const ULONGLONG paraCount = ar.ReadCount(3);
    for (ULONGLONG p = 0; p < paraCount; ++p) {
        auto paragraph = std::make_unique<CParagraph>(this, CParaAtts::Read(ar));
        const ULONGLONG runCount = ar.ReadCount(2);
        for (ULONGLONG r = 0; r < runCount; ++r) {
            const Kernel::CPtr<const CGlyphAtts> atts = CGlyphAtts::Read(ar);
            const ULONGLONG glyphCount = ar.ReadCount(1);
            for (ULONGLONG g = 0; g < glyphCount; ++g) {
                BYTE tag = 0;
                ar >> tag;
                Kernel::CPtr<const CGlyph> glyph;
                try {
                    switch (tag) {
                    case TagChar: {
                        DWORD c = 0;
                        ar >> c;
                        glyph = factory.GetChar(c);
                        break;
                    }
                    case TagEop:
                        glyph = factory.GetEop();
                        break;
                    case TagTab:
                        glyph = factory.GetTab();
                        break;
                    case TagBreak: {
                        LONG type = 0;
                        ar >> type;
                        glyph = factory.GetBreak(type);
                        break;
                    }
                    case TagObject:
                        glyph = Kernel::CPtr<const CGlyph>(
                            static_cast<CGlyph*>(ar.ReadNewObject(RUNTIME_CLASS(CGlyphMutable))));
                        break;
                    default:
                        throw CArchiveException(CArchiveException::badIndex);
                    }
                } catch (const std::logic_error&) {
                    // The factory may refuse a character code or break type from the file; for the
                    // caller that is simply a bad archive.
                    throw CArchiveException(CArchiveException::badIndex);
                }
                // The archive may deliver a null object, which must not get into a state.
                if (!glyph)
                    throw CArchiveException(CArchiveException::badIndex);
                paragraph->m_states.emplace_back(glyph, atts);
            }
        }
        paragraphs.push_back(std::move(paragraph));
    }
    try {
        // The reader does not check where paragraph ends stand; that is left to ReplaceContent.
        ReplaceContent(std::move(paragraphs));
    } catch (const std::invalid_argument&) {
        // Bad paragraph ends, or one glyph object referred to twice.
        throw CArchiveException(CArchiveException::badIndex);
    }
}

namespace {

// A value of the expected variant type, or false.
bool ReadText(IClassProperty* node, const char16_t* key, CString& out)
{
    // A missing value counts as success and leaves out as it was, so the caller's default holds.
    // False means that a value is there but does not convert to text.
    CVariant value;
    if (!node->GetValue(key, value))
        return true;
    return value.ToString(out);
}

// The name: left out when empty unless every value is written, read from
// any value that converts to text (a missing one is no name), archived as
// the archive's string.
struct StoryName : Attr::CheckedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!value.IsEmpty() || node->WritesAllValues())
                node->SetValue(key, CVariant(value));
            return true;
        }
        // Read into a local, so a value that does not convert leaves the name unchanged.
        CString read = def;
        if (!ReadText(node, key, read))
            return false;
        value = read;
        return true;
    }
};

// A flag of the property form (a missing one is its default); the archive
// packs both flags in one byte, a step of its own.
struct PackedFlag : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        // Writing starts from the current value and reading from the default. The flag itself is
        // assigned only after the exchange has succeeded.
        bool read = ex.IsStoring() ? value : def;
        if (!VorelGDI::Props::Exchange(ex, CString(key), read, def))
            return false;
        value = read;
        return true;
    }
    // The only value of a flag that differs from its default is the opposite one.
    bool Other(const bool& def, int) const { return !def; }
};

enum : BYTE
{
    // Bits of the archive's flag byte: 3 stands for both flags set. Their values are part of the
    // stored form and must not change.
    FlagTemporary = 1,
    FlagSpellCheck = 2,
};

} // namespace

// Schema 0: the name, the flags, the paragraphs.
const AttributeTable<CStory>& CStory::GetAttributeTable()
{
    using namespace Attr;
    using Self = CStory;
    static constexpr ArchiveStepAttribute<Self>::Routine flags = [](CArchive& ar, Self& story, int) {
        if (ar.IsStoring()) {
            ar << BYTE((story.m_bTemporary ? FlagTemporary : 0) | (story.m_bSpellCheck ? FlagSpellCheck : 0));
            return;
        }
        BYTE read = 0;
        ar >> read;
        // Unknown bits are refused before either flag is assigned: 0 to 3 are accepted, 4 is not.
        if (read & ~(FlagTemporary | FlagSpellCheck))
            throw CArchiveException(CArchiveException::badIndex);
        story.m_bTemporary = (read & FlagTemporary) != 0;
        story.m_bSpellCheck = (read & FlagSpellCheck) != 0;
    };
    static constexpr ArchiveStepAttribute<Self>::Routine paragraphs = [](CArchive& ar, Self& story, int) {
        story.SerializeParagraphs(ar);
    };
    // Built once, on the first call. In the property form a missing "SpellCheck" reads as true and
    // a missing "Temporary" as false.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CStory), nullptr,
                                            Field(&Self::m_strName, u"Name", StoryName{}, CString(), Stored),
                                            Field(&Self::m_bTemporary, u"Temporary", PackedFlag{}, false, Stored),
                                            Field(&Self::m_bSpellCheck, u"SpellCheck", PackedFlag{}, true, Stored),
                                            Step<Self>(u"Flags", 0, flags), Step<Self>(u"Paragraphs", 0, paragraphs));
    return table;
}

// A failed read leaves the name and flags as they were, and the paragraphs
// are replaced only once all of them are read.
void CStory::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CStory::ExchangeProperties(PropertyExchange& ex)
{
    // The paragraphs have no row in the property form, so they are written after the rows and read
    // through the callback.
    if (ex.IsStoring()) {
        Attributes::Exchange(GetAttributeTable(), ex, *this);
        return WriteParagraphs(ex.GetNode());
    }
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return ReadParagraphs(ex.GetNode()); });
}

// Beside the rows, a "Paragraph" child per paragraph with its set under
// "Atts" and a "Run" child per run. A run
// holds its set under "Atts" and its text under "Text"; each glyph that is
// neither character nor tab stands in the text as U+FFFC and as the next
// "Glyph" child, in order. The paragraph end is not written.
bool CStory::WriteParagraphs(IClassProperty* node) const
{
    for (const auto& paragraph : m_paragraphs) {
        IClassProperty* paraNode = node->AddChild(u"Paragraph");
        CParaAtts::WriteProperties(paraNode->AddChild(u"Atts"), *paragraph->GetAtts());
        // Index of the paragraph end, which is also the number of glyphs to be written as runs.
        const int last = paragraph->size() - 1;
        for (int start = 0; start < last;) {
            // A run can include the paragraph end when that has the same attributes. For "ab" in a
            // single set the run ends at 3 and last is 2, so the end is cut off the run.
            const int end = std::min(paragraph->GetRunEnd(start), last);
            IClassProperty* runNode = paraNode->AddChild(u"Run");
            CGlyphAtts::WriteProperties(runNode->AddChild(u"Atts"),
                                        *paragraph->m_states[size_t(start)].GetAtts());
            // Written in place: at most two units a glyph.
            QString text(2 * qsizetype(end - start), Qt::Uninitialized);
            char16_t* const first = reinterpret_cast<char16_t*>(text.data());
            char16_t* out = first;
            for (int i = start; i < end; ++i) {
                const CGlyph* glyph = paragraph->m_states[size_t(i)].GetGlyph();
                // A real U+FFFC character is also written as a "Glyph" child, because the reader
                // takes every U+FFFC in the text for the place of an object.
                if (glyph->IsChar() && glyph->Get() != ObjectSlot) {
                    // Anything but a valid character goes through the
                    // converter, which replaces it.
                    const char32_t c = glyph->Get();
                    if (c < 0xD800 || (c > 0xDFFF && c < 0x10000)) {
                        *out++ = char16_t(c);
                    } else if (c >= 0x10000 && c <= 0x10FFFF) {
                        *out++ = QChar::highSurrogate(c);
                        *out++ = QChar::lowSurrogate(c);
                    } else {
                        // At most two units are kept, so that the buffer of two units a glyph
                        // cannot overflow.
                        const char32_t one[1] = {c};
                        const QString replaced = QString::fromUcs4(one, 1);
                        for (const QChar unit : replaced.left(2))
                            *out++ = unit.unicode();
                    }
                } else if (glyph->IsKindOf(RUNTIME_CLASS(CGlyphTab))) {
                    *out++ = u'\t';
                } else {
                    *out++ = ObjectSlot;
                    runNode->AddChild(u"Glyph")
                        ->PutObject(glyph->GetRuntimeClassName(), const_cast<CGlyph*>(glyph));
                }
            }
            // Drops the unused part of the buffer: for "ab" it held 4 units, of which 2 were
            // written.
            text.resize(out - first);
            runNode->SetValue(u"Text", CVariant(CString(text)));
            start = end;
        }
        // The end keeps its own set when it differs from the text before it.
        if (last == 0 ||
            paragraph->m_states[size_t(last)].GetAtts() != paragraph->m_states[size_t(last - 1)].GetAtts())
            CGlyphAtts::WriteProperties(paraNode->AddChild(u"EndAtts"),
                                        *paragraph->m_states[size_t(last)].GetAtts());
    }
    return true;
}

bool CStory::ReadParagraphs(IClassProperty* node)
{
    CGlyphFactory& factory = CGlyphFactory::GetInstance();
    // Plain characters recur all through a story: their shared glyphs are
    // asked of the factory once per read.
    std::array<Kernel::CPtr<const CGlyph>, 128> asciiGlyphs;
    Paragraphs paragraphs;
    // Glyph objects read so far, dropped with their references on failure.
    QVector<IClassProperty*> paraNodes;
    node->GetChildren(u"Paragraph", paraNodes);
    for (IClassProperty* paraNode : std::as_const(paraNodes)) {
        IClassProperty* attsNode = paraNode->FindChild(u"Atts");
        Kernel::CPtr<const CParaAtts> paraAtts =
            attsNode ? CParaAtts::ReadProperties(attsNode) : CParaAtts::GetDefault();
        // A missing set gives the default, while one that is present but unreadable fails the
        // whole read.
        if (!paraAtts)
            return false;
        auto paragraph = std::make_unique<CParagraph>(this, paraAtts);
        QVector<IClassProperty*> runNodes;
        paraNode->GetChildren(u"Run", runNodes);
        for (IClassProperty* runNode : std::as_const(runNodes)) {
            IClassProperty* runAttsNode = runNode->FindChild(u"Atts");
            Kernel::CPtr<const CGlyphAtts> atts =
                runAttsNode ? CGlyphAtts::ReadProperties(runAttsNode) : CGlyphAtts::GetDefault();
            CString text;
            if (!atts || !ReadText(runNode, u"Text", text))
                return false;
            QVector<IClassProperty*> glyphNodes;
            runNode->GetChildren(u"Glyph", glyphNodes);
            // Counts the "Glyph" children used up so far; the n-th U+FFFC of the run belongs to
            // the n-th child.
            qsizetype nextObject = 0;
            const QString& s = text.ToQString();
            // Room for the run's characters and the paragraph end, growing
            // by doubling so that many short runs stay linear.
            std::vector<CLogGlyphState>& states = paragraph->m_states;
            const size_t needed = states.size() + static_cast<size_t>(s.size()) + 1;
            if (needed > states.capacity())
                states.reserve(std::max(needed, 2 * states.capacity()));
            for (qsizetype i = 0; i < s.size(); ++i) {
                Kernel::CPtr<const CGlyph> glyph;
                if (s[i] == ObjectSlot) {
                    // More U+FFFC in the text than children means that text and objects do not
                    // belong together.
                    if (nextObject >= glyphNodes.size())
                        return false;
                    std::unique_ptr<CGlyph> read = TakeOwnedObject<CGlyph>(glyphNodes[nextObject++]);
                    if (!read)
                        return false;
                    // Keeps the glyph just read alive while the factory works on it. Should the
                    // factory answer with another glyph, this one goes with the end of the block.
                    const Kernel::CPtr<const CGlyph> held(read.release());
                    try {
                        glyph = factory.GetShared(*held);
                    } catch (const std::logic_error&) {
                        return false;
                    }
                } else {
                    // A surrogate pair is joined into one character, as in MakeStates, and a lone
                    // surrogate is handed to the factory as it stands.
                    char32_t c = s[i].unicode();
                    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                        c = QChar::surrogateToUcs4(s[i], s[i + 1]);
                        ++i;
                    }
                    // The table is filled as characters come up, so the second "a" of a story no
                    // longer reaches the factory. The tab is kept there too, under its own code.
                    if (c < asciiGlyphs.size() && asciiGlyphs[c]) {
                        glyph = asciiGlyphs[c];
                    } else {
                        try {
                            glyph = c == u'\t' ? factory.GetTab() : factory.GetChar(c);
                        } catch (const std::logic_error&) {
                            return false;
                        }
                        if (c < asciiGlyphs.size())
                            asciiGlyphs[c] = glyph;
                    }
                }
                // A paragraph end comes from the structure of the nodes and is appended below; one
                // inside a run would break the rule of a single end.
                if (glyph->IsEop())
                    return false;
                paragraph->m_states.emplace_back(std::move(glyph), atts);
            }
            // Children left over are refused as well: two U+FFFC with three "Glyph" children fail
            // the read.
            if (nextObject != glyphNodes.size())
                return false;
        }
        // Matches the writer, which leaves "EndAtts" out when the end shares the set of the glyph
        // before it. An empty paragraph has no such glyph and falls back to the default.
        Kernel::CPtr<const CGlyphAtts> endAtts =
            paragraph->m_states.empty() ? CGlyphAtts::GetDefault() : paragraph->m_states.back().GetAttsPtr();
        if (IClassProperty* endNode = paraNode->FindChild(u"EndAtts")) {
            endAtts = CGlyphAtts::ReadProperties(endNode);
            if (!endAtts)
                return false;
        }
        paragraph->m_states.emplace_back(factory.GetEop(), endAtts);
        paragraphs.push_back(std::move(paragraph));
    }
    // A story must have at least one paragraph, so a node without any is a failed read.
    if (paragraphs.empty())
        return false;
    try {
        // Glyph objects still have to pass the checks on notes and repeated use; a refusal is
        // reported as false with the old text intact.
        ReplaceContent(std::move(paragraphs));
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

} // namespace Story
