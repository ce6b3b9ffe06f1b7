/*
 * Walks the range from right to left, replacing each run of characters with the matching tail of
 * the text and stepping over the glyphs between runs. Each replacement goes through the
 * transaction as its own command.
 */
#include "text/autocorrect/ReplaceTextKeepingGlyphs.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/CmdAtCorrectInsertText.h"

void ReplaceTextKeepingGlyphs(int start, int end, const CString& text, Story::CSelection& selection,
                              CmdTransaction& transaction)
{
    Story::CStory* story = selection.GetStory();
    if (!story || start < 0 || end > story->size() || start > end)
        return;
    const bool shown = selection.IsShown();
    selection.Show(false);
    // The commands act on this separate selection, which is why the caller's one is not moved.
    Story::CSelection work(selection.GetRoot());
    work.SetLayout(selection.GetLayout());
    auto replace = [&](int from, int to, const CString& part) {
        work.SetRange(story->ToLogPos(from), story->ToLogPos(to));
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CmdAtCorrectInsertText(part)), &work);
    };
    // Counts the leading characters of the text that are not placed yet; the tail beyond them is
    // already in the story.
    int remaining = text.GetLength();
    while (start < end) {
        // The run of characters that ends at end.
        int runStart = end;
        bool endedByGlyph = false;
        for (int p = end - 1; p >= start; --p) {
            if (p == start && p != end - 1) {
                runStart = p;
                break;
            }
            if (!ApplyAutoCorrectVisitor::At(story, p).IsChar()) {
                endedByGlyph = true;
                break;
            }
            runStart = p;
        }
        const int count = end - runStart;
        // With "ab", a field, "cd" and the text "wxyz", the right run takes "yz" and the left one
        // "wx". With "xyz" the left run gets just "x". A run never grows, and offsets to its left
        // stay valid for the next pass.
        const int taken = std::min(count, remaining);
        if (count > 0)
            replace(runStart, end, text.Mid(remaining - taken, taken));
        remaining -= taken;
        end = runStart;
        // Moves end past the glyphs that stopped the run. Without this the next pass would find an
        // empty run at the same place and the loop would not finish.
        if (endedByGlyph)
            while (end > start && !ApplyAutoCorrectVisitor::At(story, end - 1).IsChar())
                --end;
    }
    // The empty range makes this a pure insertion; it also covers a call where start equals end.
    if (remaining > 0)
        replace(start, start, text.Left(remaining));
    selection.Show(shown);
}
