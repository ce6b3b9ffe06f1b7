/*
 * Replaces placeholder words in a text by values taken from the exporter, the document and the
 * user's details. Expand first has CollectValues build a list of word and value pairs, then copies
 * the text from left to right. Characters of the user's code also pass through a MarkupScanner,
 * whose state tells which escaping a value needs at the point where it is inserted. Inserted
 * values do not pass through the scanner. Code page, warning list and object rectangle are kept
 * between calls, so they must be set before the Expand call that relies on them.
 */
#include "web/export/HtmlPlaceholderExpander.h"

#include <algorithm>
#include <array>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace {

// Words, by their string ids.
constexpr UINT kObject = 3274;
// AddObjectValues pairs these with its answers array by index, so both must keep the same order
// and length.
constexpr UINT kContextWords[] = {3245, 3293, 3222, 3294, 3227, 3242}; // frame row cell rownum colnum form
constexpr UINT kPayPalId = 3279;
constexpr UINT kMalsId = 3266;
constexpr UINT kMalsDomain = 3265;
constexpr UINT kRomanId = 3291;
constexpr UINT kTop = 3316;
constexpr UINT kBottom = 3219;
constexpr UINT kLeft = 3264;
constexpr UINT kRight = 3288;
constexpr UINT kWidth = 3328;
constexpr UINT kHeight = 3247;
constexpr UINT kSiteBaseUrl = 3302;
constexpr UINT kBaseRelPath = 3217;
constexpr UINT kImages = 3263;
constexpr UINT kScripts = 3300;
// URL, name and title of this page and of each linked group.
constexpr UINT kThisWords[] = {3312, 3313, 3314};
// The row number is the group number in the switch of AddPageValues. A row added here without a
// case of its own there would get the first child.
constexpr UINT kGroupWords[][3] = {
    {3256, 3258, 3259}, // home
    {3276, 3277, 3278}, // parent
    {3283, 3284, 3285}, // previous
    {3271, 3272, 3273}, // next
    {3223, 3224, 3225}, // child
};
// Ties a placeholder word to the index ColourScheme::GetColour takes; the two numberings do not
// run in parallel, so each pair is spelled out.
struct SchemeWord
{
    UINT word;
    UINT index;
};
constexpr SchemeWord kSchemeWords[] = {{3295, 0}, {3296, 1}, {3297, 2}, {3298, 3}, {3299, 4}, {3216, 7},
                                       {3275, 10}, {3261, 5}, {3241, 6}, {3290, 9}, {3211, 8}};
// The user's details, field 0 to 27.
constexpr UINT kUserWords[] = {3317, 3248, 3249, 3250, 3251, 3255, 3253, 3254, 3252, 3257,
                               3333, 3329, 3330, 3331, 3332, 3336, 3339, 3337, 3335, 3334,
                               3338, 3340, 3229, 3230, 3231, 3232, 3233, 3234};
constexpr UINT kSiteFileName = 3304;
constexpr UINT kSiteTitle = 3307;
constexpr UINT kSiteAuthor = 3301;
constexpr UINT kSitePages = 3305;
constexpr UINT kSiteEditTime = 3303;
constexpr UINT kSiteRevCount = 3306;
constexpr UINT kCodePage = 3226;

// StartOfPlacement looks an id up in these four lists. An id found in none of them counts as
// element content, so a new placement inside a tag, style, script or address has to be entered
// here to get the right escaping.
constexpr int kInTagPlacements[] = {6815, 6816, 6829, 6834, 6838, 6844, 6849, 9795, 9806, 9809, 9811};
constexpr int kInStylePlacements[] = {6813, 6814, 6827, 6828, 6833, 6843, 6848, 6851, 9794, 9810, 9812};
constexpr int kInScriptPlacements[] = {5872, 7470, 7472, 7473, 9791};
constexpr int kInAddressPlacements[] = {9807, 9808};

CString Number(long long value)
{
    CString text;
    text.Format(u"%lld", value);
    return text;
}

bool ContainsAny(const CString& text, std::initializer_list<UINT> words)
{
    for (const UINT word : words)
        if (text.Find(LoadResString(word)) >= 0)
            return true;
    return false;
}

// Appends without looking for an earlier entry of the same word; Expand takes the first match, so
// the earlier one would win. An empty value is stored too, which makes the word vanish from the
// output instead of staying there as text.
void Set(HtmlPlaceholderExpander::Values& values, UINT word, const CString& value)
{
    values.emplace_back(LoadResString(word), value);
}

// The markup around a position of the user's code, followed character by
// character: enough to know which escaping a value placed there needs.
class MarkupScanner
{
public:
    explicit MarkupScanner(HtmlPlaceholderExpander::Start start)
    {
        switch (start) {
        case HtmlPlaceholderExpander::InTag:
            m_state = Tag;
            break;
        case HtmlPlaceholderExpander::InStyle:
            // The fragment flag keeps the scanner in this state to the end of the text, so a '<'
            // in the fragment is not read as markup.
            m_state = Style;
            m_bFragment = true;
            break;
        case HtmlPlaceholderExpander::InScript:
            m_state = Script;
            m_bFragment = true;
            break;
        case HtmlPlaceholderExpander::InAddress:
            // Take leaves this state alone, so each value in the text is escaped as part of an
            // address.
            m_state = Address;
            break;
        default:
            m_state = Text;
            break;
        }
    }

    // The escaping a value needs at the current position; outside a string
    // literal of a script a value may only stand as a plain token.
    EscapeContext Context(bool& scriptToken, bool& tagToken) const
    {
        // At most one of the two flags is set on return: tagToken only between attribute values in
        // a tag, scriptToken only in a script or an event handler.
        scriptToken = false;
        tagToken = false;
        switch (m_state) {
        case Tag:
            tagToken = true;
            return EscapeContext::Attribute;
        case AttributeValue:
            if (IsAddressAttribute(m_attribute))
                return EscapeContext::Url;
            // Names are gathered in lower case, so "onClick" arrives as "onclick". The prefix
            // alone decides: an attribute whose name begins with "on" is treated as script.
            if (m_attribute.startsWith(QStringLiteral("on"))) {
                // A null quote means the position is outside a string literal: in
                // onclick="f(%width%)" the value stands as code, in onclick="f('%width%')" it is
                // inside a string.
                scriptToken = m_scriptQuote.isNull();
                return EscapeContext::ScriptString;
            }
            if (m_attribute == QStringLiteral("style"))
                return EscapeContext::CssString;
            return EscapeContext::Attribute;
        case Script:
            scriptToken = m_scriptQuote.isNull();
            return EscapeContext::ScriptString;
        case Style:
            return EscapeContext::CssString;
        case Address:
            return EscapeContext::Url;
        default:
            return EscapeContext::HtmlText;
        }
    }

    // The quote a script string may use here without ending an attribute.
    QChar FreeQuote() const { return m_state == AttributeValue && m_quote == u'"' ? QChar(u'\'') : QChar(u'"'); }

    // Advances the state by the one character at position, which must lie within the text. The
    // calls must go from left to right, since the state depends on the characters before. The
    // whole text is passed because some tests look ahead ("<!--", "</style") or back ("-->").
    void Take(const CString& text, int position)
    {
        const QString& s = text.ToQString();
        const QChar c = s.at(position);
        const auto startsAt = [&](const char* literal) {
            return s.mid(position, int(qstrlen(literal))).compare(QLatin1String(literal), Qt::CaseInsensitive) == 0;
        };
        switch (m_state) {
        case Text:
            // Tested before the tag case, which also accepts '!'. Otherwise a comment would be
            // read as a tag and end at the first '>' inside it.
            if (c == u'<' && startsAt("<!--")) {
                m_state = Comment;
            } else if (c == u'<' && position + 1 < s.size() &&
                       (s.at(position + 1).isLetter() || s.at(position + 1) == u'/' || s.at(position + 1) == u'!')) {
                StartTag();
            }
            break;
        case Comment:
            // Quotes and tags inside a comment have no effect; only the '>' that completes "-->"
            // leads back to element content.
            if (c == u'>' && position >= 2 && s.mid(position - 2, 3) == QStringLiteral("-->"))
                m_state = Text;
            break;
        case Tag:
            if (c == u'>') {
                // The name of an end tag keeps its slash: "<script>" gives "script" and enters
                // Script, while "</script>" gives "/script", matches neither name and returns to
                // Text.
                const QString name = m_tagName.toLower();
                if (name == QStringLiteral("script"))
                    m_state = Script;
                else if (name == QStringLiteral("style"))
                    m_state = Style;
                else
                    m_state = Text;
                m_bFragment = false;
            } else if (c == u'"' || c == u'\'') {
                m_quote = c;
                m_state = AttributeValue;
                // Each attribute value starts outside a string literal. A literal left open in an
                // earlier handler would otherwise carry over into this one.
                m_scriptQuote = QChar();
                m_bEscaped = false;
            } else if (!m_bTagNameDone) {
                if (c.isSpace())
                    m_bTagNameDone = !m_tagName.isEmpty();
                else if (c != u'<')
                    m_tagName += c;
            } else if (c.isSpace()) {
                // The name is only marked as ended, not cleared, because '=' may still follow. In
                // href = "x" the name "href" has to survive the blanks until the quote opens the
                // value.
                m_bNameEnded = true;
                m_bInValue = false;
            } else if (c == u'=') {
                m_bNameEnded = true;
                m_bInValue = true;
            } else if (!m_bInValue) {
                // A name character: it continues the name or starts a new one.
                if (m_bNameEnded)
                    m_attribute.clear();
                m_bNameEnded = false;
                m_attribute += c.toLower();
            }
            break;
        case AttributeValue:
            if (c == m_quote) {
                m_state = Tag;
                // Lets a name follow the closing quote directly. In a="1"b="2" the b would
                // otherwise be skipped as part of a value, and "2" would be judged under the name
                // a.
                m_bInValue = false;
                m_bNameEnded = true;
            } else if (m_attribute.startsWith(QStringLiteral("on"))) {
                TrackScriptQuote(c);
            }
            break;
        case Script:
            if (m_scriptQuote.isNull() && !m_bFragment && c == u'<' && startsAt("</script")) {
                StartTag();
            } else {
                TrackScriptQuote(c);
            }
            break;
        case Style:
            if (!m_bFragment && c == u'<' && startsAt("</style")) {
                StartTag();
            }
            break;
        case Address:
            break;
        }
    }

private:
    // Text leads to Comment or Tag. Tag leads to AttributeValue at a quote, and at '>' to Script,
    // Style or Text. Script and Style go back to Tag at their end tag unless the text is a
    // fragment.
    enum State
    {
        Text,
        Comment,
        Tag,
        AttributeValue,
        Script,
        Style,
        Address
    };

    // Called at the '<' itself, which is not added to the name. Everything known about the
    // previous tag is dropped, so that its last attribute cannot decide the escaping in this one.
    void StartTag()
    {
        m_state = Tag;
        m_tagName.clear();
        m_bTagNameDone = false;
        m_attribute.clear();
        m_bNameEnded = true;
        m_bInValue = false;
    }

    // Expects the name in lower case and compares it whole, so "data" matches but "data-id" does
    // not. Only attributes listed here get the address escaping with its check of the scheme;
    // others fall to the handler, style or plain attribute rule.
    static bool IsAddressAttribute(const QString& name)
    {
        static const char* const kNames[] = {"href", "src", "action", "background", "cite", "codebase",
                                             "data", "longdesc", "usemap", "formaction", "poster"};
        return std::any_of(std::begin(kNames), std::end(kNames),
                           [&](const char* n) { return name == QLatin1String(n); });
    }

    // Follows string literals so that Context can tell code from the inside of a string. A literal
    // ends only at the kind of quote that opened it: the apostrophe in "it's" changes nothing.
    void TrackScriptQuote(QChar c)
    {
        // The character after a backslash is passed over, so the \' in 'it\'s' does not end the
        // literal. The flag is raised only inside a literal.
        if (m_bEscaped) {
            m_bEscaped = false;
            return;
        }
        if (!m_scriptQuote.isNull() && c == u'\\') {
            m_bEscaped = true;
        } else if (m_scriptQuote.isNull() && (c == u'"' || c == u'\'' || c == u'`')) {
            // In an attribute the attribute's own quote ends the value instead.
            if (m_state != AttributeValue || c != m_quote)
                m_scriptQuote = c;
        } else if (!m_scriptQuote.isNull() && c == m_scriptQuote) {
            m_scriptQuote = QChar();
        }
    }

    State m_state = Text;
    QString m_tagName;
    bool m_bTagNameDone = false;
    // The last attribute name met in the tag, lower case.
    QString m_attribute;
    // True when the next name character begins a new attribute name instead of continuing the
    // current one.
    bool m_bNameEnded = true;
    bool m_bInValue = false;
    // Meaningful only in AttributeValue, where it is the character that will end the value.
    QChar m_quote;
    // Null outside a string literal, otherwise the quote that opened it.
    QChar m_scriptQuote;
    bool m_bEscaped = false;
    // A style or script fragment (a code item placed inside one) never ends.
    bool m_bFragment = false;
};

// A value outside a string literal of a script stays a plain token (a
// number, a colour, an id, a path); anything else becomes a string.
bool IsScriptToken(const CString& value)
{
    // Only ASCII letters and digits count as plain, so a word with an accented letter becomes a
    // string, as does one with a blank. An empty value passes, and then nothing is written, not
    // even quotes.
    for (const QChar c : value.ToQString()) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'#' || c == u'.' || c == u'_' || c == u'-' || c == u'/';
        if (!plain)
            return false;
    }
    return true;
}

// Inside a tag outside any value, a value may not start another attribute.
CString EscapeTagToken(const CString& escaped)
{
    // Works on text that Escape has already treated: "a b=c" becomes "a&#32;b&#61;c". In the
    // reverse order the '&' of these references would itself be escaped. The slash is included
    // because HTML also accepts it as a separator between attributes.
    QString out;
    for (const QChar c : escaped.ToQString()) {
        if (c.isSpace() || c == u'=' || c == u'/')
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return CString(out);
}

} // namespace

// Both pointers may be null and neither is owned. A document passed in takes precedence over the
// exporter's. The warning list belongs to the exporter, so the exporter must outlive this object
// unless SetWarnings replaces the pointer.
HtmlPlaceholderExpander::HtmlPlaceholderExpander(HTMLExport* exporter, IDornelDoc* document)
    : m_pExporter(exporter), m_pDocument(document)
{
    if (m_pExporter) {
        if (!m_pDocument)
            m_pDocument = m_pExporter->GetDocument();
        m_nCodePage = m_pExporter->GetCodePage();
        m_pWarnings = &m_pExporter->GetWarnings();
    }
}

// The rectangle stays in force for later Expand calls until another one is set. The flag tells a
// rectangle that was never set from one that is all zeros.
void HtmlPlaceholderExpander::SetObjectRect(const RECT& rect)
{
    m_ObjectRect = rect;
    m_bHasObjectRect = true;
}

// Never answers PlainText; a caller that escapes the finished text itself has to ask for that
// start explicitly.
HtmlPlaceholderExpander::Start HtmlPlaceholderExpander::StartOfPlacement(int placementId)
{
    const auto in = [placementId](const auto& ids) {
        return std::find(std::begin(ids), std::end(ids), placementId) != std::end(ids);
    };
    if (in(kInTagPlacements))
        return InTag;
    if (in(kInStylePlacements))
        return InStyle;
    if (in(kInScriptPlacements))
        return InScript;
    if (in(kInAddressPlacements))
        return InAddress;
    return InText;
}

// A refused address becomes "#" either way; without a warning list this happens unreported.
CString HtmlPlaceholderExpander::Escape(const CString& value, EscapeContext context)
{
    if (m_pWarnings)
        return EscapeForContext(value, context, m_nCodePage, *m_pWarnings);
    return EscapeForContext(value, context, m_nCodePage);
}

int HtmlPlaceholderExpander::Expand(CString& text, const HTMLAnnotationListOwner* owner,
                                    const HTMLAnnotationListOwner* context, int flags, Start start)
{
    // This index is also the result. It shows that the text holds a '%', not that a word was
    // replaced: "50%" answers 2 and comes back unchanged.
    const int first = text.Find(u'%');
    if (first < 0)
        return -1;
    const Values values = CollectValues(text, owner, context, flags);
    MarkupScanner scanner(start);
    CString out;
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        if (text.GetAt(i) == u'%') {
            const auto match = std::find_if(values.begin(), values.end(), [&](const auto& entry) {
                // The test for an empty word matters: it would match at any '%' and advance i by
                // zero, so the loop would never end. Among the other words the first match in the
                // order of CollectValues wins.
                return !entry.first.IsEmpty() && text.Mid(i, entry.first.GetLength()) == entry.first;
            });
            if (match != values.end() && start == PlainText) {
                // The value goes straight to the output and is not searched again, so a title that
                // itself contains "%width%" keeps those characters.
                out += match->second;
                i += match->first.GetLength();
                continue;
            }
            if (match != values.end()) {
                bool scriptToken = false;
                bool tagToken = false;
                const EscapeContext where = scanner.Context(scriptToken, tagToken);
                // For a title of My site, "var t = %sitetitle%;" becomes var t = "My site"; in a
                // script element, and inside a double-quoted onclick the added quotes are
                // apostrophes. A value such as 120 gets no quotes and takes the last branch.
                if (scriptToken && !IsScriptToken(match->second)) {
                    // A string of its own, in the quote the markup around leaves free.
                    const QChar quote = scanner.FreeQuote();
                    out.AppendChar(quote.unicode());
                    out += Escape(match->second, EscapeContext::ScriptString);
                    out.AppendChar(quote.unicode());
                }
                else if (tagToken)
                    out += EscapeTagToken(Escape(match->second, where));
                else
                    out += Escape(match->second, where);
                // Moves past the whole word, 7 characters for "%width%", without showing it to the
                // scanner. The state is therefore the same after the value as before it.
                i += match->first.GetLength();
                continue;
            }
        }
        // Reached for ordinary characters and for a '%' that starts no known word, which is copied
        // as it stands. The value for a position is chosen before that position is taken, so the
        // scanner always describes what lies to the left.
        scanner.Take(text, i);
        out.AppendChar(text.GetAt(i));
        ++i;
    }
    text = out;
    return first;
}

HtmlPlaceholderExpander::Values HtmlPlaceholderExpander::CollectValues(const CString& text,
                                                                       const HTMLAnnotationListOwner* owner,
                                                                       const HTMLAnnotationListOwner* context,
                                                                       int flags)
{
    // Each word gets an entry even when its source is missing, except the words of linked pages
    // that the text does not contain. The text is passed on only for that test.
    Values values;
    AddObjectValues(values, owner, context);
    AddPositionValues(values, owner, flags);
    CString baseUrl;
    if (m_pExporter)
        baseUrl = m_pExporter->MakeSiteUrl(CString());
    Set(values, kSiteBaseUrl, baseUrl);
    AddPageValues(values, text, flags);
    AddColourValues(values, flags);
    AddUserValues(values);
    AddSiteValues(values);
    return values;
}

void HtmlPlaceholderExpander::AddObjectValues(Values& values, const HTMLAnnotationListOwner* owner,
                                              const HTMLAnnotationListOwner* context)
{
    CString id;
    // The owner answers for the object word alone; the row, cell, form and similar words come from
    // the context. Either may be null, which leaves its words empty.
    if (owner)
        owner->GetAnnotationOwnerId(id);
    Set(values, kObject, id);
    std::array<CString, 6> answers;
    if (context) {
        context->GetAnnotationOwnerId(answers[0]);
        context->GetAnnotationRowName(answers[1]);
        context->GetAnnotationCellName(answers[2]);
        context->GetAnnotationRowNumber(answers[3]);
        context->GetAnnotationColumnNumber(answers[4]);
        context->GetAnnotationParentId(answers[5]);
    }
    for (size_t i = 0; i < answers.size(); ++i)
        Set(values, kContextWords[i], answers[i]);
    // The site's shop settings hold no accounts yet.
    for (const UINT word : {kPayPalId, kMalsId, kMalsDomain, kRomanId})
        Set(values, word, CString());
}

void HtmlPlaceholderExpander::AddPositionValues(Values& values, const HTMLAnnotationListOwner* owner, int flags)
{
    // The numbers are given only if the page being written is a WebSiteDocPage, the owner belongs
    // to a DrawObject on a spread and a rectangle was set. If one condition fails, all six words
    // are empty rather than "0".
    const auto* object = dynamic_cast<const DrawObject*>(DrawObjectAnnotations::NodeOf(owner));
    const bool known = !(flags & NoPageContext) && m_pExporter &&
                       dynamic_cast<WebSiteDocPage*>(m_pExporter->GetCurrentSiteNode()) && object &&
                       object->GetSpread() && m_bHasObjectRect;
    const RECT& r = m_ObjectRect;
    Set(values, kTop, known ? Number(r.top) : CString());
    Set(values, kBottom, known ? Number(r.bottom) : CString());
    Set(values, kLeft, known ? Number(r.left) : CString());
    Set(values, kRight, known ? Number(r.right) : CString());
    // Derived from the edges: left 10 and right 130 give "120".
    Set(values, kWidth, known ? Number(r.right - r.left) : CString());
    Set(values, kHeight, known ? Number(r.bottom - r.top) : CString());
}

void HtmlPlaceholderExpander::AddPageValues(Values& values, const CString& text, int flags)
{
    // Null without an exporter, under NoPageContext or when no page is current; all page words are
    // then empty. A non-null node further down thus implies an exporter, which linkOf relies on
    // when it calls m_pExporter.
    WebTree* current = m_pExporter && !(flags & NoPageContext) ? m_pExporter->GetCurrentSiteNode() : nullptr;
    const auto linkOf = [&](WebTree* node, const UINT words[3]) {
        HTMLExport::SiteNodeLinkInfo info;
        if (node)
            info = m_pExporter->GetSiteNodeLinkInfo(node);
        Set(values, words[0], info.url);
        Set(values, words[1], info.name);
        Set(values, words[2], info.title);
    };
    Set(values, kBaseRelPath, current ? m_pExporter->GetCurrentPath(HTMLExport::PathBaseRelative) : CString());
    Set(values, kImages, current ? m_pExporter->GetCurrentPath(HTMLExport::PathImagesRelative) : CString());
    Set(values, kScripts, current ? m_pExporter->GetFolderUrl(m_pExporter->GetScriptsWebPath()) : CString());
    linkOf(current, kThisWords);
    auto* document = dynamic_cast<DornelDoc*>(m_pDocument);
    for (size_t group = 0; group < std::size(kGroupWords); ++group) {
        const UINT* words = kGroupWords[group];
        // Looks up a linked page only if the text uses one of its three words. Leaving the entries
        // out is harmless, as Expand could not match them anyway.
        if (!ContainsAny(text, {words[0], words[1], words[2]}))
            continue;
        // Stays null when the page has no such neighbour or the neighbour is not a WebTree. The
        // first of several siblings therefore gets empty "previous" words.
        WebTree* node = nullptr;
        if (current) {
            switch (group) {
            case 0:
                node = document ? document->GetFirstSiteNode() : nullptr;
                break;
            case 1:
                node = dynamic_cast<WebTree*>(current->GetParent());
                break;
            case 2:
                node = dynamic_cast<WebTree*>(current->GetPreviousSibling());
                break;
            case 3:
                node = dynamic_cast<WebTree*>(current->GetNextSibling());
                break;
            default:
                node = dynamic_cast<WebTree*>(current->GetFirstChild());
                break;
            }
        }
        linkOf(node, words);
    }
}

void HtmlPlaceholderExpander::AddColourValues(Values& values, int flags)
{
    // The exporter's scheme comes first, the document's is the fallback. With neither, or with no
    // colour at an index, the word becomes empty.
    ColourScheme* scheme = m_pExporter ? m_pExporter->GetColourScheme() : nullptr;
    if (!scheme && m_pDocument)
        scheme = m_pDocument->GetColourScheme();
    for (const SchemeWord& entry : kSchemeWords) {
        CString value;
        if (const VorelGDI::CColour* colour = scheme ? scheme->GetColour(entry.index) : nullptr) {
            const DWORD rgb = ToHtmlRgb(colour->GetRGB());
            // Six digits with leading zeros: 0x80 is written as "#000080", or as "0x000080" with
            // HexColours.
            if (flags & HexColours)
                value.Format(u"0x%06x", rgb);
            else
                value.Format(u"#%06x", rgb);
        }
        Set(values, entry.word, value);
    }
}

void HtmlPlaceholderExpander::AddUserValues(Values& values)
{
    // The loop index is the kind number, which is why the order of kUserWords matters.
    for (size_t field = 0; field < std::size(kUserWords); ++field)
        Set(values, kUserWords[field], GlyphFieldUserDetails::GetCurrentValueOfKind(static_cast<int>(field)));
}

void HtmlPlaceholderExpander::AddSiteValues(Values& values)
{
    // The path needs the concrete DornelDoc, while the summary and the spread count come through
    // the interface. Another kind of document thus loses only the file name word here.
    auto* document = dynamic_cast<DornelDoc*>(m_pDocument);
    const VCFFSummaryInfo* summary = m_pDocument ? m_pDocument->GetDocumentSummaryInfo() : nullptr;
    Set(values, kSiteFileName, document ? document->GetPathName() : CString());
    Set(values, kSiteTitle, summary ? summary->GetTitle() : CString());
    Set(values, kSiteAuthor, summary ? summary->GetAuthor() : CString());
    Set(values, kSitePages, m_pDocument ? Number(m_pDocument->GetSpreadCount()) : CString());
    Set(values, kSiteEditTime, summary ? summary->GetLastSaveTime().Format() : CString());
    Set(values, kSiteRevCount, summary ? Number(summary->GetRevisionNumber()) : CString());
    // Names the character set of the code page the values are escaped for, so SetCodePage has to
    // come before Expand for the two to agree with the page.
    Set(values, kCodePage, GetCharsetName(m_nCodePage));
}
