#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLayout.h"
#include "web/export/text/FieldTextExpansion.h"

class CObject;
class DrawObject;
class HTMLExport;
class HTMLExportTarget;
class Hyperlink;
namespace Story {
class CLayout;
class CParagraph;
class CStory;
} // namespace Story

// Writes a whole story as flowing HTML: a "p" or "h1" to "h6" element a
// paragraph, "ul" and "ol" lists of "li" items, spans of character styles
// holding the text links. The layout's line ends become spaces, so the
// browser wraps the text. Formatting goes to the page's CSS classes.
class HTMLExportSimpleTextVisitor : public Story::CVisitorLayout, public Story::CVisitorGlyph
{
public:
    enum Flags
    {
        ParagraphOpen = 0x01,
        SpanOpen = 0x02,
        LinkOpen = 0x04,
        LinkWithoutTag = 0x08,
        LastWasSpace = 0x10,
        BulletListOpen = 0x20,
        NumberListOpen = 0x40,
        ListItemOpen = 0x80
    };
    // Past this many characters the next space becomes a line end of the
    // source instead.
    static constexpr int kLineLength = 80;

    // The object whose text is written (a text frame, or the table of a
    // cell) and the context its code items and inline objects are written
    // with.
    HTMLExportSimpleTextVisitor(HTMLExport& exporter, DrawObject* object, CObject* context);

    // The HTML id of the form element the text labels; empty for none.
    void SetLabelTarget(const CString& id) { m_strLabelTarget = id; }
    // The hyperlink of the object or of its nearest parent with one.
    void SetObjectLink(const Hyperlink* link) { m_pObjectLink = link; }

    // Through the given layout, else the story's first one.
    void WriteStory(Story::CStory& story, Story::CLayout* layout = nullptr);

    // "h1" to "h6" for heading levels 1 to 6, else "p".
    static CString GetParagraphTag(const Story::CParaAtts& atts);

    // Characters written since the counter was last reset, by every simple
    // text writer of the thread (a page is written on one thread).
    static int& SimpleTextLineLength();

    using Story::CVisitorLayout::VisitColumn;
    using Story::CVisitorLayout::VisitLine;
    void VisitColumn(Story::CColumn& column, int from, int to) override;
    void VisitLine(const Story::CLinePart& line, int first, int end) override;

    void VisitEos(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitEop(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state) override;
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitTab(const Story::CGlyphTab& glyph, const Story::CLogGlyphState& state) override;
    void VisitPlaceHolder(Story::CGlyphPlaceHolder& glyph, const Story::CLogGlyphState& state) override;
    void VisitAnchor(Story::CGlyphAnchor& glyph, const Story::CLogGlyphState& state) override;
    // Writes what the field shows.
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;

private:
    void SetFlags(int flags) { m_nFlags = flags == 0 ? 0 : m_nFlags | flags; }
    void ClearFlags(int flags) { m_nFlags &= ~flags; }
    bool HasFlags(int flags) const { return (m_nFlags & flags) != 0; }

    HTMLExportTarget& Body() const;
    void Write(const CString& text) const;

    void OpenList(const Story::CParagraph& paragraph);
    void CloseLists();
    void OpenParagraph(const Story::CParagraph& paragraph, bool columnStart);
    void CloseParagraph();
    void SetGlyphState(const Story::CLogGlyphState& state);
    void OpenSpan(const Story::CGlyphAtts& atts);
    void CloseSpan();
    void OpenLink(const Story::CLogGlyphState& state);
    void CloseLink();
    // Counts the character and keeps runs of spaces visible.
    char32_t TakeChar(char32_t c);
    void WriteChar(char32_t c);

    HTMLExport& m_exporter;
    DrawObject* m_pObject;
    CObject* m_pContext;
    Kernel::CPtr<const Story::CGlyphAtts> m_pGlyphAtts;
    Kernel::CPtr<const Story::CParaAtts> m_pParaAtts;
    CString m_strLabelTarget;
    const Hyperlink* m_pObjectLink = nullptr;
    Story::CLayout* m_pLayout = nullptr;
    // The column being written, for what its fields show.
    Story::CColumn* m_pFieldColumn = nullptr;
    FieldTextExpansion m_fields;
    const Story::CLinePart* m_pLine = nullptr;
    const Story::CParagraph* m_pLastParagraph = nullptr;
    // The element the open paragraph was written as.
    CString m_strParagraphTag;
    bool m_bWritten = false;
    bool m_bColumnStart = false;
    int m_nFlags = 0;
};
