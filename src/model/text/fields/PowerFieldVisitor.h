#pragma once

#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

// Counts the field glyphs of the stories it visits that IsWantedField
// accepts; every field unless a kind narrows it.
class PowerFieldVisitor : public Story::CVisitorLogical, public Story::CVisitorGlyph
{
public:
    // The first page whose fields are wanted; negative wants every field.
    explicit PowerFieldVisitor(int firstPage = -1) : m_nFirstPage(firstPage) {}

    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    using Story::CVisitorLogical::VisitParagraph;
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;

    int GetFieldCount() const { return m_nCount; }
    void Reset() { m_nCount = 0; }

protected:
    virtual bool IsWantedField(const Story::CGlyphField& glyph, const Story::CLogGlyphState& state) const;
    int GetFirstPage() const { return m_nFirstPage; }

private:
    int m_nFirstPage;
    int m_nCount = 0;
};

// The fields whose text depends on the page they are shown on: page
// numbers and web page information.
class PageNumberVisitor : public PowerFieldVisitor
{
public:
    PageNumberVisitor() : PowerFieldVisitor(-1) {}

protected:
    bool IsWantedField(const Story::CGlyphField& glyph, const Story::CLogGlyphState& state) const override;
};
