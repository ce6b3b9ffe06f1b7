#pragma once

#include <QString>

#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorGlyph.h"

namespace Story {

// One display line of a paragraph, at most so many characters long, for
// lists of text: characters as shown (a tab as U+00BB), breaks as their
// display character, fields as the text they show, cut at the maximum.
class CParagraphLineVisitor : public CVisitorGlyph
{
public:
    // Whether the paragraph gave any text.
    bool GetLine(CParagraph& paragraph, int maxLength);
    CString GetText() const { return CString(m_text); }

    void VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state) override;
    void VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state) override;
    void VisitTab(const CGlyphTab& glyph, const CLogGlyphState& state) override;
    void VisitField(CGlyphField& glyph, const CLogGlyphState& state) override;

private:
    void Append(const QString& text);

    QString m_text;
    int m_nMax = 0;
    CParagraph* m_pParagraph = nullptr;
    int m_nIndex = 0;
};

} // namespace Story
