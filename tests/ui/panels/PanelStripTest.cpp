/*
 * Reads each strip's table from the resources and holds the painted strip against it, cell by
 * cell. A cell with a row must show enough pixels to be an icon, and a cell without one must show
 * none.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "platform/ui/commandbars/CommandIcons.h"
#include "ui/panels/DNDockDialogBase.h"

namespace {

std::map<UINT, QString> Table(UINT strip)
{
    QFile file(QStringLiteral(":/panels/%1.tsv").arg(strip));
    std::map<UINT, QString> table;
    QString error;
    // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that returns a
    // value. A failure therefore still returns a table, possibly empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << strip;
    EXPECT_TRUE(CommandIcons::Parse(QString::fromUtf8(file.readAll()), table, error, 0)) << error.toStdString();
    return table;
}

} // namespace

// The panels' button pictures are drawn from their tables: every listed cell
// shows its icon, in its own place, and a cell without a row stays empty.
TEST(PanelStripTest, ListedCellsPaintAndOthersStayEmpty)
{
    struct Strip
    {
        UINT id;
        int count;
    };
    for (const Strip strip : {Strip{15226, 65}, Strip{15038, 8}, Strip{20005, 8}}) {
        const std::map<UINT, QString> table = Table(strip.id);
        // With an empty table the loop would only ask for blank cells, and a blank strip would
        // pass.
        ASSERT_FALSE(table.empty()) << strip.id;
        const QImage picture = DNDockDialogBase::LoadStrip(strip.id, 16, strip.count).toImage();
        ASSERT_EQ(picture.size(), QSize(16 * strip.count, 16)) << strip.id;
        for (int cell = 0; cell < strip.count; ++cell) {
            // The cell is redrawn as black on white from its alpha alone, so the count does not
            // depend on the icon's colours. Cell 3, for instance, is taken from columns 48 to 63.
            QImage shown(16, 16, QImage::Format_ARGB32);
            shown.fill(Qt::white);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (qAlpha(picture.pixel(cell * 16 + x, y)) > 128)
                        shown.setPixel(x, y, qRgb(0, 0, 0));
            const int painted = CommandIcons::PaintedPixels(shown);
            if (table.count(UINT(cell)))
                EXPECT_GE(painted, 8) << strip.id << " cell " << cell << " " << table.at(cell).toStdString();
            else
                EXPECT_EQ(painted, 0) << strip.id << " cell " << cell;
        }
    }
}
