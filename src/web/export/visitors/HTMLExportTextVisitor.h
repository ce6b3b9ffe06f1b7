#pragma once

#include <memory>

#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLayout.h"
#include "web/export/text/FieldTextExpansion.h"
#include "web/export/text/TextRunHelpers.h"

class CObject;
class HTMLExport;
class HTMLExportTarget;
class Hyperlink;
class TextObject;

namespace Story {
struct CComposedColumn;
}

// Writes one laid-out text column as HTML inside the div the object writer
// opened for it: paragraph divs, character spans, text links, anchors, a
// <br> wherever the layout ends a line inside a paragraph, list paragraphs
// as two-cell tables and paragraph rules as bordered divs, so the page
// breaks its lines where the design does. Formatting becomes the page's
// CSS classes.
class HTMLExportTextVisitor : public Story::CVisitorLayout, public Story::CVisitorGlyph
{
public:
    // Low byte of the state flags: one state value.
    enum State
    {
        StateColumnStart = 1,
        StateParagraphOpen = 2,
        StateTextWritten = 4,
        StateGroupClosed = 8
    };
    // Higher bits.
    enum Flags
    {
        SpanOpen = 0x100,
        LinkOpen = 0x200,
        LinkWithoutTag = 0x400,
        LastWasSpace = 0x800,
        ListTableOpen = 0x1000,
        TableCellOpen = 0x2000,
        RuleDivOpen = 0x4000,
        // The label around the text is open (it holds spans, never divs).
        LabelOpen = 0x8000,
        // The line just written ended in a line-break glyph and its <br>.
        LineBroken = 0x10000
    };

    HTMLExportTextVisitor(HTMLExport& exporter, TextObject* object, CObject* context,
                          const V2DLtScale& scale);
    ~HTMLExportTextVisitor() override;
    HTMLExportTextVisitor(const HTMLExportTextVisitor&) = delete;
    HTMLExportTextVisitor& operator=(const HTMLExportTextVisitor&) = delete;

    // The HTML id of the form control the text labels; empty for none.
    void SetLabelTarget(const CString& id) { m_strLabelTarget = id; }
    // The link of text that has none of its own (the object's or its
    // nearest ancestor's); null for none.
    void SetObjectLink(const Hyperlink* link) { m_pObjectLink = link; }

    // The whole column, in a wrapper div when asked (the text columns of a
    // table written as a picture).
    void WriteColumn(Story::CColumn& column, int widthPixels, bool frame, bool wrapper);

    // ---- the layout side
    void VisitColumn(Story::CColumn& column, int from, int to) override;
    void VisitLine(const Story::CLinePart& line, int first, int end) override;
    virtual void BeginParagraph(const Story::CParaAtts& atts);
    virtual void EndParagraph();

    // ---- the glyph side
    void VisitEos(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitEop(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state) override;
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitTab(const Story::CGlyphTab& glyph, const Story::CLogGlyphState& state) override;
    void VisitPlaceHolder(Story::CGlyphPlaceHolder& glyph, const Story::CLogGlyphState& state) override;
    void VisitAnchor(Story::CGlyphAnchor& glyph, const Story::CLogGlyphState& state) override;
    // Writes what the field shows.
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;
    // The note's reference mark as the layout shows it; the note's own text
    // comes with the note lines of the column.
    void VisitNote(Story::CGlyphNote& glyph, const Story::CLogGlyphState& state) override;

    int GetFlags() const { return m_nFlags; }

    // For a column whose lines are spread over its height, the room the
    // spreading puts between two lines; 0 for any other column.
    static int GetSpreadLineGap(const Story::CColumn& column, const Story::CComposedColumn& composed);
    // The id of a frame's column of the zero-based index: "<frame id>_C<nn>",
    // counted from 1; empty for a frame without an id.
    static CString MakeColumnId(const CString& frameId, int index);

private:
    // A value under 256 replaces the state value, a larger one is added.
    void SetFlag(int flag);
    void ClearFlag(int flag) { m_nFlags &= ~flag; }
    bool HasFlag(int flag) const { return flag < 256 ? (m_nFlags & 0xFF) == flag : (m_nFlags & flag) != 0; }
    int GetState() const { return m_nFlags & 0xFF; }

    HTMLExportTarget& Body() const;
    Kernel::CPtr<const Story::CParaAtts> AdjustParaAtts(const Story::CLinePart& line) const;
    void CloseParagraph();
    void OpenWrapperDiv();
    void CloseWrapperDiv();
    void OpenListTable();
    void CloseListTable();
    int WriteListMarker(const Story::CLinePart& line);
    void OpenCell(int widthPixels);
    void CloseCell();
    void WriteBorderDiv(const Story::CLinePart& line);
    void CloseRuleDiv();
    void OpenLabel();
    void CloseLabel();
    void AcceptLineGlyphs(const Story::CLinePart& line, int first, int end, bool markers);
    void SetGlyphState(const Story::CLogGlyphState& state);
    // IsSameCharStyle for the glyph's attributes against the last ones, in
    // the current paragraph and scale.
    bool IsSameCharStyleAsBefore(const Story::CGlyphAtts& atts, const Story::CGlyphAtts& previous,
                                 const Story::CParaAtts& para);
    void OpenSpan(const Story::CGlyphAtts& atts);
    void CloseSpan();
    void UpdateLink(const Story::CGlyphAtts& atts, const Story::CGlyphAtts* previous, bool closingOnly,
                    const Story::CLogGlyphState& state);
    void CloseLink();
    char32_t TakeSpace(char32_t c);
    void PadJustifiedLine(const Story::CLinePart& line);
    bool EndsColumn() const;
    CString GetTitleAttribute() const;
    const Story::CGlyphAtts& FirstGlyphAtts(const Story::CLinePart& line) const;

    HTMLExport& m_exporter;
    TextObject* m_pObject;
    CObject* m_pContext;
    V2DLtScale m_scale;
    CString m_strLabelTarget;
    const Hyperlink* m_pObjectLink = nullptr;
    int m_nColumnWidth = 0;
    int m_nFlags = 0;
    const Story::CLinePart* m_pLine = nullptr;
    Kernel::CPtr<const Story::CGlyphAtts> m_pGlyphAtts;
    Kernel::CPtr<const Story::CParaAtts> m_pParaAtts;
    // The last question IsSameCharStyleAsBefore answered, with its answer.
    struct
    {
        Kernel::CPtr<const Story::CGlyphAtts> atts;
        Kernel::CPtr<const Story::CGlyphAtts> previous;
        Kernel::CPtr<const Story::CParaAtts> para;
        bool same = false;
    } m_sameStyle;
    // The last attribute set UpdateLink met and its run's link.
    struct
    {
        Kernel::CPtr<const Story::CGlyphAtts> atts;
        const Story::CAtt* link = nullptr;
    } m_linkOf;
    // The last attribute set VisitChar met: whether the export leaves its
    // characters out, and how it shows them.
    struct
    {
        Kernel::CPtr<const Story::CGlyphAtts> atts;
        bool hidden = false;
        ShownCharacters shown;
    } m_charsOf;
    // The column being written, its composition and the line's index.
    Story::CColumn* m_pColumn = nullptr;
    FieldTextExpansion m_fields;
    std::shared_ptr<const Story::CComposedColumn> m_pComposed;
    int m_nLine = -1;
    bool m_bWrapper = false;
};
