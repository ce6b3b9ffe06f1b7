#pragma once

// A table as text a test can compare: lines, then every place with its
// text, merges, fill and the borders it owns.

#include <QString>
#include <QStringList>

#include <string>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"

namespace TableTest {

inline QString FillText(const VorelGDI::CFill* fill)
{
    if (!fill)
        return QStringLiteral("-");
    if (fill->GetKind() == VorelGDI::CFill::Kind::Solid)
        return QString::number(static_cast<const VorelGDI::CFillSolid*>(fill)->GetColour().GetRGB(), 16);
    return QStringLiteral("?");
}

inline QString BorderText(const Table::CCellBorder& border)
{
    if (!border.GetLineStyle() && !border.GetPenFill())
        return QStringLiteral("_");
    return QString::number(border.GetWidth()) + u'/' + FillText(border.GetPenFill());
}

inline std::string Dump(const Table::CTable& table)
{
    QStringList out;
    QStringList xs, ys;
    for (int v : table.GetColPosX().GetLines())
        xs << QString::number(v);
    for (int v : table.GetColPosY().GetLines())
        ys << QString::number(v);
    out << QStringLiteral("x ") + xs.join(u',') << QStringLiteral("y ") + ys.join(u',');
    for (int y = 0; y <= table.GetRowCount(); ++y)
        for (int x = 0; x <= table.GetColumnCount(); ++x) {
            const Table::CCell* cell = table.GetCell(x, y);
            QString breaks;
            for (int side = 0; side < 4; ++side)
                breaks += cell->GetBreak(side) ? QStringLiteral("LTBR").at(side) : QChar(u'.');
            const QString text = cell->ContainsExpression() ? cell->GetFormula().ToQString() : cell->GetText().ToQString();
            out << QStringLiteral("%1,%2 '%3' %4 fill %5 left %6 top %7")
                       .arg(x)
                       .arg(y)
                       .arg(text, breaks, FillText(cell->GetBrushFill()), BorderText(cell->GetBorder(0)),
                            BorderText(cell->GetBorder(1)));
        }
    return out.join(u'\n').toStdString();
}

// A table whose cells compose with the fixed-metrics fonts: a glyph of the
// default 12 points is 7,200 units wide, a line 12,000 high.
struct Fixture
{
    Fixture(int columns, int rows, int width = 72000, int height = 20000)
    {
        factory.SetFontProvider(&fonts);
        table.SetFactory(&factory);
        table.Create(columns, rows, width, height);
    }
    // Texts row by row; "" leaves a cell empty.
    void SetTexts(const std::vector<std::vector<const char16_t*>>& rows)
    {
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                table.GetCell(int(x), int(y))->SetText(CString(rows[y][x]));
    }

    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory;
    Table::CTable table;
};

} // namespace TableTest
