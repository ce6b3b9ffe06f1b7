#include "platform/story/cmds/CCmdCharCode.h"

#include <QString>

#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdCharCode, CCmdRecorded)

namespace {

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

void CCmdCharCode::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    const CLogRange range = selection->GetRange(selection->GetCurrentRangeIndex());
    CStory* story = range.GetFrom().GetStory();
    const CParagraph& paragraph = *range.GetFrom().GetParagraph();
    const int para = range.GetFrom().GetIPara();
    int from = range.GetFrom().GetIGlyph();
    int to = range.GetTo().GetIPara() == para ? range.GetTo().GetIGlyph() : from;
    const bool selected = from < to;
    // The code: selected digits, or up to six before the caret.
    int start = selected ? from : to;
    char32_t value = 0;
    if (selected) {
        const bool prefixed = to - from > 2 && (paragraph[from].GetGlyph()->Get() | 0x20) == U'u' &&
                              paragraph[from + 1].GetGlyph()->Get() == U'+';
        bool digits = to - from <= (prefixed ? 10 : 8);
        for (int g = prefixed ? from + 2 : from; digits && g < to; ++g)
            digits = HexValue(paragraph[g].GetGlyph()->Get()) >= 0;
        start = digits ? from : to;
    } else {
        while (start > 0 && to - start < 6 && HexValue(paragraph[start - 1].GetGlyph()->Get()) >= 0)
            --start;
    }
    int digitsFrom = start;
    if (digitsFrom + 1 < to && paragraph[digitsFrom + 1].GetGlyph()->Get() == U'+' &&
        (paragraph[digitsFrom].GetGlyph()->Get() | 0x20) == U'u')
        digitsFrom += 2;
    for (int g = digitsFrom; g < to; ++g)
        value = value * 16 + char32_t(HexValue(paragraph[g].GetGlyph()->Get()));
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
        if (at < 0 || (selected && to - from != 1) || !paragraph[at].GetGlyph()->IsChar())
            return;
        result = CString(QString::asprintf("%04X", unsigned(paragraph[at].GetGlyph()->Get())));
        from = at;
        to = at + 1;
    }
    selection->SetRange(CLogPos(story, para, from), CLogPos(story, para, to));
    ReplaceRanges(selection, MakeGlyphs(result), true, false);
}

} // namespace Story
