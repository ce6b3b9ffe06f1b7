/*
 * Builds a root of three short stories with three styles, then changes it through commands picked
 * at random from one seeded generator. Each edit opens the stack, runs one command on a selection
 * and closes the stack again, so a caller can undo and redo it there. Between calls the editor
 * remembers only where a run of typing stands: a story and an offset in it. Picks are drawn from
 * one sequence, so adding or removing one changes every edit that follows for a given seed.
 */
#include "support/story/RandomEditor.h"

#include <QString>
#include <algorithm>
#include <iterator>

#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdChangeCase.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/cmds/CCmdModifyStyle.h"
#include "platform/story/cmds/CCmdMoveText.h"
#include "platform/story/cmds/CCmdReplaceText.h"
#include "platform/story/cmds/CCmdSetStyle.h"
#include "platform/story/cmds/CCmdToggleGlyph.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelecter.h"
#include "platform/story/selection/CSelecterWordLeft.h"
#include "platform/story/selection/CSelecterWordRight.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CStory.h"

using namespace Story;
using Kernel::CPtr;

// m_stack is declared after m_root, so it is destroyed first and its commands go while the stories
// still exist.
RandomEditor::RandomEditor(unsigned seed) : m_random(seed), m_stack(100000)
{
    CStyleSheet& sheet = *m_root.GetStyleSheet();
    CStyle body(u"Body", true);
    body.SetParaAttsDelta(Delta(ParaInt::LeftIndent, 1000).get());
    body.SetGlyphAttsDelta(Delta(GlyphInt::Size, 11000).get());
    sheet.Add(body);
    CStyle heading(u"Heading", true);
    heading.SetBasedOn(u"Body");
    heading.SetGlyphAttsDelta(Delta(GlyphBool::Bold, true).get());
    sheet.Add(heading);
    // Emph is the character style: MakeCommand puts its name into CharStyleName, while Body and
    // Heading go into the paragraph's StyleName.
    CStyle emph(u"Emph", false);
    emph.SetGlyphAttsDelta(Delta(GlyphBool::Italic, true).get());
    sheet.Add(emph);
    // The texts cover awkward shapes: an empty line between two others, and a story of one
    // character, where ranges soon meet both ends.
    const char16_t* texts[] = {u"The quick brown fox.\nJumps over the lazy dog.",
                               u"Second story\n\nwith an empty line", u"x"};
    for (const char16_t* text : texts) {
        CPtr<CStory> story(new CStory);
        m_root.Append(story);
        story->SetText(CString(text));
    }
}

void RandomEditor::Edit()
{
    // Pick includes both bounds, so 1 and 2 go on typing and 0 ends the run: two chances in three.
    if (m_pTyping && Pick(0, 2) > 0) {
        // Go on typing where the last character went.
        CSelection selection(&m_root);
        selection.SetCaret(m_pTyping->ToLogPos(m_nTypingAt));
        m_stack.Open(CString());
        m_stack.AddDo(&selection, CPtr<VCCmd>(new CCmdInsertText(char32_t(U'a' + Pick(0, 25)))));
        m_stack.Close();
        // The command moves the selection's caret, so the new place can be read only after AddDo.
        m_nTypingAt = m_pTyping->ToOffset(selection.GetCaret());
        return;
    }
    m_pTyping = nullptr;
    CStory* story = m_root.GetStory(Pick(0, m_root.GetStoryCount() - 1));
    // Pick needs its lower bound no higher than its upper, so size() has to be at least 1 here.
    const int last = story->size() - 1;
    CSelection selection(&m_root);
    // One time in four the range is a caret; otherwise b lies within six of a, on either side, cut
    // off at the story's ends. With last 10 and a 8, b comes from 2 to 10.
    const int a = Pick(0, last),
              b = Pick(0, 3) == 0 ? a : Pick(std::max(0, a - 6), std::min(last, a + 6));
    selection.SetRange(story->ToLogPos(a), story->ToLogPos(b));
    if (Pick(0, 9) == 0 && last > 4) {
        // Several ranges.
        selection.StartMultiRange();
        // The three ranges are drawn independently, so they may overlap, touch, be empty or come
        // out of order.
        for (int i = 0; i < 3; ++i) {
            const int f = Pick(0, last), t = std::min(last, f + Pick(0, 3));
            selection.AddRange(CLogRange(story->ToLogPos(f), story->ToLogPos(t)));
        }
        selection.CompleteMultiRange();
    }
    // This pointer keeps the command alive for the look at it below, whatever the stack does with
    // its own.
    const CPtr<VCCmd> command = MakeCommand();
    m_stack.Open(CString());
    m_stack.AddDo(&selection, command);
    m_stack.Close();
    // A random text of one character can start a run of typing too, not just case 2 of
    // MakeCommand.
    if (auto* typed = dynamic_cast<CCmdInsertText*>(command.get());
        typed && typed->GetText().GetLength() == 1 && selection.IsEmpty()) {
        m_pTyping = selection.GetStory();
        m_nTypingAt = story->ToOffset(selection.GetCaret());
    }
}

CString RandomEditor::RandomText()
{
    static const char16_t pool[] = u"abcdefgh XYZ.,\n\t";
    QString text;
    const int n = Pick(1, 14);
    // The last index is size minus 2 because the array ends in a null: 17 elements, of which 0 to
    // 15 are picked.
    for (int i = 0; i < n; ++i)
        text += QChar(pool[Pick(0, int(std::size(pool)) - 2)]);
    return CString(text);
}

// Cases that share a body come up twice as often: plain inserts and counted deletes each have 2
// chances in 14. A new case needs the upper bound of the Pick raised as well.
CPtr<VCCmd> RandomEditor::MakeCommand()
{
    switch (Pick(0, 13)) {
    case 0:
    case 1:
        return CPtr<VCCmd>(new CCmdInsertText(RandomText(), Pick(1, 2), Pick(0, 3) == 0));
    case 2:
        // Typing, which merges.
        return CPtr<VCCmd>(new CCmdInsertText(char32_t(U'a' + Pick(0, 25))));
    case 3:
    case 4:
        // The count may be negative, zero or positive.
        return CPtr<VCCmd>(new CCmdDeleteText(Pick(-4, 4)));
    case 5:
        return CPtr<VCCmd>(Pick(0, 1)
                               ? new CCmdDeleteText(CPtr<const CSelecter>(new CSelecterWordLeft))
                               : new CCmdDeleteText(CPtr<const CSelecter>(new CSelecterWordRight)));
    case 6:
        return CPtr<VCCmd>(new CCmdReplaceText(RandomText()));
    case 7: {
        CPtr<CGlyphAttsDelta> delta;
        switch (Pick(0, 4)) {
        case 0:
            delta = Delta(GlyphBool::Bold, Pick(0, 1) == 1);
            break;
        case 1:
            delta = Delta(GlyphBool::Italic, Pick(0, 1) == 1);
            break;
        case 2:
            delta = Delta(GlyphInt::Size, 1000 * Pick(6, 30));
            break;
        case 3:
            delta = Delta(GlyphString::CharStyleName, Pick(0, 1) ? CString(u"Emph") : CString());
            break;
        default:
            // Returns past the shared line below, so that the command is also run with no delta at
            // all.
            return CPtr<VCCmd>(new CCmdApplyGlyphDelta(nullptr));
        }
        return CPtr<VCCmd>(new CCmdApplyGlyphDelta(delta.get()));
    }
    case 8: {
        CPtr<CParaAttsDelta> delta;
        switch (Pick(0, 2)) {
        case 0:
            delta = Delta(ParaInt::Alignment, Pick(0, 4));
            break;
        case 1:
            delta = Delta(ParaInt::RightIndent, 500 * Pick(0, 8));
            break;
        default:
            delta = Delta(ParaString::StyleName, Pick(0, 1) ? CString(u"Body") : CString(u"Heading"));
            break;
        }
        return CPtr<VCCmd>(new CCmdApplyParaDelta(delta.get()));
    }
    case 9: {
        if (Pick(0, 1))
            return CPtr<VCCmd>(
                new CCmdSetStyle(Pick(0, 1) ? CString(u"Body") : CString(u"Emph"), Pick(0, 1)));
        // Works on a copy, so the sheet itself changes only when the command runs and can be
        // undone. Get has to find Body here, as its result is dereferenced.
        CStyle style(*m_root.GetStyleSheet()->Get(u"Body"));
        style.SetGlyphAttsDelta(Delta(GlyphInt::Size, 1000 * Pick(8, 20)).get());
        return CPtr<VCCmd>(new CCmdModifyStyle(u"Body", style));
    }
    case 10:
        if (Pick(0, 1))
            return CPtr<VCCmd>(
                new CCmdInsertGlyphs(CGlyphFactory::GetInstance().GetBreak(Break::Line), true));
        return CPtr<VCCmd>(
            new CCmdInsertGlyphs(CPtr<const CGlyph>(new CGlyphAnchor(u"a", Pick(1, 99))), Pick(0, 1)));
    case 11:
        // The cast relies on ChangeCase::Type having the values 0 to 4.
        return CPtr<VCCmd>(new CCmdChangeCase(ChangeCase::Type(Pick(0, 4))));
    case 12:
        // U+00AD is the soft hyphen.
        return CPtr<VCCmd>(new CCmdToggleGlyph(U'\u00AD'));
    default: {
        // The target is picked without regard to the selection, so text may move to another story,
        // or to a place inside the very range being moved.
        CStory* target = m_root.GetStory(Pick(0, m_root.GetStoryCount() - 1));
        return CPtr<VCCmd>(new CCmdMoveText(target->ToLogPos(Pick(0, target->size() - 1)), Pick(0, 1)));
    }
    }
}
