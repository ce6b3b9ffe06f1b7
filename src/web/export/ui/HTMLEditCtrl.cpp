/*
 * Edits HTML code whose sections are set off by marker characters, and colours it one line at a
 * time. The buffer knows where the sections lie and which element each belongs to, so SetBuffer
 * has to come first; without a buffer the section methods do nothing or return false. ParseLine
 * passes its state from line to line, and OpensSection relies on the state kept with the previous
 * text block. Section texts, pasted text and tokens are written through text cursors, while
 * searches share the last text, flags and miss that FindNext stores.
 */
#include "web/export/ui/HTMLEditCtrl.h"

#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <array>

#include "model/webinfo/HTMLAnnotationElement.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "web/export/ui/CEditReplaceDlg.h"
#include "web/export/ui/CFindTextDlg.h"
#include "web/export/ui/HTMLEditTextBuffer.h"

namespace {

constexpr UINT IDS_INSERT_TOKEN = 3204;
// The context menus of objects; the token menu is one of its popups.
constexpr UINT kContextMenus = 1050;
constexpr const char16_t* kTokenPopup = u"_HTMLTOKENS_";
// Both ends belong to the range: commands 38431 to 38434 are offered only when e-commerce is on.
constexpr UINT kFirstECommerceToken = 38431;
constexpr UINT kLastECommerceToken = 38434;

// Token command, string of its placeholder word.
constexpr std::array<std::pair<UINT, UINT>, 85> kTokens = {{
    {38400, 3274},
    {38401, 3245},
    {38402, 3242},
    {38403, 3293},
    {38404, 3222},
    {38405, 3294},
    {38406, 3227},
    {38407, 3316},
    {38408, 3219},
    {38409, 3264},
    {38410, 3288},
    {38411, 3328},
    {38412, 3247},
    {38413, 3312},
    {38414, 3313},
    {38415, 3314},
    {38416, 3256},
    {38417, 3258},
    {38418, 3259},
    {38419, 3276},
    {38420, 3277},
    {38421, 3278},
    {38422, 3223},
    {38423, 3224},
    {38424, 3225},
    {38425, 3283},
    {38426, 3284},
    {38427, 3285},
    {38428, 3271},
    {38429, 3272},
    {38430, 3273},
    {38431, 3279},
    {38432, 3266},
    {38433, 3265},
    {38434, 3291},
    {38435, 3217},
    {38436, 3263},
    {38437, 3300},
    {38438, 3295},
    {38439, 3296},
    {38440, 3297},
    {38441, 3298},
    {38442, 3299},
    {38443, 3261},
    {38444, 3241},
    {38445, 3211},
    {38446, 3216},
    {38447, 3304},
    {38448, 3307},
    {38449, 3301},
    {38450, 3305},
    {38451, 3303},
    {38452, 3306},
    {38453, 3317},
    {38454, 3248},
    {38455, 3249},
    {38456, 3250},
    {38457, 3251},
    {38458, 3255},
    {38459, 3253},
    {38460, 3254},
    {38461, 3252},
    {38462, 3257},
    {38463, 3333},
    {38464, 3329},
    {38465, 3330},
    {38466, 3331},
    {38467, 3332},
    {38468, 3336},
    {38469, 3339},
    {38470, 3337},
    {38471, 3335},
    {38472, 3334},
    {38473, 3338},
    {38474, 3340},
    {38475, 3229},
    {38476, 3230},
    {38477, 3231},
    {38478, 3232},
    {38479, 3233},
    {38480, 3234},
    {38481, 3226},
    {38482, 3302},
    {38483, 3290},
    {38484, 3275},
}};

// The stated size must equal the number of names. Too few names would leave null entries at the
// end, which compare equal to an empty word.
constexpr std::array<const char*, 78> kTagNames = {
    "DOCTYPE", "PUBLIC", "FRAME", "FRAMESET", "NOFRAMES", "HEAD", "TITLE", "ISINDEX", "META", "LINK", "BASE",
    "SCRIPT", "STYLE", "BODY", "H1", "H2", "H3", "H4", "H5", "H6", "UL", "OL", "DIR", "MENU", "LI", "DL", "DT", "DD",
    "P", "PRE", "BLOCKQUOTE", "ADDRESS", "DIV", "SPAN", "CENTER", "HR", "FORM", "TABLE", "LEFT", "RIGHT", "TOP",
    "EM", "STRONG", "DFN", "CODE", "SAMP", "KBD", "VAR", "CITE", "TT", "I", "B", "U", "STRIKE", "BIG", "SMALL",
    "SUB", "SUP", "A", "BASEFONT", "IMG", "APPLET", "PARAM", "FONT", "BR", "MAP", "AREA", "INPUT", "SELECT",
    "OPTION", "TEXTAREA", "ONCLICK", "OPTGROUP", "CAPTION", "TR", "TH", "TD", "HTML"};

constexpr std::array<const char*, 58> kAttrNames = {
    "ACTION", "ALIGN", "ALINK", "BACKGROUND", "BGCOLOR", "COLOR", "COMPACT", "CONTENT", "ENCTYPE", "FACE",
    "HEIGHT", "HREF", "HTTP-EQUIV", "LINK", "METHOD", "NAME", "PROMPT", "REL", "REV", "START", "TEXT", "TYPE",
    "VALUE", "VLINK", "WIDTH", "ADD_DATE", "ALT", "BORDER", "CELLPADDING", "CELLSPACING", "CHECKED", "CLEAR",
    "CODE", "CODEBASE", "COLS", "COLSPAN", "COORDS", "FOLDED", "HSPACE", "ISMAP", "LABEL", "LAST_MODIFIED",
    "LAST_VISIT", "MAXLENGTH", "MULTIPLE", "NORESIZE", "NOSHADE", "NOWRAP", "ROWS", "ROWSPAN", "SELECTED",
    "SHAPE", "SIZE", "SRC", "TARGET", "USEMAP", "VALIGN", "VSPACE"};

// Names stand without the ampersand and semicolon, since ParseLine cuts words at both.
constexpr std::array<const char*, 71> kEntityNames = {
    "nbsp", "quot", "amp", "lt", "gt", "copy", "reg", "acute", "laquo", "raquo", "iexcl", "iquest", "agrave",
    "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil", "eth", "egrave", "eacute", "ecirc", "euml",
    "igrave", "iacute", "icirc", "iuml", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "oslash",
    "ugrave", "uacute", "ucirc", "uuml", "yacute", "yuml", "THORN", "thorn", "szlig", "sect", "para", "micro",
    "brvbar", "plusmn", "middot", "uml", "cedil", "ordf", "ordm", "not", "shy", "macr", "deg", "sup1", "sup2",
    "sup3", "frac14", "frac12", "frac34", "times", "divide", "cent", "pound", "curren", "yen"};

// Compares without regard to case, so body and Body both match BODY.
template <size_t N> bool InList(const std::array<const char*, N>& list, const QString& word)
{
    return std::any_of(list.begin(), list.end(), [&](const char* entry) {
        return word.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0;
    });
}

// The dot counts as part of a word so that a number such as 1.5 reaches IsHtmlNumber in one piece.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('.');
}

// Colour classes of the kit.
enum : int
{
    COLORINDEX_NORMALTEXT = 2,
    COLORINDEX_COMMENT = 6,
    COLORINDEX_NUMBER = 7,
    COLORINDEX_OPERATOR = 8,
    COLORINDEX_STRING = 9,
    COLORINDEX_PREPROCESSOR = 10,
    COLORINDEX_KEYWORD = 11,
    COLORINDEX_FUNCNAME = 12,
    COLORINDEX_USER1 = 13,
    COLORINDEX_SECTION = 14,
};

// A popup counts as soon as one command at any depth inside it is in the range, so FillContextMenu
// leaves out the whole popup and not just that command.
bool HasEcommerceItem(const VUIMenuResource::Item& item)
{
    if (item.m_kind == VUIMenuResource::Item::Command)
        return item.m_nID >= kFirstECommerceToken && item.m_nID <= kLastECommerceToken;
    return std::any_of(item.m_children.begin(), item.m_children.end(), HasEcommerceItem);
}

} // namespace

HTMLEditCtrl::HTMLEditCtrl(QWidget* parent) : CCrystalEditView(parent)
{
    setObjectName(QStringLiteral("htmleditctrl"));
    setWindowTitle(QStringLiteral("htmleditctrl"));
    setFocusPolicy(Qt::StrongFocus);
}

HTMLEditCtrl::~HTMLEditCtrl() = default;

// The pointer kept here serves the section work; the base view gets the same buffer for its text.
void HTMLEditCtrl::SetBuffer(HTMLEditTextBuffer* buffer)
{
    m_pBuffer = buffer;
    AttachToBuffer(buffer);
}

bool HTMLEditCtrl::IsHtmlTagName(const QString& word)
{
    return InList(kTagNames, word);
}

bool HTMLEditCtrl::IsHtmlAttrName(const QString& word)
{
    return InList(kAttrNames, word);
}

bool HTMLEditCtrl::IsHtmlEntityName(const QString& word)
{
    return InList(kEntityNames, word);
}

// Takes hex with a 0x prefix and at least one digit, or a word that starts with a digit and goes
// on with digits, signs, dots or an exponent letter. So 0x1F and 1.5e3 are numbers; 12px is not
// because of the p, FF because it starts with a letter, and 0x alone because it is too short for
// hex and x is no decimal character.
bool HTMLEditCtrl::IsHtmlNumber(const QString& word)
{
    if (word.size() >= 3 && word.at(0) == QLatin1Char('0') &&
        (word.at(1) == QLatin1Char('x') || word.at(1) == QLatin1Char('X'))) {
        for (int i = 2; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if (!(c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))))
                return false;
        }
        return true;
    }
    if (word.isEmpty() || !word.at(0).isDigit())
        return false;
    for (const QChar c : word) {
        if (!c.isDigit() && !QStringLiteral("+-.Ee").contains(c))
            return false;
    }
    return true;
}

// The state in front of the first line. A buffer with a single item begins inside its section,
// with no marker needed to open it.
DWORD HTMLEditCtrl::GetParseCookie(int) const
{
    return m_pBuffer && m_pBuffer->IsSingleItem() ? STATE_SECTION : 0;
}

// Splits a line into colour blocks and returns the state for the next line. The low 8 bits of the
// cookie hold the state flags, the rest counts the sections closed so far, so a flag above bit 7
// would run into the count. A line made of marker, abc, marker that starts with cookie 0 ends
// outside a section with one section counted, and returns 0x100.
DWORD HTMLEditCtrl::ParseLine(DWORD cookie, const QString& line, std::vector<TEXTBLOCK>& blocks) const
{
    blocks.clear();
    DWORD state = cookie & 0xff;
    DWORD counter = cookie >> 8;
    const int length = int(line.size());
    // A blank line returns early and lets go of an open tag or string; only section, script and
    // comment carry on past it.
    if (length == 0) {
        state &= STATE_SECTION | STATE_SCRIPT | STATE_COMMENT;
        return state | (counter << 8);
    }
    // A second block at the same position recolours the first. This is how a word gets its final
    // colour: its block is opened when the word begins and recoloured once the whole word is
    // known.
    auto add = [&blocks](int position, int colour) {
        // A block is never placed before the one in front of it.
        if (!blocks.empty() && blocks.back().m_nCharPos >= position) {
            if (blocks.back().m_nCharPos == position)
                blocks.back().m_nColorIndex = colour;
            return;
        }
        blocks.push_back({position, colour});
    };
    // The order decides when several states are set: a comment wins over a string, a string over a
    // tag, a tag over a script. Only outside all of these do section and normal text differ, and
    // only there do other characters become operators.
    auto classOf = [&state](QChar c) {
        if (state & (STATE_LINE_COMMENT | STATE_COMMENT))
            return int(COLORINDEX_COMMENT);
        if (state & (STATE_DQ_STRING | STATE_SQ_STRING))
            return int(COLORINDEX_STRING);
        if (state & STATE_TAG)
            return int(COLORINDEX_PREPROCESSOR);
        if (state & STATE_SCRIPT)
            return int(COLORINDEX_FUNCNAME);
        if (IsWordChar(c) || c.unicode() == HTMLEditTextBuffer::kMarker)
            return int((state & STATE_SECTION) ? COLORINDEX_SECTION : COLORINDEX_NORMALTEXT);
        return int(COLORINDEX_OPERATOR);
    };
    auto classifyWord = [&](int begin, int end) {
        const QString word = line.mid(begin, end - begin);
        if (state & STATE_TAG) {
            const QChar before = begin > 0 ? line.at(begin - 1) : QChar();
            // LINK and CODE are in both lists, so the character in front decides: directly after
            // the opening bracket or a slash, LINK is a tag, but in a BODY tag, after a space, it
            // is an attribute.
            if (IsHtmlTagName(word) && (before == QLatin1Char('<') || before == QLatin1Char('/')))
                add(begin, COLORINDEX_KEYWORD);
            else if (IsHtmlAttrName(word))
                add(begin, COLORINDEX_FUNCNAME);
            else if (IsHtmlNumber(word))
                add(begin, COLORINDEX_NUMBER);
        } else if (state & STATE_ENTITY) {
            if (IsHtmlEntityName(word))
                add(begin, COLORINDEX_USER1);
        }
    };
    // startBlock asks for a new block at the current character; wordStart is the first character
    // of the word being read, or -1 between words.
    bool startBlock = true;
    int wordStart = -1;
    for (int i = 0; i < length; ++i) {
        const QChar c = line.at(i);
        // The finished word is classified before the current character is handled, for two
        // reasons. The state it was read in still holds: amp is looked up as an entity before the
        // semicolon ends that state. And add would drop its block if one for the current character
        // already stood behind it.
        if (wordStart >= 0 && !IsWordChar(c)) {
            classifyWord(wordStart, i);
            wordStart = -1;
            startBlock = true;
        }
        if (startBlock) {
            const int colour = classOf(c);
            add(i, colour);
            // An operator colours one character only, the next one is looked at afresh. Outside
            // tags, "a = b" thus gets a block at each of the positions 0 to 4, while a run of text
            // in a comment shares one.
            startBlock = colour == COLORINDEX_OPERATOR;
        }
        // Tested ahead of all other states, so a marker switches the section even within a string,
        // comment or script. Its own colour was chosen just above, before the switch. A section is
        // counted when it closes, not when it opens.
        if (c.unicode() == HTMLEditTextBuffer::kMarker) {
            if (state & STATE_SECTION)
                ++counter;
            state ^= STATE_SECTION;
            startBlock = true;
            continue;
        }
        if (state & STATE_LINE_COMMENT)
            continue;
        if (state & (STATE_DQ_STRING | STATE_SQ_STRING)) {
            const QChar quote = (state & STATE_DQ_STRING) ? QLatin1Char('"') : QLatin1Char('\'');
            // A quote after one backslash belongs to the string; after two, the backslash itself
            // is escaped and the quote closes the string.
            const bool escaped = i >= 1 && line.at(i - 1) == QLatin1Char('\\') &&
                                 !(i >= 2 && line.at(i - 2) == QLatin1Char('\\'));
            if (c == quote && !escaped) {
                state &= ~(STATE_DQ_STRING | STATE_SQ_STRING);
                startBlock = true;
            }
            continue;
        }
        if (state & STATE_COMMENT) {
            // The end is recognised at its last character by looking back at the two dashes, so
            // all three characters have to be on the same line.
            if (c == QLatin1Char('>') && i >= 2 && line.at(i - 1) == QLatin1Char('-') &&
                line.at(i - 2) == QLatin1Char('-')) {
                state &= ~STATE_COMMENT;
                startBlock = true;
            }
            continue;
        }
        if (state & STATE_SCRIPT) {
            if (c == QLatin1Char('>') && i >= 1 && (line.at(i - 1) == QLatin1Char('?') || line.at(i - 1) == QLatin1Char('%'))) {
                state &= ~STATE_SCRIPT;
                startBlock = true;
            }
            continue;
        }
        // Quotes start a string only inside a tag; in running text they are ordinary characters.
        // The quote's block was just opened in the tag colour, and add turns it into the string
        // colour.
        if (state & STATE_TAG) {
            if (c == QLatin1Char('"')) {
                add(i, COLORINDEX_STRING);
                state |= STATE_DQ_STRING;
                continue;
            }
            // After a letter or digit the single quote is taken for an apostrophe, as in don't,
            // and opens no string.
            if (c == QLatin1Char('\'') && (i == 0 || !line.at(i - 1).isLetterOrNumber())) {
                add(i, COLORINDEX_STRING);
                state |= STATE_SQ_STRING;
                continue;
            }
        }
        // Comment and script openings are tested before the plain opening bracket, which would
        // otherwise start a tag. Skipping the rest of the opening keeps its characters from being
        // read as code. A comment also ends a tag it stands in, so the text after it is no longer
        // tag text.
        if (c == QLatin1Char('<') && i + 3 < length && line.mid(i, 4) == QStringLiteral("<!--")) {
            add(i, COLORINDEX_COMMENT);
            i += 3;
            state |= STATE_COMMENT;
            state &= ~STATE_TAG;
            continue;
        }
        if (c == QLatin1Char('<') && i + 1 < length &&
            (line.at(i + 1) == QLatin1Char('?') || line.at(i + 1) == QLatin1Char('%'))) {
            add(i, COLORINDEX_FUNCNAME);
            i += 1;
            state |= STATE_SCRIPT;
            continue;
        }
        // Only the start of the word is noted; the first character that does not belong to it, or
        // the end of the line, gets it classified.
        if (IsWordChar(c)) {
            if (wordStart < 0)
                wordStart = i;
            continue;
        }
        // The opening bracket already has its block, chosen before the tag state was set; the new
        // block begins with the character after it. The closing bracket still counts as part of
        // the tag.
        if (c == QLatin1Char('<')) {
            state |= STATE_TAG;
            startBlock = true;
        } else if (c == QLatin1Char('>')) {
            if (state & STATE_TAG) {
                state &= ~STATE_TAG;
                startBlock = true;
            }
        } else if (c == QLatin1Char('&')) {
            state |= STATE_ENTITY;
            startBlock = true;
        } else if (c == QLatin1Char(';')) {
            if (state & STATE_ENTITY) {
                state &= ~STATE_ENTITY;
                startBlock = true;
            }
        }
    }
    // A word that runs to the end of the line meets no character that would finish it. This must
    // happen before the entity state is cleared below.
    if (wordStart >= 0)
        classifyWord(wordStart, length);
    // An unclosed single quote or entity ends with its line. A double-quoted string, tag, comment,
    // script or section goes on into the next one.
    state &= ~(STATE_LINE_COMMENT | STATE_SQ_STRING | STATE_ENTITY);
    return state | (counter << 8);
}

// Section text, attribute names, scripts, operators and normal text have no case of their own and
// are drawn black.
QColor HTMLEditCtrl::GetColor(int colorIndex) const
{
    switch (colorIndex) {
    case COLORINDEX_COMMENT:
    case COLORINDEX_USER1:
        return QColor(0, 128, 0);
    case COLORINDEX_NUMBER:
        return QColor(128, 0, 0);
    case COLORINDEX_STRING:
        return QColor(0, 0, 128);
    case COLORINDEX_PREPROCESSOR:
        return QColor(0, 128, 192);
    case COLORINDEX_KEYWORD:
        return QColor(128, 0, 128);
    default:
        return QColor(0, 0, 0);
    }
}

bool HTMLEditCtrl::IsMarkChar(QChar c) const
{
    return c.unicode() == HTMLEditTextBuffer::kMarker;
}

// Tells whether a marker at the position opens or closes a section, by taking the state at the
// start of the line and switching it at each marker in front. In a line of marker, a, marker that
// starts outside, position 0 opens; at position 2 one marker has been passed, so it closes.
bool HTMLEditCtrl::OpensSection(const QTextBlock& block, int position) const
{
    const QTextBlock previous = block.previous();
    // A block not coloured yet has state -1, which is the start state too.
    const int state = previous.isValid() ? previous.userState() : -1;
    bool inside = ((state == -1 ? GetParseCookie(-1) : DWORD(state)) & STATE_SECTION) != 0;
    const QString text = block.text();
    for (int i = 0; i < position && i < text.size(); ++i)
        if (text.at(i).unicode() == HTMLEditTextBuffer::kMarker)
            inside = !inside;
    return !inside;
}

void HTMLEditCtrl::DrawMarkChar(QPainter& painter, const QRectF& cell, const QTextBlock& block, int position) const
{
    // No font has a glyph for the marker: a bracket the height of the line,
    // its arms pointing into the section.
    const QRect box = cell.toAlignedRect().adjusted(0, 1, 0, -1);
    // Widths follow the cell but never fall below 3 and 2 pixels, so the arms stay longer than the
    // stem is thick. For a box 12 wide from x 0 the bracket is 6 wide with strokes of 3 and the
    // centre is 5: an opening one covers 2 to 7 with its stem at 2, a closing one 3 to 8 with its
    // stem at 6.
    const int width = std::max(3, box.width() / 2);
    const int stroke = std::max(2, box.width() / 4);
    const bool opening = OpensSection(block, position);
    const int stem = opening ? box.center().x() - width / 2 : box.center().x() + width / 2 - stroke + 1;
    const int arm = opening ? stem : stem + stroke - width;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = GetMarkerColor();
    painter.fillRect(QRect(stem, box.top(), stroke, box.height()), colour);
    painter.fillRect(QRect(arm, box.top(), width, stroke), colour);
    painter.fillRect(QRect(arm, box.bottom() - stroke + 1, width, stroke), colour);
    painter.restore();
}

// Writes without asking CanEdit, so the caller must pass the bounds of a section. Positions behind
// the end move by the difference in length.
void HTMLEditCtrl::ReplaceSectionText(int start, int end, const CString& text)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(CCrystalTextBuffer::ToDocumentText(text));
}

// Throws away what the sections hold and puts in the default text or nothing. A section without an
// element is always emptied, and a buffer with a single item gets its default even when
// showDefault is off. The edit block makes all of it one undo step.
void HTMLEditCtrl::ResetSections(bool showDefault)
{
    if (!m_pBuffer)
        return;
    QTextCursor edit(document());
    edit.beginEditBlock();
    std::vector<HTMLEditTextBuffer::Section> sections = m_pBuffer->GetSections();
    // From the end, so that earlier positions hold.
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        CString text;
        if (it->element && (showDefault || m_pBuffer->IsSingleItem()))
            text = it->element->GetDefaultText();
        ReplaceSectionText(it->start, it->end, text);
    }
    edit.endEditBlock();
    UpdateView();
}

// Showing fills only empty sections, hiding empties only those whose text equals the default
// exactly, so other text the user wrote stays. Text typed in that happens to equal the default is
// hidden as well.
void HTMLEditCtrl::ShowDefaultTexts(bool show)
{
    if (!m_pBuffer)
        return;
    std::vector<HTMLEditTextBuffer::Section> sections = m_pBuffer->GetSections();
    // Read before the first replacement, because writing into the document can set the flag.
    const bool modified = m_pBuffer->IsModified();
    // Backwards, as in ResetSections: the positions were taken once, and a replacement moves all
    // that lies behind it.
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        if (!it->element)
            continue;
        const CString current = m_pBuffer->GetText(it->start, it->end);
        const CString fallback = it->element->GetDefaultText();
        if (show && current.IsEmpty() && !fallback.IsEmpty())
            ReplaceSectionText(it->start, it->end, fallback);
        else if (!show && !current.IsEmpty() && current == fallback)
            ReplaceSectionText(it->start, it->end, CString());
    }
    // Showing or hiding defaults is no edit of the code.
    m_pBuffer->SetModified(modified);
    UpdateView();
}

// Replaces the whole text of the element's section, not just the part at the caret. False, with
// nothing changed, when there is no buffer or the element has no section in it.
bool HTMLEditCtrl::PasteIntoSection(const HTMLAnnotationElement& element, const CString& text)
{
    HTMLEditTextBuffer::Section section;
    if (!m_pBuffer || !m_pBuffer->FindSection(element, section))
        return false;
    QString plain = text.ToQString();
    // Line ends become a lone line feed: a, CR, LF, b goes in as three characters.
    plain.remove(QLatin1Char('\r'));
    SetSelection(section.start, section.end);
    textCursor().insertText(plain);
    return true;
}

// An unknown command gives an empty text, which InsertToken takes as a refusal.
CString HTMLEditCtrl::GetTokenText(UINT commandId)
{
    for (const auto& [command, word] : kTokens) {
        if (command == commandId)
            return LoadResString(word);
    }
    return CString();
}

// The word replaces the current selection. CanEdit is asked for the full selected range, so
// nothing is inserted where part of it may not be edited.
bool HTMLEditCtrl::InsertToken(UINT commandId)
{
    const CString word = GetTokenText(commandId);
    int start = 0, end = 0;
    GetSelection(start, end);
    if (word.IsEmpty() || !CanEdit(start, end))
        return false;
    textCursor().insertText(word.ToQString());
    return true;
}

// The index is set only when a section is found; otherwise it keeps the caller's value.
bool HTMLEditCtrl::SectionAtPoint(const QPoint& point, int& index) const
{
    if (!m_pBuffer)
        return false;
    const int position = cursorForPosition(point).position();
    HTMLEditTextBuffer::Section section;
    if (!m_pBuffer->SectionAt(position, position, section))
        return false;
    index = section.index;
    return true;
}

// The base entries come first and are all there is when the click lies outside a section or the
// token popup is missing from the resource.
void HTMLEditCtrl::FillContextMenu(QMenu& menu, const QPoint& point)
{
    CCrystalEditView::FillContextMenu(menu, point);
    int index = -1;
    if (!SectionAtPoint(point, index))
        return;
    const VUIMenuResource* resource = VUIMenuResource::Find(kContextMenus);
    if (!resource)
        return;
    const VUIMenuResource::Item* tokens = nullptr;
    for (const VUIMenuResource::Item& item : resource->GetItems()) {
        if (item.m_kind == VUIMenuResource::Item::Popup && item.m_strText == QString::fromUtf16(kTokenPopup))
            tokens = &item;
    }
    if (!tokens)
        return;
    menu.addSeparator();
    QMenu* sub = menu.addMenu(LoadResString(IDS_INSERT_TOKEN).ToQString());
    sub->setObjectName(QStringLiteral("TessaryHtmlEditTokens"));
    std::vector<VUIMenuResource::Item> items;
    // The filter looks at the popup's direct children only; one that holds an e-commerce token
    // deeper down goes as a whole.
    for (const VUIMenuResource::Item& item : tokens->m_children) {
        if (m_bECommerce || !HasEcommerceItem(item))
            items.push_back(item);
    }
    // The caret goes where the click was, so the word lands there.
    const int position = cursorForPosition(point).position();
    VUIMenuResource::FillItems(items, *sub, [this, position](const VUIMenuResource::Item& item) {
        auto* action = new QAction(item.m_strText, this);
        action->setData(item.m_nID);
        const UINT id = item.m_nID;
        connect(action, &QAction::triggered, this, [this, id, position] {
            // The selection is read again when the entry is chosen. A click inside it, ends
            // included, keeps it: with 10 to 20 selected, a click at 15 replaces the selected
            // text, while a click at 30 moves the caret there and leaves that text alone.
            int start = 0, end = 0;
            GetSelection(start, end);
            if (position < start || position > end)
                SetSelection(position, position);
            InsertToken(id);
        });
        return action;
    });
}

void HTMLEditCtrl::OnEditFind()
{
    CFindTextDlg dialog(*this, this);
    dialog.DoModal();
}

void HTMLEditCtrl::OnEditReplace()
{
    CEditReplaceDlg dialog(*this, IsSelection(), this);
    dialog.DoModal();
}

// Searches on from the selection and selects the match. Text and flags are stored even on a miss,
// so the next dialog shows them. Negative scope bounds mean no limit. A miss leaves the selection
// as it is and makes the next search start over.
bool HTMLEditCtrl::FindNext(const QString& what, DWORD flags, int scopeStart, int scopeEnd)
{
    m_strLastFind = what;
    m_nFindFlags = flags;
    int start = 0, end = 0;
    GetSelection(start, end);
    const bool up = flags & FIND_DIRECTION_UP;
    // Starting at the far side of the selection keeps the current match from being found again:
    // with 5 to 8 selected, a search down begins at 8 and one up at 5.
    int from = up ? start : end;
    // After a miss the selection is ignored once: down starts at the scope's beginning, up at its
    // end or the end of the document. Clearing the flag before the search lets only a new miss set
    // it again.
    if (m_bFindRestart)
        from = up ? (scopeEnd < 0 ? int(document()->characterCount()) : scopeEnd) : std::max(0, scopeStart);
    m_bFindRestart = false;
    int foundStart = 0, foundEnd = 0;
    if (!FindText(what, from, flags, scopeStart, scopeEnd, foundStart, foundEnd)) {
        m_bFindRestart = true;
        return false;
    }
    SetSelection(foundStart, foundEnd);
    return true;
}

// Replaces every editable match downwards, whatever direction the flags hold, and returns how
// many. scopeEnd goes in and out: it follows the changing length, so the caller still has the
// right end of the scope afterwards.
int HTMLEditCtrl::ReplaceAll(const QString& what, const QString& with, DWORD flags, int scopeStart, int& scopeEnd)
{
    // An empty text is turned away before the edit block is opened, so nothing is left to close.
    if (what.isEmpty())
        return 0;
    int from = std::max(0, scopeStart);
    int count = 0;
    QTextCursor edit(document());
    edit.beginEditBlock();
    int foundStart = 0, foundEnd = 0;
    while (FindText(what, from, flags & ~FIND_DIRECTION_UP, scopeStart, scopeEnd, foundStart, foundEnd)) {
        // A match that may not be edited is stepped over and not counted; searching from its start
        // again would find it forever.
        if (!CanEdit(foundStart, foundEnd)) {
            from = foundEnd;
            continue;
        }
        QTextCursor cursor(document());
        cursor.setPosition(foundStart);
        cursor.setPosition(foundEnd, QTextCursor::KeepAnchor);
        cursor.insertText(with);
        // Replacing 3 characters by 5 moves a scope end of 40 to 42. A negative end means no limit
        // and must stay negative.
        if (scopeEnd >= 0)
            scopeEnd += int(with.size()) - (foundEnd - foundStart);
        // Goes on behind the inserted text, so a replacement that contains the searched text is
        // not matched again: replacing a by aa at 4 continues at 6.
        from = foundStart + int(with.size());
        ++count;
    }
    edit.endEditBlock();
    return count;
}
