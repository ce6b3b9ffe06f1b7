/*
 * Works out the mark a note shows, as text and as glyphs ready to be set. A custom mark wins;
 * otherwise the note's place among the numbered notes of its type is counted and formatted by the
 * style sheet's note attributes, or by default ones when no sheet is reached. No number is stored,
 * so each request reads the story's glyphs from the start up to the note. Since a mark depends on
 * the notes before it, TouchMarks touches every paragraph that holds one.
 */
#include "platform/story/layout/CNoteMark.h"

#include <QStringList>
#include <algorithm>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

namespace {

// Repeated symbols grow by one for every round of the list: beyond this
// many rounds the number is written instead.
constexpr int kMaxRounds = 10;

// Any missing link on the way to the root gives null, which the callers must allow for.
const CStyleSheet* StyleSheetOf(const CGlyphNote& note)
{
    CStory* story = note.GetOwnerStory();
    CStory* top = story ? story->GetFinalOwningStory() : nullptr;
    CRoot* root = top ? top->GetRoot() : nullptr;
    return root ? root->GetStyleSheet() : nullptr;
}

} // namespace

int CNoteMark::GetIndex(const CGlyphNote& note)
{
    const CStory* story = note.GetOwnerStory();
    if (!story || !story->HoldsNotes())
        return 1;
    int index = 0;
    for (int i = 0; i < story->GetParagraphCount(); ++i)
        for (const CLogGlyphState& state : *story->GetParagraph(i)) {
            const CGlyph* glyph = state.GetGlyph();
            const auto* other = glyph->IsMutable() ? dynamic_cast<const CGlyphNote*>(glyph) : nullptr;
            // Tested before the numbered check, so a note with a custom mark still gets an answer:
            // after two numbered notes of its type it is 3, though it does not count for those
            // behind it.
            if (other == &note)
                return std::max(index + 1, 1);
            if (other && other->GetType() == note.GetType() && IsNumbered(*other))
                ++index;
        }
    // The note was not met in its story: the answer is the count of numbered notes of its type, at
    // least 1.
    return std::max(index, 1);
}

bool CNoteMark::IsNumbered(const CGlyphNote& note)
{
    return note.GetCustomMark().IsEmpty();
}

void CNoteMark::TouchMarks(CStory& story)
{
    if (!story.HoldsNotes())
        return;
    for (int i = 0; i < story.GetParagraphCount(); ++i) {
        CParagraph& paragraph = *story.GetParagraph(i);
        // The search stops at the first note, so a paragraph is touched once however many it
        // holds. Notes with custom marks count too.
        if (std::any_of(paragraph.begin(), paragraph.end(), [](const CLogGlyphState& state) {
                const CGlyph* glyph = state.GetGlyph();
                return glyph->IsMutable() && dynamic_cast<const CGlyphNote*>(glyph);
            }))
            paragraph.Touch();
    }
}

CString CNoteMark::Format(const CNoteAtts& atts, int index)
{
    // Start number 5 and index 3 give 7; an index below 1 counts as 1.
    const int number = atts.GetStartNumber() + std::max(index, 1) - 1;
    if (atts.GetNumberFormat() != NumberFormat::Custom)
        return CNumberFormatter::Get(atts.GetNumberFormat(), number);
    QStringList marks;
    for (const QString& mark : atts.GetCustomFormat().ToQString().split(u','))
        if (!mark.trimmed().isEmpty())
            marks << mark.trimmed();
    // Numbers below 1 must leave here, as they would index the list negatively. With two marks, 20
    // is the last number written in symbols, since 21 gives (21 - 1) / 2 = 10 rounds.
    if (marks.isEmpty() || number < 1 || (number - 1) / marks.size() >= kMaxRounds)
        return CNumberFormatter::Get(NumberFormat::Decimal, number);
    // For the list "*,+", number 3 takes mark 2 % 2 = 0 and repeats it 2 / 2 + 1 = 2 times, giving
    // "**".
    return CString(marks[(number - 1) % marks.size()].repeated((number - 1) / marks.size() + 1));
}

CString CNoteMark::GetText(const CGlyphNote& note)
{
    if (!note.GetCustomMark().IsEmpty())
        return note.GetCustomMark();
    const CStyleSheet* sheet = StyleSheetOf(note);
    const CNoteAtts defaults(note.GetType());
    return Format(sheet ? sheet->GetNoteAtts(note.GetType()) : defaults, GetIndex(note));
}

std::vector<CLogGlyphState> CNoteMark::GetGlyphs(const CGlyphNote& note, const CLogGlyphState& state)
{
    const Kernel::CPtr<const CGlyphAtts> own = state.GetAtts() ? state.GetAttsPtr() : CGlyphAtts::GetDefault();
    CGlyphAttsDelta raised;
    raised.Add(GlyphInt::Script, 2);
    raised.Add(GlyphBool::Generated, true);
    Kernel::CPtr<const CGlyphAtts> atts = own->ApplyToCopy(raised);
    // Applied after the raised attributes, so what the style sets itself wins over them. Without a
    // sheet or a style the raised ones stand.
    if (const CStyleSheet* sheet = StyleSheetOf(note))
        if (const CStyle* style = sheet->Get(sheet->GetNoteAtts(note.GetType()).GetStyleName(0)))
            atts = atts->ApplyToCopy(style->GetGlyphAttsDelta());
    CGlyphString glyphs;
    glyphs.Add(GetText(note));
    std::vector<CLogGlyphState> out;
    out.reserve(size_t(glyphs.GetCount()));
    // One state for each glyph of the text, all with the same attributes.
    for (int i = 0; i < glyphs.GetCount(); ++i)
        out.emplace_back(glyphs.GetPtr(i), atts);
    return out;
}

} // namespace Story
