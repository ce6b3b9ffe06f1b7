#pragma once

#include <memory>
#include <vector>

class DrawObject;

namespace Story {
class CParagraph;
} // namespace Story

namespace Table {
class CCell;
} // namespace Table

// What a colour replacement changed, kept so that it can be put back
// exactly: replacing back by the reversed pairs would also recolour what had
// the replacement colour before.
class ColourReplaceRecord
{
public:
    ColourReplaceRecord();
    ColourReplaceRecord(const ColourReplaceRecord&) = delete;
    ColourReplaceRecord& operator=(const ColourReplaceRecord&) = delete;
    ~ColourReplaceRecord();

    // The brush fill, the pen and line state, or both, as they are now.
    void RecordObject(DrawObject& object, bool brush, bool line);
    void RecordCell(Table::CCell& cell);
    void RecordParagraph(Story::CParagraph& paragraph);
    // Gives everything recorded its state back, last change first, and
    // forgets it.
    void Restore();
    bool IsEmpty() const { return m_Objects.empty() && m_Cells.empty() && m_Paragraphs.empty(); }

private:
    struct ObjectState;
    struct CellState;
    struct ParagraphState;
    std::vector<ObjectState> m_Objects;
    std::vector<CellState> m_Cells;
    std::vector<ParagraphState> m_Paragraphs;
};
