/*
 * Fills by trial: a generated unit goes in at the caret, the frame is laid out again, and the unit
 * is deleted when the text overflows. Fill prepares the place, then calls TryUnit with smaller and
 * smaller units and moves the generator on when one has stayed. The edits run through one
 * transaction on one selection, whose caret is the running position. Places are kept as offsets
 * across edits and turned into story positions just before use.
 */
#include "commands/text/PlaceholderTextFiller.h"

#include <QString>

#include "commands/CmdTransaction.h"
#include "document/TextGenerator.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/cmds/CCmdStyleSheetChange.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

using namespace Story;

namespace {

// Adds a character style of that name when the sheet has none, as a step
// that undo takes back.
class AddMissingStyleCmd : public CCmdStyleSheetChange
{
public:
    AddMissingStyleCmd(const CString& name, CRoot* root) : CCmdStyleSheetChange(root), m_strName(name) {}

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection*) override
    {
        if (!sheet.Get(m_strName))
            sheet.Add(CStyle(m_strName, false));
    }

private:
    CString m_strName;
};

// No frame holds this many units; a layout that never reports overflow
// still ends.
constexpr int kMostUnitsPerLevel = 20000;

} // namespace

const CString& PlaceholderTextFiller::GetStyleName()
{
    static const CString name(u"Placeholder Text");
    return name;
}

PlaceholderTextFiller::PlaceholderTextFiller(CmdTransaction& transaction, Frame& frame, CSelection& selection,
                                             TextGenerator& generator)
    : m_transaction(transaction), m_frame(frame), m_selection(selection), m_generator(generator)
{
}

int PlaceholderTextFiller::CaretOffset() const
{
    return m_selection.GetStory()->ToOffset(m_selection.GetCaret());
}

bool PlaceholderTextFiller::IsWhiteSpaceAt(int offset) const
{
    CStory* story = m_selection.GetStory();
    // Fill also asks about the offset before the caret, which is -1 at the start of the story; an
    // offset outside the story counts as no white space.
    if (offset < 0 || offset >= story->size())
        return false;
    const CLogPos pos = story->ToLogPos(offset);
    CParagraph* paragraph = pos.GetParagraph();
    if (!paragraph || pos.GetIGlyph() < 0 || pos.GetIGlyph() >= paragraph->size())
        return false;
    const CGlyph* glyph = (*paragraph)[pos.GetIGlyph()].GetGlyph();
    // IsChar comes first, so that a glyph that is no character does not count as white space.
    return glyph && glyph->IsChar() && glyph->IsWhiteSpace();
}

bool PlaceholderTextFiller::HasNoParagraphSpace() const
{
    const CParagraph* paragraph = m_selection.GetCaret().GetParagraph();
    const CParaAtts* atts = paragraph ? paragraph->GetAtts() : nullptr;
    // Missing attributes count as no space. One value above zero is enough for false: 0 before and
    // 6 after needs no empty line.
    return !atts || (atts->Get(ParaInt::SpaceBefore) <= 0 && atts->Get(ParaInt::SpaceAfter) <= 0);
}

void PlaceholderTextFiller::EnsureStyle()
{
    CRoot* root = m_selection.GetRoot();
    CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (sheet && !sheet->Get(GetStyleName()))
        m_transaction.DoCmd(Kernel::CPtr<VCCmd>(new AddMissingStyleCmd(GetStyleName(), root)), &m_selection);
}

void PlaceholderTextFiller::Insert(const CString& text)
{
    // The caret stays put for empty text, which TryUnit sees as start equal to end.
    if (text.IsEmpty())
        return;
    m_transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(text, 1, true)), &m_selection);
    // The attributes go to the selection the insertion leaves, and the caret then moves to its
    // end, so that the next text follows this one instead of replacing it.
    CGlyphAttsDelta delta;
    delta.Add(GlyphString::CharStyleName, GetStyleName());
    delta.Add(GlyphInt::SpellingStatus, 0);
    m_transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyGlyphDelta(&delta)), &m_selection);
    m_selection.SetCaret(m_selection.gend());
}

void PlaceholderTextFiller::DeleteRange(int from, int to)
{
    CStory* story = m_selection.GetStory();
    m_selection.SetRange(story->ToLogPos(from), story->ToLogPos(to));
    // Inserting an empty string over the range is what deletes it. Text before the range is
    // untouched, so the offset still holds for the caret afterwards.
    m_transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(CString())), &m_selection);
    m_selection.SetCaret(story->ToLogPos(from));
}

bool PlaceholderTextFiller::IsOverflowing()
{
    // The pending changes and the layout must be brought up to date before the overflow answer
    // covers the text just put in. Without a layout the text counts as fitting.
    m_transaction.FastUpdate();
    CLayout* layout = m_frame.GetLayout(0);
    if (!layout)
        return false;
    layout->FullUpdate();
    return layout->IsOverflowed();
}

bool PlaceholderTextFiller::TryUnit(Unit unit)
{
    // Reading a unit does not use it up here: Fill moves the generator on after the unit has
    // stayed in.
    CString text = unit == Unit::Paragraph ? m_generator.GetParagraph()
                   : unit == Unit::Sentence ? m_generator.GetSentence()
                                            : m_generator.GetWord();
    // A closing line feed is dropped, because a paragraph gets its end from a separate command
    // below.
    QString plain = text.ToQString();
    if (plain.endsWith(QChar(10)))
        plain.remove(QChar(10));
    const int start = CaretOffset();
    Insert(CString(plain));
    if (unit == Unit::Paragraph) {
        // Paragraphs without space of their own are set apart by an empty line.
        if (HasNoParagraphSpace())
            m_transaction.DoCmd(
                Kernel::CPtr<VCCmd>(new CCmdInsertGlyphs(CGlyphFactory::GetInstance().GetBreak(Break::Line), true)),
                &m_selection);
        m_transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(CString(u"\n"))), &m_selection);
    }
    // Read after the breaks went in, so that a rejected paragraph takes them along. With start 12,
    // 40 characters and two breaks of one offset, the end is 54 and the range 12 to 54 goes.
    const int end = CaretOffset();
    // A unit that added nothing answers false although it fits, which ends its level in Fill
    // instead of repeating it.
    if (!IsOverflowing())
        return end > start;
    if (end > start)
        DeleteRange(start, end);
    m_transaction.FastUpdate();
    return false;
}

bool PlaceholderTextFiller::Fill()
{
    if (!m_selection.HasPosition() || !m_selection.GetStory())
        return false;
    // Noted before the deletion empties the selection; it makes the answer true even when no
    // placeholder text fits.
    const bool replaced = !m_selection.IsEmpty();
    if (replaced)
        m_transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(CString())), &m_selection);
    EnsureStyle();

    const int first = CaretOffset();
    const bool atParagraphStart = m_selection.GetCaret().GetIGlyph() == 0;
    // Text that would touch the word before it gets a space first. If even that overflows, it
    // comes out again and nothing more is tried.
    if (!atParagraphStart && !IsWhiteSpaceAt(first - 1)) {
        Insert(CString(u" "));
        if (IsOverflowing()) {
            DeleteRange(first, CaretOffset());
            m_transaction.FastUpdate();
            return replaced;
        }
    }

    bool any = false;
    // Each level goes on where the last one stopped: if three paragraphs fit and the fourth
    // overflows, the fourth is removed and sentences are tried at that caret, then words.
    for (Unit unit : {Unit::Paragraph, Unit::Sentence, Unit::Word}) {
        for (int count = 0; count < kMostUnitsPerLevel; ++count) {
            const bool placed = TryUnit(unit);
            if (!placed)
                break;
            any = true;
            if (unit == Unit::Paragraph)
                m_generator.NextParagraph();
            else if (unit == Unit::Sentence)
                m_generator.NextSentence();
            else
                m_generator.NextWord();
        }
    }

    // No doubled space where the text meets what follows.
    const int caret = CaretOffset();
    if (IsWhiteSpaceAt(caret - 1) && IsWhiteSpaceAt(caret)) {
        CStory* story = m_selection.GetStory();
        // Of the two, the one after the caret goes, so the caret offset does not change.
        DeleteRange(caret, caret + 1);
        m_selection.SetCaret(story->ToLogPos(caret));
        m_transaction.FastUpdate();
    }
    return any || replaced;
}
