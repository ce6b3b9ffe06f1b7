#pragma once

#include <memory>
#include <vector>

#include "platform/story/text/CLogPos.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

class IDornelDoc;

namespace Story {
class CGlyph;
} // namespace Story

// Lists the field glyphs of the stories it visits, story by story with
// their paragraphs and positions, and all of them in one list: every field
// unless a kind narrows the choice, or from a first page on.
class PowerFieldVisitor : public Story::CVisitorLogical, public Story::CVisitorGlyph
{
public:
    struct FieldPosition
    {
        const Story::CGlyph* Glyph = nullptr;
        Story::CLogPos Position;
    };
    struct FieldEntry
    {
        Story::CStory* Story = nullptr;
        FieldPosition Field;
        Story::CParagraph* Paragraph = nullptr;
    };

    // The zero-based first page whose fields are wanted; negative wants
    // every field.
    explicit PowerFieldVisitor(int firstPage = -1) : m_nFirstPage(firstPage) {}
    ~PowerFieldVisitor() override = default;

    // Empties both lists, then visits the document's distinct stories in
    // the order they are found.
    virtual void VisitDocument(IDornelDoc* document);

    using Story::CVisitorLogical::VisitParagraph;
    void VisitStory(Story::CStory& story) override;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;
    // Index marks are fields too, though the engine hands them on apart.
    void VisitIndex(Story::CGlyphIndex& glyph, const Story::CLogGlyphState& state) override;

    int GetStoryCount() const { return int(m_storyFields.size()); }
    // 0 for a list that is not there.
    int GetFieldCount(int story) const;
    // Null when either index is out of range.
    const FieldEntry* GetField(int story, int entry) const;
    const std::vector<FieldPosition>& GetAllFields() const { return m_allFields; }
    void Clear();

protected:
    virtual bool IsWantedField(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) const;
    int GetFirstPage() const { return m_nFirstPage; }
    Story::CStory* GetCurrentStory() const { return m_pCurrentStory; }
    const Story::CLogPos& GetCurrentPos() const { return m_currentPos; }

private:
    void Consider(const Story::CGlyph& glyph, const Story::CLogGlyphState& state);

    int m_nFirstPage;
    Story::CParagraph* m_pCurrentParagraph = nullptr;
    Story::CStory* m_pCurrentStory = nullptr;
    Story::CLogPos m_currentPos;
    std::vector<std::vector<FieldEntry>> m_storyFields;
    std::vector<FieldPosition> m_allFields;
};
