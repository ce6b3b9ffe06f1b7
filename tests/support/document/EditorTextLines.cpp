/*
 * Turns composed text into a flat list of lines, each with its baseline in pixels and its first
 * and last visible characters. Both EditorLines overloads gather columns, from a frame or from
 * table cells, and pass them to AddEditorLines with the transform from column to document
 * coordinates. Text that has not been composed gives no lines, so composition has to come first.
 */
#include "support/document/EditorTextLines.h"

#include "model/Spread.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/table/CCell.h"

namespace {

// Document units per pixel at 96 dpi: 72000 / 96 = 750.
constexpr int kPx = 750;

// The transform takes the column's coordinates to the document's.
void AddEditorLines(Story::CColumn* column, const V2DLtGeneral& toDocument, const Spread& spread,
                    std::vector<BrowserTextLine>& lines)
{
    const CRect page = spread.GetPageRect(0);
    const auto composed = column ? column->GetComposed() : nullptr;
    if (!composed)
        return;
    for (const Story::CLinePart& line : composed->lines) {
        QString text;
        const Story::CParagraph& paragraph = *line.GetParagraph();
        // GetEnd is one past the line's last glyph. End of paragraph marks and white space are
        // left out, so front and back below are visible characters.
        for (int i = line.GetFirst(); i < line.GetEnd(); ++i)
            if (const Story::CGlyph* glyph = paragraph[i].GetGlyph(); !glyph->IsEop() && !glyph->IsWhiteSpace())
                text += glyph->GetText().ToQString();
        text = text.simplified();
        // A blank line gives no entry; front and back also need a text that is not empty.
        if (text.isEmpty())
            continue;
        POINT baseline{line.GetX(), line.GetBaseline()};
        toDocument.ApplyTo(baseline);
        // Converting to double before dividing keeps fractions of a pixel: a baseline 37125 units
        // below the page top gives 49.5.
        lines.push_back({double(baseline.y - page.top) / kPx, text.front(), text.back()});
    }
}

} // namespace

std::vector<BrowserTextLine> EditorLines(Frame& frame, const Spread& spread)
{
    std::vector<BrowserTextLine> lines;
    for (int index = 0; index < frame.GetColumnCount(); ++index)
        AddEditorLines(frame.GetColumn(index), frame.GetWorldTransform(), spread, lines);
    return lines;
}

std::vector<BrowserTextLine> EditorLines(TableObject& table, const Spread& spread)
{
    std::vector<BrowserTextLine> lines;
    CTableProxy& cells = *table.GetTable();
    for (int row = 0; row < cells.GetRowCount(); ++row)
        for (int column = 0; column < cells.GetColumnCount(); ++column) {
            const Table::CCell* cell = cells.GetCell(column, row);
            // Positions with no cell, or with one that is broken into, add nothing to the list.
            if (!cell || cell->IsBrokenInto())
                continue;
            // The cell's transform comes first and the table's world transform is composed onto
            // it, taking cell coordinates through the table's to the document's.
            V2DLtGeneral toDocument = cell->GetTransform();
            toDocument += table.GetWorldTransform();
            AddEditorLines(cell->GetColumn(), toDocument, spread, lines);
        }
    return lines;
}
