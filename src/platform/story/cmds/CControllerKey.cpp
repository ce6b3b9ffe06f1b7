/*
 * Translates key codes and typed characters into caret moves or commands. OnKey applies moves
 * directly to the selection and hands edits back through the command argument, while OnChar makes
 * insert commands only. Horizontal moves go through StepVisually, which asks Qt for the
 * neighbouring caret place within a paragraph and falls back on Step to cross into the next one.
 * Paragraph direction decides which way through the story Left and Right lead.
 */
#include "platform/story/cmds/CControllerKey.h"

#include <QTextLayout>
#include <QTextOption>
#include <Qt>

#include "platform/common/VCCmd.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/BidiParagraph.h"
#include "platform/story/selection/CSelecterWordLeft.h"
#include "platform/story/selection/CSelecterWordRight.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

CLogPos CControllerKey::Step(const CLogPos& pos, int direction)
{
    CStory* story = pos.GetStory();
    const int offset = story->ToOffset(pos) + direction;
    // The last caret place is size() - 1: in a story of 5 states, a step on from offset 4 returns
    // the same position.
    if (offset < 0 || offset >= story->size())
        return pos;
    return story->ToLogPos(offset);
}

namespace {

// The paragraph as one character a glyph (what is not one character, a
// field or an object, stands as the object replacement character, neutral
// between runs) without its end.
QString ParagraphChars(const CParagraph& paragraph)
{
    QString text;
    for (int i = 0; i + 1 < paragraph.size(); ++i) {
        const CGlyph* glyph = paragraph[i].GetGlyph();
        const QString chars = glyph ? glyph->GetText().ToQString() : QString();
        // Each glyph must give exactly one QChar, because StepVisually uses glyph indexes as
        // string indexes. A character that takes two QChars is therefore replaced as well.
        text += chars.size() == 1 ? chars[0] : QChar(0xFFFC);
    }
    return text;
}

} // namespace

bool CControllerKey::IsRightToLeftParagraph(const CLogPos& pos)
{
    const CStory* story = pos.GetStory();
    if (!story)
        return false;
    const QString text = ParagraphChars(*story->GetParagraph(pos.GetIPara()));
    if (!BidiParagraph::MayHaveRightToLeft(text))
        return false;
    // In the bidi algorithm odd levels run right to left, so base level 1 gives true and 0 gives
    // false.
    return BidiParagraph(text, BidiParagraph::Base::Auto).GetBaseLevel() % 2 == 1;
}

CLogPos CControllerKey::StepVisually(const CLogPos& pos, bool right)
{
    CStory* story = pos.GetStory();
    const CParagraph& paragraph = *story->GetParagraph(pos.GetIPara());
    const QString text = ParagraphChars(paragraph);
    const bool rtl = IsRightToLeftParagraph(pos);
    int to = pos.GetIGlyph();
    if (BidiParagraph::MayHaveRightToLeft(text)) {
        // The caret places the bidi algorithm puts beside this one on
        // the line as it is shown.
        QTextLayout layout(text);
        QTextOption option;
        // The direction is set explicitly so that the layout agrees with the one used for crossing
        // the paragraph's edge below.
        option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.setCursorMoveStyle(Qt::VisualMoveStyle);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The huge width keeps the paragraph on one line, so that a visual move is not affected by
        // line breaks.
        if (line.isValid())
            line.setLineWidth(1e9);
        layout.endLayout();
        to = right ? layout.rightCursorPosition(pos.GetIGlyph()) : layout.leftCursorPosition(pos.GetIGlyph());
    } else {
        // Without right-to-left text, logical and visual order agree, so no line has to be laid
        // out. Qt still steps over a combined character as a whole.
        const QTextLayout layout(text);
        to = right ? layout.nextCursorPosition(pos.GetIGlyph()) : layout.previousCursorPosition(pos.GetIGlyph());
    }
    // An unchanged index means Qt found no further place in this paragraph. Right in a
    // left-to-right paragraph then steps +1, and so does Left in a right-to-left one; the other
    // two cases step -1.
    if (to != pos.GetIGlyph())
        return CLogPos(story, pos.GetIPara(), to);
    // At the edge of its paragraph: on into the paragraph that way.
    return Step(pos, right != rtl ? 1 : -1);
}

bool CControllerKey::OnKey(int key, int modifiers, CSelection& selection, Kernel::CPtr<VCCmd>& command)
{
    // Cleared first, so that a move or an unknown key cannot leave a command from an earlier call.
    command = nullptr;
    if (!selection.HasPosition())
        return false;
    const bool shift = modifiers & Shift;
    const bool ctrl = modifiers & Ctrl;
    const CLogPos caret = selection.GetCaret();
    CStory* story = caret.GetStory();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool right = key == Qt::Key_Right;
        // With Ctrl the selection is not collapsed first; the word move starts from the caret.
        if (!shift && !selection.IsEmpty() && !ctrl) {
            // An arrow first collapses the selection to its side.
            selection.SetCaret(right ? selection.GetRange(selection.GetRangeCount() - 1).GetTo()
                                     : selection.GetRange(0).GetFrom());
            return true;
        }
        CLogPos to;
        if (ctrl) {
            // By words the way the paragraph reads on the screen.
            const bool forward = right != IsRightToLeftParagraph(caret);
            to = forward ? CSelecterWordRight().Select(caret) : CSelecterWordLeft().Select(caret);
        } else {
            to = StepVisually(caret, right);
        }
        selection.SetCaret(to, shift);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (ctrl) {
            // To the start of this or the next paragraph.
            const int para = caret.GetIPara();
            // Up from glyph 5 of paragraph 3 goes to the start of paragraph 3, and from glyph 0 to
            // the start of paragraph 2; in paragraph 0 it stops at the start. Down in the last
            // paragraph goes to the story's last position.
            if (key == Qt::Key_Up)
                selection.SetCaret(CLogPos(story, caret.GetIGlyph() > 0 ? para : std::max(para - 1, 0), 0), shift);
            else
                selection.SetCaret(para + 1 < story->GetParagraphCount() ? CLogPos(story, para + 1, 0) : story->GetLast(),
                                   shift);
            return true;
        }
        selection.MoveCaretVertical(key == Qt::Key_Down ? 1 : -1, shift);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (ctrl)
            selection.SetCaret(key == Qt::Key_Home ? story->begin() : story->GetLast(), shift);
        else
            selection.MoveCaretToLineEdge(key == Qt::Key_End, shift);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const bool back = key == Qt::Key_Backspace;
        // Ctrl deletes by word only from a bare caret. With text selected it builds the same
        // command as the plain key.
        if (ctrl && selection.IsEmpty()) {
            command = Kernel::CPtr<VCCmd>(new CCmdDeleteText(
                back ? Kernel::CPtr<const CSelecter>(new CSelecterWordLeft)
                     : Kernel::CPtr<const CSelecter>(new CSelecterWordRight)));
            return true;
        }
        command = Kernel::CPtr<VCCmd>(new CCmdDeleteText(back ? -1 : 1));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A new paragraph; with Shift a line break inside this one.
        command = Kernel::CPtr<VCCmd>(new CCmdInsertText(CString(shift ? u"\v" : u"\n")));
        return true;
    default:
        return false;
    }
}

Kernel::CPtr<VCCmd> CControllerKey::OnChar(char32_t c, CSelection& selection)
{
    // Tab is the one character below 0x20 that is typed as text. Return and Backspace get their
    // commands from OnKey.
    if (c < 0x20 && c != u'\t')
        return nullptr;
    return Kernel::CPtr<VCCmd>(new CCmdInsertText(c));
}

} // namespace Story
