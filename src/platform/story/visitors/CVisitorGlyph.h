#pragma once

namespace Story {

class CGlyph;
class CGlyphAnchor;
class CGlyphBreak;
class CGlyphChar;
class CGlyphEop;
class CGlyphField;
class CGlyphIndex;
class CGlyphListNum;
class CGlyphMerge;
class CGlyphNote;
class CGlyphPlaceHolder;
class CGlyphTab;
class CLogGlyphState;
class CParagraph;

// A visit of single glyphs, each with its glyph state. CLogGlyphState::Accept
// calls the operation of the glyph's kind:
//   paragraph end VisitEop (the end of a story's last paragraph VisitEos,
//   where the caller says so), break VisitBreak, tab VisitTab, character
//   VisitChar (characters beyond the 16-bit range go through VisitWideChar,
//   which hands them on to VisitChar), field VisitField, index mark
//   VisitIndex, merge field VisitMerge, list number VisitSymbol, note
//   VisitNote, inline object VisitPlaceHolder, anchor VisitAnchor.
// Every operation not overridden ends in VisitGlyph, which does nothing.
// Glyphs that change in place are handed over changeable.
class CVisitorGlyph
{
public:
    CVisitorGlyph() = default;
    CVisitorGlyph(const CVisitorGlyph&) = default;
    CVisitorGlyph& operator=(const CVisitorGlyph&) = default;
    virtual ~CVisitorGlyph() = default;

    virtual void VisitGlyph(const CGlyph& glyph, const CLogGlyphState& state) {}
    virtual void VisitEos(const CGlyphEop& glyph, const CLogGlyphState& state);
    virtual void VisitEop(const CGlyphEop& glyph, const CLogGlyphState& state);
    virtual void VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state);
    virtual void VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state);
    virtual void VisitTab(const CGlyphTab& glyph, const CLogGlyphState& state);
    virtual void VisitField(CGlyphField& glyph, const CLogGlyphState& state);
    virtual void VisitIndex(CGlyphIndex& glyph, const CLogGlyphState& state);
    virtual void VisitMerge(CGlyphMerge& glyph, const CLogGlyphState& state);
    virtual void VisitSymbol(CGlyphListNum& glyph, const CLogGlyphState& state);
    virtual void VisitNote(CGlyphNote& glyph, const CLogGlyphState& state);
    virtual void VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState& state);
    virtual void VisitAnchor(CGlyphAnchor& glyph, const CLogGlyphState& state);

    // Accepts glyph states [first, last) of the paragraph in order, clipped
    // to it; the end of the story's last paragraph reaches VisitEos.
    void AcceptStates(const CParagraph& paragraph, int first, int last);

private:
    friend class CLogGlyphState;
    virtual void VisitWideChar(const CGlyphChar& glyph, const CLogGlyphState& state);
};

} // namespace Story
