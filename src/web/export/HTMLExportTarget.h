#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/StringFormat.h"

class CObject;
class HTMLAnnotationElement;
class HTMLAnnotationListOwner;

// A text writer for markup: it breaks long lines, indents continuation
// lines by the object nesting and hands the characters to a sink. A line
// is never broken for its width inside a quoted attribute value, where the
// break would become part of the value. Line
// breaks in the text are written lazily, just before the next text, so the
// last break of a page is never written and no line ends in indentation.
class HTMLExportTarget
{
public:
    static constexpr int kDefaultWidth = 60;
    static constexpr int kIndentStep = 4;
    static constexpr int kMaxIndent = 20;

    explicit HTMLExportTarget(bool noWrap = false, int width = kDefaultWidth);
    virtual ~HTMLExportTarget();
    HTMLExportTarget(const HTMLExportTarget&) = delete;
    HTMLExportTarget& operator=(const HTMLExportTarget&) = delete;

    // The text of a code item between a prefix and a suffix; nothing at all
    // when the item or its text is empty.
    virtual void WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject* context,
                               const CString& suffix);
    // Text the sink takes unchanged; nothing here.
    virtual void WriteLiteral(const CString& text);
    // Replaces the body written so far by its enciphered form; nothing here.
    virtual void ProtectBody(const CString& key, const CString& hash);
    virtual void WriteRaw(const char16_t* chars, int count) = 0;

    // The one path by which text reaches the sink, as a string or as
    // characters (a glyph's, without a string made for it).
    void Write(const CString& text);
    void Write(const char16_t* chars, int length);
    // printf-style into a string, then Write; callers pass literal markup
    // as the format, so a literal '%' must come through an argument.
    template <typename... Args>
    void WriteFormat(FormatString<std::type_identity_t<Args>...> format, const Args&... args)
    {
        CString text;
        text.Format(format, args...);
        Write(text);
    }
    // The owner's code item at that placement (when it has one) through
    // WriteCodeItem with no prefix.
    void WriteAnnotation(const HTMLAnnotationListOwner* owner, int placementId, CObject* context,
                         const CString& suffix);
    void WriteAnnotationWithPrefix(const CString& prefix, const HTMLAnnotationListOwner* owner, int placementId,
                                   CObject* context, const CString& suffix);

    int GetColumn() const { return m_nColumn; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int width) { m_nLineWidth = width; }
    bool IsNoWrap() const { return m_bNoWrap; }
    void SetNoWrap(bool noWrap) { m_bNoWrap = noWrap; }
    bool IsBreakPending() const { return m_bPendingBreak; }
    // A line break is written before the next text.
    void SetBreakPending() { m_bPendingBreak = true; }
    int GetIndent() const { return m_nIndent; }
    void SetIndent(int indent) { m_nIndent = indent < 0 ? 0 : indent; }
    void RaiseIndent() { ++m_nIndent; }
    void LowerIndent() { SetIndent(m_nIndent - 1); }

    // Inside a quoted attribute value of a tag: width breaks wait.
    bool IsInAttributeValue() const { return m_cQuote != 0; }

protected:
    // The item's text with prefix and suffix, as the base writes it.
    void WriteItemText(const CString& prefix, const CString& text, const CString& suffix);

private:
    // Follows tags and quoted attribute values through the written text.
    void TrackMarkup(const char16_t* chars, int count);

    int m_nColumn = 0;
    bool m_bInTag = false;
    char16_t m_cQuote = 0;
    int m_nLineWidth;
    bool m_bPendingBreak = false;
    bool m_bNoWrap;
    int m_nIndent = 0;
};
