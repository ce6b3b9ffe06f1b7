// What the engine looks for, and the search of one range of one story.
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "text/find/FindGlyphText.h"
#include "text/find/FindReplaceListener.h"
#include "text/find/FindReplaceTool.h"

namespace {

// Turns the search and replacement text into glyph strings, keeps the formats to look for, and
// finds one match in a given range of one story. SetFindText, SetReplaceText and SetFindFormat
// fill the members that a search reads, so the find text and format must be set before
// SearchRange, which picks a format-only, pattern or glyph search. Ranges are half-open story
// offsets. For text and patterns the range bounds where a match may start, while LimitFor says how
// far it may reach. A search that fails leaves the caller's match as it was.
enum : UINT
{
    kStrBadUnicodeText = 2525
};

// A tab has its own glyph in the factory, so a typed tab and a code that yields one give the same
// glyph.
Kernel::CPtr<const Story::CGlyph> CharacterGlyph(char32_t c)
{
    Story::CGlyphFactory& factory = Story::CGlyphFactory::GetInstance();
    return c == U'\t' ? factory.GetTab() : factory.GetChar(c);
}

const Story::CGlyph& GlyphAt(Story::CStory& story, int offset)
{
    return *story.GetState(offset).GetGlyph();
}

// A null delta, or one that sets no font name or an empty one, names no missing font.
bool NamesMissingFont(const Story::CGlyphAttsDelta* delta)
{
    Story::CAttValue value;
    return delta && delta->Get(Story::GlyphString::FontName, value) && !value.GetString().IsEmpty() &&
           !VCInstalledFonts::HasFont(value.GetString());
}

// The engine holds its own copy, so later changes to the caller's delta don't reach a search. Null
// stays null, which the format tests read as no condition.
template <typename Delta>
Kernel::CPtr<Delta> CopyOf(const Delta* delta)
{
    return delta ? Kernel::CPtr<Delta>(new Delta(*delta)) : Kernel::CPtr<Delta>();
}

} // namespace

// Reads the text left to right, with a caret starting a code. The glyphs are cleared first and
// filled as the text is read, so after a failure they hold only what came before the bad code, and
// callers must heed the result.
bool FindReplaceTool::ParseSearchText(const CString& text, Story::CGlyphString& glyphs, bool insertCodes)
{
    glyphs.RemoveAll();
    Story::CGlyphFactory& factory = Story::CGlyphFactory::GetInstance();
    const int n = text.GetLength();
    for (int i = 0; i < n;) {
        const char16_t c = text[i];
        if (c != u'^') {
            char32_t character = c;
            // A surrogate pair becomes one glyph. The step here passes the first half and the
            // common step below passes the second.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1])) {
                character = QChar::surrogateToUcs4(c, text[i + 1]);
                ++i;
            }
            glyphs.Add(CharacterGlyph(character));
            ++i;
            continue;
        }
        if (i + 1 >= n) {
            // A caret that ends the text stands for itself.
            glyphs.Add(factory.GetChar(u'^'));
            break;
        }
        const char16_t code = text[i + 1];
        char32_t special = 0;
        // These codes are tried first, so a letter taken here never reaches the hexadecimal form
        // or the insert codes below.
        if (FindRegExp::GetSpecialCharacter(code, special)) {
            glyphs.Add(CharacterGlyph(special));
            i += 2;
            continue;
        }
        if (code == u'U') {
            char32_t value = 0;
            // Exactly four hexadecimal digits must follow the plus sign, the last at i + 6. In
            // "^U+0041x" the digits sit at 3 to 6, the value becomes 0x41, and reading goes on at
            // 7 with the x.
            bool valid = i + 6 < n && text[i + 2] == u'+';
            for (int d = 3; valid && d <= 6; ++d) {
                const int digit = FindGlyphText::HexDigit(text[i + d]);
                valid = digit >= 0;
                value = value * 16 + char32_t(digit < 0 ? 0 : digit);
            }
            if (!valid) {
                ShowMessage(kStrBadUnicodeText, CString(FormatChecked(LoadResString(kStrBadUnicodeText), {text})));
                return false;
            }
            glyphs.Add(CharacterGlyph(value));
            i += 7;
            continue;
        }
        // Only replacement text asks for these codes. In find text the same letters fall through
        // to the end of the loop and stand for themselves.
        if (insertCodes) {
            const char16_t next = i + 2 < n ? text[i + 2] : 0;
            int breakType = -1;
            if (code == u'B') {
                // The break code needs a third character. With any other one, breakType stays -1
                // and the code falls through as a plain B, so "^Bx" gives B and then x.
                breakType = next == u'c'   ? Story::Break::Column
                            : next == u'f' ? Story::Break::Frame
                            : next == u'p' ? Story::Break::Page
                            : next == u'r' ? Story::Break::Line
                                           : -1;
            }
            if (breakType >= 0) {
                glyphs.Add(factory.GetBreak(breakType));
                i += 3;
                continue;
            }
            if (code == u'.') {
                glyphs.Add(factory.GetEop());
                i += 2;
                continue;
            }
            if (code == u'h') {
                // U+00AD is the soft hyphen.
                glyphs.Add(factory.GetChar(0xAD));
                i += 2;
                continue;
            }
            if (code == u'N') {
                glyphs.Add(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldPageNumber));
                i += 2;
                continue;
            }
        }
        // An unknown code loses its caret and stands for its own character.
        glyphs.Add(CharacterGlyph(code));
        i += 2;
    }
    return true;
}

// Empty text is valid and turns the run into a search by format alone; whether there is a format
// to look for is checked later, in SearchRange. The mode flags change before the text is parsed,
// so they stay changed when this returns false.
bool FindReplaceTool::SetFindText(const CString& text, bool regularExpression)
{
    m_bRegularExpression = regularExpression;
    if (text.IsEmpty()) {
        m_findGlyphs.RemoveAll();
        m_pattern.Compile(CString());
        m_bFormatOnly = true;
        return true;
    }
    m_bFormatOnly = false;
    if (regularExpression) {
        FindRegExp::Error error;
        if (!m_pattern.Compile(text, &error)) {
            ShowMessage(error.stringId, error.text);
            return false;
        }
        return true;
    }
    return ParseSearchText(text, m_findGlyphs, false);
}

// Empty text has two meanings. With a non-empty format it sets m_bKeepText; without one it is
// parsed into an empty glyph string and the flag stays false. The formats are copied last, so a
// bad code in the text leaves the earlier ones in place.
bool FindReplaceTool::SetReplaceText(const CString& text, const Story::CGlyphAttsDelta* glyphFormat,
                                     const Story::CParaAttsDelta* paraFormat)
{
    m_bKeepText = false;
    const bool hasFormat = (glyphFormat && !glyphFormat->IsEmpty()) || (paraFormat && !paraFormat->IsEmpty());
    if (text.IsEmpty() && hasFormat) {
        m_replaceGlyphs.RemoveAll();
        m_bKeepText = true;
    } else if (!ParseSearchText(text, m_replaceGlyphs, true)) {
        return false;
    }
    m_pReplaceGlyphFormat = CopyOf(glyphFormat);
    m_pReplaceParaFormat = CopyOf(paraFormat);
    return true;
}

// Replaces all three conditions at once: a null format drops the earlier one, and flags of 0 drop
// both special conditions.
void FindReplaceTool::SetFindFormat(const Story::CGlyphAttsDelta* glyphFormat, const Story::CParaAttsDelta* paraFormat,
                                    int specialFlags)
{
    m_pFindGlyphFormat = CopyOf(glyphFormat);
    m_pFindParaFormat = CopyOf(paraFormat);
    m_nSpecialFlags = specialFlags;
}

// Tests one glyph, and every condition that is set must hold. With none set, any offset inside the
// story matches, which lets FindGlyphs call this for plain text too.
bool FindReplaceTool::MatchesFormat(Story::CStory& story, int offset) const
{
    if (offset < 0 || offset >= story.size())
        return false;
    const Story::CLogPos pos = story.ToLogPos(offset);
    const Story::CParagraph* paragraph = pos.GetParagraph();
    const Story::CLogGlyphState& state = (*paragraph)[pos.GetIGlyph()];
    const Story::CGlyphAtts* atts = state.GetAtts();
    const Story::CParaAtts* paraAtts = paragraph->GetAtts();
    // An empty delta is no condition, while a glyph without attributes fails a non-empty one.
    if (m_pFindGlyphFormat && !m_pFindGlyphFormat->IsEmpty() &&
        !(atts && m_pFindGlyphFormat->IsContainedIn(atts->GetValues())))
        return false;
    if (m_pFindParaFormat && !m_pFindParaFormat->IsEmpty() &&
        !(paraAtts && m_pFindParaFormat->IsContainedIn(paraAtts->GetValues())))
        return false;
    if (m_nSpecialFlags & HyperlinkOnly) {
        const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink))
                                : nullptr;
        if (!link || link->IsNone())
            return false;
    }
    // A missing font may be named by the glyph itself, by its paragraph's drop cap or by any level
    // of its list. In the last two cases every glyph of the paragraph matches.
    if (m_nSpecialFlags & MissingFontsOnly) {
        bool missing = false;
        if (atts) {
            const CString face = atts->Get(Story::GlyphString::FontName);
            missing = !face.IsEmpty() && !VCInstalledFonts::HasFont(face);
        }
        if (!missing && paraAtts) {
            if (const auto* dropCap = dynamic_cast<const Story::CDropCapAtts*>(paraAtts->Get(Story::ParaAtt::DropCap)))
                missing = NamesMissingFont(dropCap->GetGlyphAttsDelta());
            const auto* lists = dynamic_cast<const Story::CListAtts*>(paraAtts->Get(Story::ParaAtt::List));
            for (int level = 0; !missing && lists && level < lists->GetLevelCount(); ++level)
                if (const Story::CListAtt* list = lists->GetAt(level))
                    missing = NamesMissingFont(list->GetGlyphAttsDelta());
        }
        if (!missing)
            return false;
    }
    return true;
}

// Gives the offset a match may not pass. A selection ends at its own end, and a pattern may cross
// paragraphs up to the story's end. For plain text with a paragraph end at offset 2, starts 0, 1
// and 2 all give 2, so no match begins on the paragraph end itself.
int FindReplaceTool::LimitFor(Story::CStory& story, int start, int scope, const FindRange& range, bool pattern) const
{
    if (scope == CurrentSelection)
        return range.end;
    if (pattern)
        return story.size();
    // A plain match ends before its paragraph's end.
    int limit = start;
    while (limit < story.size() && !GlyphAt(story, limit).IsEop())
        ++limit;
    return limit;
}

// Tries each start in the range in turn and takes the first that fits, so a backward search finds
// the match with the highest start.
bool FindReplaceTool::FindGlyphs(const FindRange& range, bool backward, int scope, FindRange& match)
{
    Story::CStory& story = *range.story;
    const int n = m_findGlyphs.GetCount();
    if (n == 0)
        return false;
    const bool ignoreCase = !m_bMatchCase;
    // Here i walks the wanted glyphs and h the story, and transparent glyphs on either side are
    // passed over. With "ab" wanted and a, a transparent glyph and b at 5, 6 and 7, h ends at 8
    // and the match is 5 to 8.
    const auto tryAt = [&](int start, int limit) {
        int h = start;
        for (int i = 0; i < n;) {
            const Story::CGlyph& wanted = m_findGlyphs.Get(i);
            if (FindGlyphText::IsTransparent(wanted)) {
                ++i;
                continue;
            }
            if (h >= limit)
                return false;
            const Story::CGlyph& found = GlyphAt(story, h);
            if (FindGlyphText::IsTransparent(found)) {
                ++h;
                continue;
            }
            char32_t w = 0, f = 0;
            // Case and quote rules apply only when both glyphs stand for characters; others, such
            // as breaks, are left to IsMatch. Equivalent quotes match even when case matters.
            const bool same = FindGlyphText::GetCharacter(wanted, w) && FindGlyphText::GetCharacter(found, f)
                                  ? FindGlyphText::CharactersMatch(w, f, ignoreCase) ||
                                        FindGlyphText::IsQuoteEquivalent(w, f)
                                  : found.IsMatch(wanted);
            // The format is tested on each matched glyph, not on the transparent ones passed over.
            if (!same || !MatchesFormat(story, h))
                return false;
            ++i;
            ++h;
        }
        // A forward scan meets transparent glyphs before the visible one they precede, so they are
        // trimmed off. With one at 4 and the wanted glyph at 5, start 4 succeeds but the match is
        // 5 to 6.
        int begin = start;
        if (!backward)
            while (begin < h && begin < limit && FindGlyphText::IsTransparent(GlyphAt(story, begin)))
                ++begin;
        // When all wanted glyphs are transparent, h never leaves start, and the empty match is
        // refused here.
        if (begin >= h || (m_bWholeWord && !IsWholeWord(story, start, h)))
            return false;
        match = FindRange{range.story, begin, h};
        return true;
    };
    if (backward) {
        for (int start = range.end - 1; start >= range.begin; --start)
            if (tryAt(start, LimitFor(story, start, scope, range, false)))
                return true;
    } else {
        // The paragraph's end is the limit of every start before it.
        int limit = -1;
        // The limit is kept until start reaches it, which saves a scan to the paragraph's end for
        // each start. The initial -1 forces the first computation.
        for (int start = range.begin; start < range.end; ++start) {
            if (scope == CurrentSelection)
                limit = range.end;
            else if (start >= limit)
                limit = LimitFor(story, start, scope, range, false);
            if (tryAt(start, limit))
                return true;
        }
    }
    return false;
}

// Unlike FindGlyphs, this hands the formats, case and whole-word settings to the pattern, which
// reports where the match ends. A backward search only reverses the order of the starts.
bool FindReplaceTool::FindPattern(const FindRange& range, bool backward, int scope, FindRange& match)
{
    Story::CStory& story = *range.story;
    const Story::CGlyphAttsDelta* glyphFormat = m_pFindGlyphFormat.get();
    const Story::CParaAttsDelta* paraFormat = m_pFindParaFormat.get();
    // For a pattern the limit doesn't depend on the start, so one computation serves the whole
    // range.
    const int limit = LimitFor(story, range.begin, scope, range, true);
    const auto tryAt = [&](int start) {
        int end = 0;
        if (!m_pattern.Match(story, start, limit, glyphFormat, paraFormat, m_bMatchCase, m_bWholeWord, end))
            return false;
        match = FindRange{range.story, start, end};
        return true;
    };
    if (backward) {
        for (int start = range.end - 1; start >= range.begin; --start)
            if (tryAt(start))
                return true;
    } else {
        for (int start = range.begin; start < range.end; ++start)
            if (tryAt(start))
                return true;
    }
    return false;
}

// Finds the nearest matching glyph and widens it to the whole run of matching glyphs, cut at the
// range's edges. If offsets 3 to 6 match, the range 0 to 5 searched forward gives 3 to 5, and 0 to
// 10 searched backward gives 3 to 7.
bool FindReplaceTool::FindFormatRun(const FindRange& range, bool backward, FindRange& match)
{
    Story::CStory& story = *range.story;
    if (backward) {
        for (int high = range.end - 1; high >= range.begin; --high) {
            if (!MatchesFormat(story, high))
                continue;
            int low = high;
            while (low > range.begin && MatchesFormat(story, low - 1))
                --low;
            match = FindRange{range.story, low, high + 1};
            return true;
        }
        return false;
    }
    for (int first = range.begin; first < range.end; ++first) {
        if (!MatchesFormat(story, first))
            continue;
        int last = first;
        while (last + 1 < range.end && MatchesFormat(story, last + 1))
            ++last;
        match = FindRange{range.story, first, last + 1};
        return true;
    }
    return false;
}

bool FindReplaceTool::SearchRange(int scope, bool backward, const FindRange& range, FindRange& match)
{
    if (!range.story || range.IsEmpty())
        return false;
    // This comes before the pattern test because empty text may arrive with the regular expression
    // flag set.
    if (m_bFormatOnly) {
        // Without this check MatchesFormat would accept every glyph and the whole range would be
        // one match.
        const bool hasFormat = (m_pFindGlyphFormat && !m_pFindGlyphFormat->IsEmpty()) ||
                               (m_pFindParaFormat && !m_pFindParaFormat->IsEmpty()) || m_nSpecialFlags != 0;
        return hasFormat && FindFormatRun(range, backward, match);
    }
    if (m_bRegularExpression)
        return FindPattern(range, backward, scope, match);
    return FindGlyphs(range, backward, scope, match);
}
