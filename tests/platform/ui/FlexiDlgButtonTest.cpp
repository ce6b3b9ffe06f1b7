#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/FlexiDlgButton.h"

using VorelUiGdi::FlexiDlgButton;

namespace {

// A strip of three 16-pixel cells, red, green and blue, the top row of
// each cell white so that a flip shows.
QPixmap MakeStrip()
{
    QImage strip(48, 16, QImage::Format_ARGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int cell = 0; cell < 3; ++cell)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                strip.setPixelColor(cell * 16 + x, y, y == 0 ? QColor(Qt::white) : colours[cell]);
    return QPixmap::fromImage(strip);
}

struct StripCase
{
    int index;
    int cellWidth;
    bool flip;
    bool hasPicture;
    QRgb topLeft;
    QRgb bottomLeft;
};

// A cell is cut at its index; past the strip's end nothing is shown, and a
// flipped picture has its first row at the bottom.
TEST(FlexiDlgButton, CutsItsPictureFromAStrip)
{
    const StripCase cases[] = {
        {0, -1, false, true, qRgb(255, 255, 255), qRgb(255, 0, 0)},
        {2, -1, false, true, qRgb(255, 255, 255), qRgb(0, 0, 255)},
        {1, 16, true, true, qRgb(0, 255, 0), qRgb(255, 255, 255)},
        {3, -1, false, false, 0, 0},
        {-1, -1, false, false, 0, 0},
        {1, 24, false, true, qRgb(255, 255, 255), qRgb(0, 255, 0)},
        {2, 24, false, false, 0, 0},
    };
    for (const StripCase& c : cases) {
        FlexiDlgButton button;
        button.SetVCImage(MakeStrip(), c.index, c.cellWidth, c.flip);
        ASSERT_EQ(!button.GetImage().isNull(), c.hasPicture) << c.index << " " << c.cellWidth;
        if (!c.hasPicture)
            continue;
        const QImage picture = button.GetImage().toImage();
        EXPECT_EQ(picture.width(), c.cellWidth > 0 ? c.cellWidth : 16);
        EXPECT_EQ(picture.pixel(0, 0) | 0xff000000, c.topLeft) << c.index;
        EXPECT_EQ(picture.pixel(0, 15) | 0xff000000, c.bottomLeft) << c.index;
    }
}

// The button takes the placeholder's place, id and visibility; a missing
// placeholder creates nothing.
TEST(FlexiDlgButton, ReplacesItsPlaceholder)
{
    QWidget parent;
    auto* placeholder = new QLabel(&parent);
    placeholder->setObjectName(QStringLiteral("31333"));
    placeholder->setGeometry(4, 5, 25, 28);

    auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain);
    ASSERT_TRUE(button->CreateFromStatic(31333, &parent));
    EXPECT_EQ(button->parentWidget(), &parent);
    EXPECT_EQ(button->geometry(), QRect(4, 5, 25, 28));
    EXPECT_EQ(button->GetControlId(), 31333u);
    EXPECT_EQ(parent.findChildren<QLabel*>().size(), 0);
    EXPECT_EQ(parent.findChild<QWidget*>(QStringLiteral("31333")), button);

    FlexiDlgButton orphan;
    EXPECT_FALSE(orphan.CreateFromStatic(31334, &parent));
    EXPECT_EQ(orphan.parentWidget(), nullptr);
}

struct ClickCase
{
    int style;
    int x;
    bool clicked;
    bool menuPart;
};

// A click on the drop-down part is told apart from one on the picture; a
// separator takes no clicks at all.
TEST(FlexiDlgButton, TellsWhichPartWasClicked)
{
    const ClickCase cases[] = {
        {FlexiDlgButton::StyleMenuPart, 30, true, true},
        {FlexiDlgButton::StyleMenuPart, 10, true, false},
        {FlexiDlgButton::StylePlain, 30, true, false},
        {FlexiDlgButton::StyleSeparator, 2, false, false},
    };
    for (const ClickCase& c : cases) {
        QWidget parent;
        auto* button = new FlexiDlgButton(c.style, &parent);
        button->setGeometry(0, 0, 34, 28);
        parent.show();
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        // A first click on the other part must not leave its mark behind.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(c.menuPart ? 5 : 30, 14));
        clicks.clear();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(c.x, 14));
        EXPECT_EQ(!clicks.isEmpty(), c.clicked) << c.style << " at " << c.x;
        EXPECT_EQ(button->WasMenuPressed(), c.menuPart) << c.style << " at " << c.x;
    }
}

QImage Render(FlexiDlgButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image);
    return image;
}

// The bar keeps its own copy of the fill and is drawn in its colour; the
// pressed state changes the face without any click.
TEST(FlexiDlgButton, ShowsItsColourBarAndPressedState)
{
    QWidget parent;
    auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain, &parent);
    button->setGeometry(0, 0, 25, 28);
    button->SetVCImage(MakeStrip(), 0);
    {
        VorelGDI::CFillSolid blue(VorelGDI::MakeColourWord(0, 0, 255));
        button->SetColourBar(&blue, CRect(0, 0, 1000, 1000));
    }
    ASSERT_TRUE(button->HasColourBar());
    EXPECT_TRUE(button->GetColourBarBounds() == CRect(0, 0, 1000, 1000));
    const QImage withBar = Render(*button);
    // The bar sits under the picture, at the bottom inset.
    const int barY = 28 - 3 - FlexiDlgButton::kColourBarHeight + 1;
    EXPECT_EQ(withBar.pixelColor(12, barY + 1), QColor(0, 0, 255));

    const QImage released = Render(*button);
    button->SetPressed(true);
    EXPECT_TRUE(button->GetPressed());
    EXPECT_NE(Render(*button), released);
    button->SetPressed(false);
    EXPECT_EQ(Render(*button), released);

    button->ClearColourBar();
    EXPECT_FALSE(button->HasColourBar());
    EXPECT_EQ(button->GetColourBarFill(), nullptr);
    EXPECT_NE(Render(*button).pixelColor(12, barY + 1), QColor(0, 0, 255));
}

} // namespace

namespace {

// A strip without pictures (all clear) leaves the button its text.
TEST(FlexiDlgButton, ShowsItsTextWithoutAPicture)
{
    QWidget parent;
    auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain, &parent);
    button->setGeometry(0, 0, 25, 28);
    QPixmap blank(48, 16);
    blank.fill(Qt::transparent);
    button->SetVCImage(blank, 1);
    const QImage empty = Render(*button);
    button->setText(QStringLiteral("F"));
    EXPECT_NE(Render(*button), empty);
    button->SetVCImage(MakeStrip(), 1);
    const QImage picture = Render(*button);
    button->setText(QString());
    EXPECT_EQ(Render(*button), picture) << "a picture hides the text";
}

} // namespace
