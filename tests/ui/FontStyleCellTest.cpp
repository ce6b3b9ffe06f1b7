/*
 * Checks the rows of the font style box at three levels: what a single cell works out from a
 * style, which cells the box builds from a style sheet, and which pixels a cell paints. The styles
 * are made in memory by one helper and looked up in the sheet by name, so a cell gets both the
 * sheet and the style found there, or null where a row has no style.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <string>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "ui/DNFontStyleCell.h"
#include "ui/DNFontStyleToolbarCombo.h"

namespace {

// Builds a style with just a size, a font and a colour. Sizes are stored in thousandths of a
// point, so 14 points become 14000. The colour has red in its lowest byte: the default 0x000080 is
// the dark red that the tests expect as QColor(0x80, 0, 0).
Story::CStyle StyleOf(const char16_t* name, bool paragraph, int points, DWORD rgb = 0x000080)
{
    Story::CStyle style{CString(name), paragraph};
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphInt::Size, points * 1000);
    glyphs.Add(Story::GlyphString::FontName, CString(u"Serif"));
    glyphs.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new Story::CColorRGBAtt(rgb)));
    style.SetGlyphAttsDelta(&glyphs);
    return style;
}

// Lists the row texts from top to bottom, so that one comparison covers their number, wording and
// order.
QStringList Rows(const DNFontStyleToolbarCombo& box)
{
    QStringList rows;
    for (int i = 0; i < box.GetCount(); ++i)
        rows << box.GetLBText(i);
    return rows;
}

} // namespace

// How each row previews its style: size kept within 12 to 16 points while the
// label says the real size, pale text shown black, the base character style
// without a size label, fixed rows in the bold interface face.
TEST(FontStyleCellTest, RowsPreviewTheirStyleWithinTheRow)
{
    Story::CStyleSheet sheet;
    sheet.Add(StyleOf(u"Huge", true, 72));
    sheet.Add(StyleOf(u"Tiny", true, 6));
    // This and the next style lie on either side of the limit for pale text: 0xF0F0FF is red 255,
    // green 240, blue 240 and turns black, while 0xE0E0FF, with 224 for green and blue, keeps its
    // colour.
    sheet.Add(StyleOf(u"Pale", true, 14, 0xF0F0FF));
    sheet.Add(StyleOf(u"Light red", true, 14, 0xE0E0FF));
    sheet.Add(StyleOf(u"Stress", false, 20));
    sheet.Add(StyleOf(u"Base chars", false, 10));
    sheet.SetDefaultCharStyleName(CString(u"Base chars"));

    // The expected look of a row. Its points are those of the preview font, so they differ from
    // the label when the size is limited: 72 gives 16, and 6 gives 12.
    struct Row
    {
        const char16_t* name;
        int points;
        QString label;
        QColor colour;
        int icon;
    };
    const Row rows[] = {
        {u"Huge", 16, QStringLiteral("72 pt"), QColor(0x80, 0, 0), DNFontStyleCell::ParagraphIcon},
        {u"Tiny", 12, QStringLiteral("6 pt"), QColor(0x80, 0, 0), DNFontStyleCell::ParagraphIcon},
        {u"Pale", 14, QStringLiteral("14 pt"), QColor(Qt::black), DNFontStyleCell::ParagraphIcon},
        {u"Light red", 14, QStringLiteral("14 pt"), QColor(0xFF, 0xE0, 0xE0), DNFontStyleCell::ParagraphIcon},
        {u"Stress", 16, QStringLiteral("20 pt"), QColor(0x80, 0, 0), DNFontStyleCell::CharacterIcon},
        {u"Base chars", 12, QString(), QColor(0x80, 0, 0), DNFontStyleCell::CharacterIcon},
    };
    for (const Row& row : rows) {
        const QString name = QString::fromStdU16String(row.name);
        const DNFontStyleCell cell(&sheet, sheet.Get(CString(row.name)), name);
        EXPECT_TRUE(cell.HasLook()) << name.toStdString();
        EXPECT_FALSE(cell.IsFixed()) << name.toStdString();
        EXPECT_EQ(cell.GetFont().pointSize(), row.points) << name.toStdString();
        EXPECT_EQ(cell.GetFont().family(), QStringLiteral("Serif")) << name.toStdString();
        EXPECT_EQ(cell.GetSizeLabel(), row.label) << name.toStdString();
        EXPECT_EQ(cell.GetColour(), row.colour) << name.toStdString();
        EXPECT_EQ(cell.GetIcon(), row.icon) << name.toStdString();
        EXPECT_EQ(cell.GetHeight(), 30);
    }

    // A null style together with a sheet makes a fixed row.
    const DNFontStyleCell fixed(&sheet, nullptr, QStringLiteral("More..."));
    EXPECT_TRUE(fixed.IsFixed());
    EXPECT_TRUE(fixed.GetFont().bold());
    EXPECT_EQ(fixed.GetFont().pointSize(), 8);
    EXPECT_EQ(fixed.GetIcon(), DNFontStyleCell::NoIcon);
    EXPECT_TRUE(fixed.GetSizeLabel().isEmpty());

    const DNFontStyleCell bare(nullptr, nullptr, QStringLiteral("Body"));
    EXPECT_FALSE(bare.HasLook());
}

// The box between its fixed rows, each row with its cell; an empty sheet
// without recommended styles gives the three fixed rows only.
TEST(FontStyleCellTest, TheBoxKeepsACellForEveryRow)
{
    DNFontStyleToolbarCombo box(35112);
    Story::CStyleSheet empty;
    box.FillStyles(&empty, nullptr);
    EXPECT_EQ(Rows(box), (QStringList{QStringLiteral("Clear Formatting"), QStringLiteral("Reapply Styles"),
                                      QStringLiteral("More...")}));

    Story::CStyleSheet sheet;
    sheet.Add(StyleOf(u"Body", true, 10));
    sheet.Add(StyleOf(u"Stress", false, 20));
    // Filling again replaces the rows of the first call, so the fixed ones appear just once in the
    // list below.
    box.FillStyles(&sheet, nullptr);
    box.AddStyle(QStringLiteral("Unknown"), true, &sheet);
    // Stress comes before Body although it was added to the sheet second, and the added name goes
    // in above the last fixed row. The cell indices 2, 3 and 4 used below depend on this order.
    ASSERT_EQ(Rows(box), (QStringList{QStringLiteral("Clear Formatting"), QStringLiteral("Reapply Styles"),
                                      QStringLiteral("Stress"), QStringLiteral("Body"), QStringLiteral("Unknown"),
                                      QStringLiteral("More...")}));
    for (int i = 0; i < box.GetCount(); ++i) {
        ASSERT_NE(box.GetCell(i), nullptr);
        EXPECT_EQ(box.GetCell(i)->GetText(), box.GetLBText(i));
    }
    EXPECT_EQ(box.GetCell(2)->GetIcon(), DNFontStyleCell::CharacterIcon);
    EXPECT_EQ(box.GetCell(3)->GetSizeLabel(), QStringLiteral("10 pt"));
    EXPECT_EQ(box.GetCell(4)->GetIcon(), DNFontStyleCell::NoIcon) << "a name the sheet lacks";
    // An index one past the last row gives null.
    EXPECT_EQ(box.GetCell(box.GetCount()), nullptr);

    QString text;
    // Both the selection and the edit text are cleared, so that the text found later can only come
    // from SelectStyleName.
    box.SetCurSel(-1);
    box.SetEditText(QString());
    EXPECT_FALSE(box.HasText(text));
    EXPECT_TRUE(box.SelectStyleName(QStringLiteral("Body")));
    EXPECT_TRUE(box.HasText(text));
    EXPECT_EQ(text, QStringLiteral("Body"));
}

// A selected row has its frame in the highlight colour and the strip at the
// right in the button face; the style's text is drawn in its colour.
TEST(FontStyleCellTest, DrawingFramesTheRowAndWritesInTheStylesColour)
{
    Story::CStyleSheet sheet;
    sheet.Add(StyleOf(u"Red", true, 14, 0x0000FF));
    const DNFontStyleCell cell(&sheet, sheet.Get(CString(u"Red")), QStringLiteral("Red"));
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    QImage image(222, 30, QImage::Format_RGB32);
    // Green is none of the colours expected below, so a pixel that Draw left out would show up as
    // a failure.
    image.fill(Qt::green);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        cell.Draw(painter, image.rect(), true, palette);
    }
    // The frame is two pixels wide: columns 0 and 1 have the highlight colour, and column 2 is
    // already the button face.
    EXPECT_EQ(image.pixelColor(0, 15), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(2, 15), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(200, 2), QColor(200, 200, 200)) << "the strip at the right";
    // Looks for one strongly red pixel inside the frame. The limits allow for smoothed letter
    // edges, yet rule out the other colours: white and the button face have too much green, and
    // the highlight has no red.
    bool red = false;
    for (int x = 7; x < 150 && !red; ++x)
        for (int y = 4; y < 26 && !red; ++y)
            red = image.pixelColor(x, y).red() > 150 && image.pixelColor(x, y).green() < 100;
    EXPECT_TRUE(red) << "the name is written in the style's red";
}
