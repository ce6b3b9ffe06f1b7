#pragma once

#include <QString>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

namespace Story {

class CFieldExpander;

// The plain text of the glyphs a walk visits (VisitRange, VisitStory, ...),
// appended to the visitor's string:
//   characters as they are; paragraph ends, line, column, page and frame
//   breaks as new lines ("\n"), but nothing for the end of a story; tabs as
//   tabs; fields and merge fields as the text they expand to (a line break
//   a field hides is left out); list numbers as their marker; notes as
//   their custom mark, else their number among the notes of their kind in
//   the story; inline objects as U+FFFC; anchors and index marks as
//   nothing.
// A maximum length, when given, cuts the text there.
class CVGlyphToCString : public CVisitorLogical, public CVisitorGlyph
{
public:
    // A negative maximum means no limit.
    explicit CVGlyphToCString(int maxLength = -1);
    ~CVGlyphToCString() override;

    CString GetString() const { return CString(m_text); }
    void SetEmpty()
    {
        m_text.clear();
        m_bCut = false;
    }
    bool IsFull() const { return m_bCut || (m_nMax >= 0 && m_text.size() >= m_nMax); }
    // Fields are expanded with this expander; without one, with a new one
    // from the glyph factory.
    void SetFieldExpander(const Kernel::CPtr<CFieldExpander>& expander);

    // The text between two positions.
    static CString GetText(const CLogPos& from, const CLogPos& to, int maxLength = -1);

    using CVisitorLogical::VisitParagraph;
    void VisitParagraph(CParagraph& paragraph, int first, int last) override;
    void VisitRun(CParagraph& paragraph, int first, int last) override;

    void VisitEos(const CGlyphEop& glyph, const CLogGlyphState& state) override {}
    void VisitEop(const CGlyphEop& glyph, const CLogGlyphState& state) override;
    void VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state) override;
    void VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state) override;
    void VisitTab(const CGlyphTab& glyph, const CLogGlyphState& state) override;
    void VisitField(CGlyphField& glyph, const CLogGlyphState& state) override;
    void VisitMerge(CGlyphMerge& glyph, const CLogGlyphState& state) override;
    void VisitSymbol(CGlyphListNum& glyph, const CLogGlyphState& state) override;
    void VisitNote(CGlyphNote& glyph, const CLogGlyphState& state) override;
    void VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState& state) override;

private:
    void Append(const QString& text);
    void AppendExpansion(const CLogGlyphState& state);

    QString m_text;
    qsizetype m_nMax;
    Kernel::CPtr<CFieldExpander> m_expander;
    CParagraph* m_pParagraph = nullptr;
    int m_nIndex = 0;
    // Set after a field that hides the line break right after it.
    bool m_bSkipLineBreak = false;
    // Set once text was cut at the maximum: nothing after it may follow.
    bool m_bCut = false;
};

} // namespace Story
