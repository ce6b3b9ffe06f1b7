/*
 * Turns the find text into a list of pattern elements and runs them over a story one glyph at a
 * time. Compile comes first and adds one element for each sign, set or code, and a second copy for
 * a plus. Match then starts the first element and, for each glyph, lets TestElement try the active
 * ones and Step carry the flags to the next glyph. TestElement answers through advance, when the
 * glyph is used up, and pass, when a place between glyphs holds. The flags sit in the elements, so
 * one object can run only one match at a time.
 */
#include "text/find/FindRegExp.h"

#include <QChar>

#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/find/FindGlyphText.h"

namespace {

enum : UINT
{
    kStrBadBreak = 2511,
    kStrEmptySet = 2512,
    kStrBadField = 2513,
    kStrBadMark = 2514,
    kStrOpenSet = 2515,
    kStrBadEscape = 2516,
    kStrBadRepeat = 2517,
    kStrBadCaret = 2518,
    kStrBadRange = 2519,
    kStrBadUnicode = 2520
};

// The wide-character class of punctuation: ASCII's punctuation signs, and
// beyond ASCII what Unicode calls punctuation or a symbol.
bool IsPunctuation(char32_t c)
{
    // In ASCII, whatever is printable and neither letter nor digit counts: $ (0x24) does, the
    // space (0x20) and 0x7F do not.
    if (c < 0x80)
        return c > 0x20 && c < 0x7F && !QChar::isLetterOrNumber(c);
    return QChar::isPunct(c) || QChar::isSymbol(c);
}

RegExpElement MakeSet(std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    RegExpElement element;
    element.kind = RegExpElement::CharSet;
    element.ranges = ranges;
    return element;
}

RegExpElement MakeLiteral(char32_t c)
{
    RegExpElement element;
    element.character = c;
    return element;
}

} // namespace

bool RegExpElement::IsFormatBearing() const
{
    // Kinds that answer false are tested without regard to the searched format. Besides places,
    // these are the breaks (1 to 4), the placeholder (5) and the anchor (13), so a page break is
    // accepted whatever its attributes are.
    switch (kind) {
    case Literal:
    case CharSet:
    case Punctuation:
    case WhiteSpace:
        return true;
    case GlyphKind:
        return (glyphKind >= 6 && glyphKind <= 12) || glyphKind == 14 || glyphKind == 15;
    default:
        return false;
    }
}

bool FindRegExp::GetSpecialCharacter(char16_t code, char32_t& character)
{
    // Compile asks here before its own switch, so a letter listed in both places would not reach
    // that switch. Case counts: u is a character code here, while U starts a hexadecimal one in
    // Compile. On false, character is left as it was.
    switch (code) {
    case u'-': character = 0x2011; return true;
    case u'8': character = 0x2022; return true;
    case u'c': character = 0x00A9; return true;
    case u'd': character = 0x2020; return true;
    case u'k': character = 0x2122; return true;
    case u'm': character = 0x2003; return true;
    case u'n': character = 0x2002; return true;
    case u'r': character = 0x00AE; return true;
    case u's': character = 0x00A0; return true;
    case u't': character = 0x0009; return true;
    case u'u': character = 0x2013; return true;
    case u'v': character = 0x2014; return true;
    default: return false;
    }
}

int FindRegExp::GlyphKindOf(const Story::CGlyph& glyph)
{
    // The first test that fits decides. The codes returned are the ones used by Compile's letter
    // tables and by IsFormatBearing, so a changed number has to change in all three.
    switch (glyph.GetBreakType()) {
    case Story::Break::Column: return 1;
    case Story::Break::Line: return 2;
    case Story::Break::Frame: return 3;
    case Story::Break::Page: return 4;
    default: break;
    }
    if (glyph.AsPlaceHolder())
        return 5;
    if (dynamic_cast<const GlyphFieldDateTime*>(&glyph))
        return 6;
    if (dynamic_cast<const GlyphFieldDocInfo*>(&glyph))
        return 7;
    if (dynamic_cast<const GlyphFieldWebPageInfo*>(&glyph))
        return 8;
    if (dynamic_cast<const GlyphFieldPageNumber*>(&glyph))
        return 9;
    if (dynamic_cast<const GlyphFieldUserDetails*>(&glyph))
        return 10;
    if (dynamic_cast<const GlyphFieldWizardString*>(&glyph))
        return 11;
    if (dynamic_cast<const Story::CGlyphNote*>(&glyph))
        return 12;
    if (dynamic_cast<const Story::CGlyphAnchor*>(&glyph))
        return 13;
    if (dynamic_cast<const Story::CGlyphMerge*>(&glyph))
        return 14;
    if (dynamic_cast<const Story::CGlyphIndex*>(&glyph))
        return 15;
    return 0;
}

bool FindRegExp::Compile(const CString& pattern, Error* error)
{
    m_elements.clear();
    const int n = pattern.GetLength();
    // Fills the error if the caller wants one and returns false, so each syntax check can leave
    // with a single return. The repeat sign goes into the message only for kStrBadRepeat.
    const auto fail = [&](UINT id, char16_t repeat = 0) {
        if (error) {
            error->stringId = id;
            const CString format = LoadResString(id);
            error->text = id == kStrBadRepeat ? CString(FormatChecked(format, {pattern, repeat}))
                                              : CString(FormatChecked(format, {pattern}));
        }
        return false;
    };
    bool afterRepeat = false;
    int i = 0;
    while (i < n) {
        const char16_t c = pattern[i];
        // A repeat sign acts on the element before it, so it is refused at the start of the
        // pattern and right after another repeat: *a and a+* both fail.
        if (c == u'*' || c == u'+') {
            if (m_elements.empty() || afterRepeat)
                return fail(kStrBadRepeat, c);
            if (c == u'*') {
                m_elements.back().repeat = true;
            } else {
                // A plus is one required copy followed by an optional repeated one. a+b becomes a,
                // a*, b; on aab the first a matches glyph 0, the repeated one glyph 1 and b glyph
                // 2, which gives an end of 3.
                RegExpElement again = m_elements.back();
                again.repeat = true;
                m_elements.push_back(again);
            }
            afterRepeat = true;
            ++i;
            continue;
        }
        afterRepeat = false;
        RegExpElement element;
        if (c == u'.') {
            element = MakeSet({{0, 0xFFFF}});
            ++i;
        } else if (c == u'[') {
            ++i;
            if (i >= n)
                return fail(kStrOpenSet);
            element.kind = RegExpElement::CharSet;
            if (pattern[i] == u'!') {
                element.negated = true;
                ++i;
            }
            // One item: a character, escaped or not, with an optional range end.
            const auto readBound = [&](char32_t& bound) {
                if (pattern[i] == u'\\') {
                    if (i + 1 >= n)
                        return false;
                    bound = pattern[i + 1];
                    i += 2;
                } else {
                    bound = pattern[i++];
                }
                return true;
            };
            for (;;) {
                if (i >= n)
                    return fail(kStrOpenSet);
                if (pattern[i] == u']') {
                    if (element.ranges.empty())
                        return fail(kStrEmptySet);
                    ++i;
                    break;
                }
                char32_t low = 0;
                if (!readBound(low))
                    return fail(kStrBadEscape);
                char32_t high = low;
                if (i < n && pattern[i] == u'-') {
                    ++i;
                    if (i >= n)
                        return fail(kStrOpenSet);
                    if (pattern[i] == u']') {
                        ++i;
                        if (i >= n)
                            return fail(kStrBadRange);
                    }
                    if (!readBound(high))
                        return fail(kStrBadEscape);
                }
                element.ranges.emplace_back(low, high);
            }
        } else if (c == u'\\') {
            if (i + 1 >= n)
                return fail(kStrBadEscape);
            element = MakeLiteral(pattern[i + 1]);
            i += 2;
        } else if (c == u'^') {
            if (i + 1 >= n)
                return fail(kStrBadCaret);
            const char16_t code = pattern[i + 1];
            i += 2;
            char32_t special = 0;
            if (GetSpecialCharacter(code, special)) {
                element = MakeLiteral(special);
            } else {
                switch (code) {
                case u'#':
                    element = MakeSet({{u'0', u'9'}});
                    break;
                case u'a':
                    element = MakeSet({{u'a', u'z'}, {u'A', u'Z'}});
                    break;
                case u'1':
                    element = MakeSet({{u'a', u'z'}, {u'A', u'Z'}, {u'0', u'9'}});
                    break;
                case u'p':
                    element.kind = RegExpElement::Punctuation;
                    break;
                case u'w':
                    element.kind = RegExpElement::WhiteSpace;
                    break;
                case u'$':
                case u'.':
                case u'<':
                case u'>':
                    element.kind = RegExpElement::Position;
                    element.positionMask = code == u'$' ? 1 : code == u'.' ? 2 : code == u'<' ? 4 : 8;
                    break;
                case u'B':
                case u'F':
                case u'M': {
                    // At the end of the pattern which is 0, so no table entry is taken and kind
                    // stays 0 for the error below. A letter's meaning depends on the table: p is
                    // kind 4 after ^B and 8 after ^F.
                    const char16_t which = i < n ? pattern[i] : 0;
                    static const std::pair<char16_t, int> breaks[] = {{u'c', 1}, {u'r', 2}, {u'f', 3}, {u'p', 4}};
                    static const std::pair<char16_t, int> fields[] = {{u'd', 6},  {u's', 7},  {u'p', 8}, {u'n', 9},
                                                                      {u'u', 10}, {u'w', 11}, {u'm', 14}};
                    static const std::pair<char16_t, int> marks[] = {{u'n', 12}, {u'a', 13}, {u'i', 15}};
                    int kind = 0;
                    const auto look = [&](const auto& table) {
                        for (const auto& [letter, value] : table)
                            if (which && letter == which)
                                kind = value;
                    };
                    if (code == u'B')
                        look(breaks);
                    else if (code == u'F')
                        look(fields);
                    else
                        look(marks);
                    if (!kind)
                        return fail(code == u'B' ? kStrBadBreak : code == u'F' ? kStrBadField : kStrBadMark);
                    ++i;
                    element.kind = RegExpElement::GlyphKind;
                    element.glyphKind = kind;
                    break;
                }
                case u'g':
                    element.kind = RegExpElement::GlyphKind;
                    element.glyphKind = 5;
                    break;
                case u'U': {
                    // i is at the plus sign, which takes five places together with its four
                    // digits. In ^U+00E9 the length is 7 and i is 2, so 2 + 5 just fits.
                    if (i + 5 > n || pattern[i] != u'+')
                        return fail(kStrBadUnicode);
                    char32_t value = 0;
                    for (int d = 1; d <= 4; ++d) {
                        const int digit = FindGlyphText::HexDigit(pattern[i + d]);
                        if (digit < 0)
                            return fail(kStrBadUnicode);
                        // Each digit moves the earlier ones up by four bits: 0, 0, 14, then 14 *
                        // 16 + 9 = 233, which is 0xE9.
                        value = value * 16 + char32_t(digit);
                    }
                    i += 5;
                    element = MakeLiteral(value);
                    break;
                }
                default:
                    // Any other code stands for the character itself, so ^^ finds a caret.
                    element = MakeLiteral(code);
                    break;
                }
            }
        } else {
            element = MakeLiteral(c);
            ++i;
        }
        m_elements.push_back(std::move(element));
    }
    return true;
}

void FindRegExp::ClearFlags()
{
    for (RegExpElement& element : m_elements)
        element.activeNow = element.activeNext = false;
}

void FindRegExp::Step()
{
    // All flags move on before any is passed along, since the second loop sets activeNow and this
    // one would overwrite it.
    for (RegExpElement& element : m_elements) {
        element.activeNow = element.activeNext;
        element.activeNext = false;
    }
    // A repeated element may match nothing, so what follows it may start
    // at once (several repeats in a row included).
    const RegExpElement* previous = nullptr;
    for (RegExpElement& element : m_elements) {
        if (previous && previous->activeNow && previous->repeat)
            element.activeNow = true;
        previous = &element;
    }
}

bool FindRegExp::TestElement(RegExpElement& element, Story::CStory& story, int pos, int start,
                             const Story::CGlyph& glyph, bool formatOk, bool& advance, bool& pass) const
{
    using namespace FindGlyphText;
    // stay keeps the element itself active on the next glyph, while advance hands over to the
    // element after it; a repeated match does both.
    bool stay = false;
    // A glyph of the wrong format cannot take part through these kinds. Match does not use the
    // return value: with advance, pass and activeNext untouched, this path through the pattern
    // simply dies out.
    if (element.IsFormatBearing() && !formatOk)
        return false;
    switch (element.kind) {
    case RegExpElement::GlyphKind:
        if (GlyphKindOf(glyph) == element.glyphKind) {
            advance = true;
            stay = element.repeat;
        }
        break;
    case RegExpElement::Position:
        // A paragraph end uses up its glyph, so the paragraph mark becomes part of the match,
        // whereas the other places take none.
        if (element.positionMask == 2) {
            if (glyph.IsEop())
                advance = true;
        } else {
            int flags = 0;
            // A paragraph start is also a word start (1 + 4 = 5) and a paragraph end also a word
            // end (2 + 8 = 10). At a space after cat inside a paragraph, the t before it rules out
            // 4 and the space sets 8, so ^> passes and ^< does not.
            if (IsParagraphStart(story, pos))
                flags |= 5;
            else if (!IsAlNumAt(story, pos - 1))
                flags |= 4;
            if (IsParagraphEnd(story, pos))
                flags |= 10;
            else if (!glyph.IsAlNum())
                flags |= 8;
            if (flags & element.positionMask)
                pass = true;
        }
        break;
    default: {
        char32_t c = 0;
        // A glyph without a character leaves the element waiting for the next one, so no step of
        // the pattern is used. The test against start keeps a match from beginning on such a
        // glyph.
        if (!GetCharacter(glyph, c)) {
            // Fields, objects and breaks inside a match are passed over; a
            // paragraph end is not.
            if (!glyph.IsEop() && pos != start)
                element.activeNext = true;
            break;
        }
        const bool ignoreCase = !m_bMatchCase && QChar::isLetter(c);
        bool matched = false;
        switch (element.kind) {
        case RegExpElement::Literal:
            matched = CharactersMatch(element.character, c, ignoreCase) || IsQuoteEquivalent(element.character, c);
            break;
        case RegExpElement::CharSet: {
            const auto inSet = [&element](char32_t x) {
                for (const auto& [low, high] : element.ranges)
                    if (x >= low && x <= high)
                        return true;
                return false;
            };
            bool in = inSet(c);
            // The ranges are not folded, so the glyph is tried in both cases: with [A-C] and case
            // ignored, b fails as b and fits as B. For a negated set the same trial means that
            // [!a] refuses A as well.
            if (!in && ignoreCase)
                in = inSet(QChar::toLower(c)) || inSet(QChar::toUpper(c));
            matched = element.negated ? !in : in;
            break;
        }
        case RegExpElement::Punctuation:
            matched = IsPunctuation(c);
            break;
        case RegExpElement::WhiteSpace:
            matched = QChar::isSpace(c);
            break;
        default:
            break;
        }
        if (matched) {
            advance = true;
            // One ^w takes a whole run of white space, as if a star followed its first glyph.
            stay = element.repeat || element.kind == RegExpElement::WhiteSpace;
        }
        break;
    }
    }
    if (stay)
        element.activeNext = true;
    return true;
}

bool FindRegExp::Match(Story::CStory& story, int start, int limit, const Story::CGlyphAttsDelta* glyphFormat,
                       const Story::CParaAttsDelta* paraFormat, bool matchCase, bool wholeWord, int& end)
{
    if (m_elements.empty() || start >= limit || start < 0 || limit > story.size())
        return false;
    m_bMatchCase = matchCase;
    ClearFlags();
    // Setting activeNext and stepping, rather than setting activeNow, lets leading repeats open
    // what follows them: for a*b both elements are active on the first glyph.
    m_elements.front().activeNext = true;
    Step();
    const bool testGlyph = glyphFormat && !glyphFormat->IsEmpty();
    const bool testPara = paraFormat && !paraFormat->IsEmpty();
    bool found = false;
    for (int pos = start; pos < limit; ++pos) {
        const Story::CLogPos logPos = story.ToLogPos(pos);
        const Story::CParagraph* paragraph = logPos.GetParagraph();
        const Story::CLogGlyphState& state = (*paragraph)[logPos.GetIGlyph()];
        const Story::CGlyph& glyph = *state.GetGlyph();
        bool formatOk = true;
        if (testGlyph && !(state.GetAtts() && glyphFormat->IsContainedIn(state.GetAtts()->GetValues())))
            formatOk = false;
        if (testPara && !(paragraph->GetAtts() && paraFormat->IsContainedIn(paragraph->GetAtts()->GetValues())))
            formatOk = false;
        bool advance = false, pass = false, tested = false;
        for (RegExpElement& element : m_elements) {
            // An advance from the element before takes effect on the next glyph, a pass on this
            // one. So the elements have to be visited in list order, and a pass can get an element
            // tested that was not active.
            if (advance) {
                element.activeNext = true;
                advance = false;
            }
            if (!pass && !element.activeNow)
                continue;
            pass = false;
            tested = true;
            TestElement(element, story, pos, start, glyph, formatOk, advance, pass);
        }
        // With no element active, no longer match can come, and end keeps the last complete one.
        if (!tested)
            break;
        // A pattern that ends on a place between glyphs ends there, not on
        // the glyph after it; but a match is never empty.
        int completeAt = -1;
        // An advance or pass still set after the loop belongs to the last element. With cat^> on
        // "cat " from 0, the pass comes at glyph 3 and the match ends at 3, without the space.
        if (advance)
            completeAt = pos + 1;
        else if (pass)
            completeAt = pos > start ? pos : pos + 1;
        Step();
        // After Step an optional last element may be active without having matched anything: ab*
        // on ac ends at 1.
        if (completeAt < 0 && m_elements.back().activeNow && m_elements.back().repeat)
            completeAt = pos + 1;
        // The whole-word test drops single candidates but the scan goes on, so a longer end that
        // makes a whole word still counts. Later candidates overwrite end, which lets the longest
        // one win.
        if (completeAt >= 0 && (!wholeWord || IsWholeWord(story, start, completeAt))) {
            end = completeAt;
            found = true;
        }
    }
    return found;
}
