/*
 * Turns markup into lines of moderate width for a derived class's WriteRaw. Strings, formatted
 * text and code items all end in the character form of Write, which splits at line breaks, puts
 * out a due break with its indentation and lets TrackMarkup follow the quotes. Column, pending
 * break and quote state last between calls, so a tag may be written in pieces.
 */
#include "web/export/HTMLExportTarget.h"

#include <algorithm>

#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"

HTMLExportTarget::HTMLExportTarget(bool noWrap, int width) : m_nLineWidth(width), m_bNoWrap(noWrap) {}

HTMLExportTarget::~HTMLExportTarget() = default;

void HTMLExportTarget::WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject*,
                                     const CString& suffix)
{
    if (item)
        WriteItemText(prefix, item->GetText(), suffix);
}

void HTMLExportTarget::WriteLiteral(const CString&) {}

void HTMLExportTarget::ProtectBody(const CString&, const CString&) {}

void HTMLExportTarget::WriteItemText(const CString& prefix, const CString& text, const CString& suffix)
{
    if (text.IsEmpty())
        return;
    Write(prefix);
    Write(text);
    Write(suffix);
}

void HTMLExportTarget::Write(const CString& text)
{
    Write(text.GetString(), text.GetLength());
}

void HTMLExportTarget::Write(const char16_t* chars, int length)
{
    static const char16_t kBreak[] = u"\r\n";
    // Must hold at least kMaxIndent characters, as that many may be read from it.
    static const char16_t kSpaces[] = u"                    ";
    int position = 0;
    while (position < length) {
        bool widthBreak = false;
        // The width is tested only before a piece, so a piece is never cut: at width 60, 200
        // characters from column 10 go out whole and the next piece starts a new line. A pending
        // break is written even inside a quoted value.
        if (m_bPendingBreak || (m_nColumn > m_nLineWidth && !m_bNoWrap && m_cQuote == 0)) {
            widthBreak = !m_bPendingBreak;
            m_bPendingBreak = false;
            WriteRaw(kBreak, 2);
            // Indent 3 gives 12 spaces; indent 7 would give 28 and is held at 20.
            const int spaces = std::min(m_nIndent * kIndentStep, kMaxIndent);
            if (spaces > 0)
                WriteRaw(kSpaces, spaces);
            m_nColumn = spaces;
        }
        int end = position;
        // Only the pair counts as a break, and both characters must come in the same call; a lone
        // one is ordinary text.
        while (end < length && !(chars[end] == u'\r' && end + 1 < length && chars[end + 1] == u'\n'))
            ++end;
        if (end > position) {
            WriteRaw(chars + position, end - position);
            TrackMarkup(chars + position, end - position);
        }
        m_nColumn += end - position;
        if (end >= length)
            break;
        position = end + 2;
        // A break forced by the width stands for the text's own next one.
        if (!widthBreak)
            m_bPendingBreak = true;
    }
}

// Quotes matter only inside a tag, so an apostrophe in body text does not hold back width breaks.
// Within a quoted value, a closing angle bracket or the other kind of quote is plain text.
void HTMLExportTarget::TrackMarkup(const char16_t* chars, int count)
{
    for (int i = 0; i < count; ++i) {
        const char16_t c = chars[i];
        if (m_cQuote != 0) {
            if (c == m_cQuote)
                m_cQuote = 0;
        } else if (m_bInTag) {
            if (c == u'"' || c == u'\'')
                m_cQuote = c;
            else if (c == u'>')
                m_bInTag = false;
        } else if (c == u'<') {
            m_bInTag = true;
        }
    }
}

void HTMLExportTarget::WriteAnnotation(const HTMLAnnotationListOwner* owner, int placementId, CObject* context,
                                       const CString& suffix)
{
    WriteAnnotationWithPrefix(CString(), owner, placementId, context, suffix);
}

void HTMLExportTarget::WriteAnnotationWithPrefix(const CString& prefix, const HTMLAnnotationListOwner* owner,
                                                 int placementId, CObject* context, const CString& suffix)
{
    if (!owner)
        return;
    if (const HTMLAnnotationElement* item = owner->FindAnnotationElement(placementId))
        WriteCodeItem(prefix, item, context, suffix);
}
