/*
 * Grabs a small two-colour box as an image to check its pixels, and sends key presses to an
 * editable combo inside a shown dialog, counting its change signal while watching that the dialog
 * stays open.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/controls/ColourBox.h"
#include "ui/controls/ComboBoxWithReturn.h"

namespace {

TEST(ColourBox, TheBottomHalfTakesTheOddRow)
{
    ColourBox box;
    box.resize(10, 7);
    // The colour words hold red in the low byte: 0x0000FF is the red upper half, 0xFF0000 the blue
    // lower one.
    box.SetColours(0x0000FF, 0xFF0000);
    const QImage image = box.grab().toImage();
    // Rows 0-2 red (the top colour), rows 3-6 blue.
    EXPECT_EQ(image.pixelColor(5, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 3), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, 6), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(9, 0), QColor(Qt::red)) << "no border";
}

TEST(ComboBoxWithReturn, EnterIsASelectionChangeAndKeepsTheDialogOpen)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* combo = new ComboBoxWithReturn(&dialog);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("10"), QStringLiteral("12")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // A default button normally takes Return and would accept the dialog, so it is what makes the
    // visibility check below meaningful.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(combo);
    layout->addWidget(buttons);
    int changes = 0;
    QObject::connect(combo, &ComboBoxWithReturn::SelChange, [&] { ++changes; });
    dialog.show();
    combo->setFocus();

    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(changes, 1) << "the selection did not change, yet the owner hears of it";
    EXPECT_TRUE(dialog.isVisible()) << "the default button was not pressed";
    EXPECT_EQ(dialog.result(), 0);
    // Down moves from row 0, "10", to row 1, "12".
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(changes, 2) << "a real change";
    QTest::keyClick(combo, Qt::Key_A);
    EXPECT_EQ(changes, 2) << "other keys take the normal path";
}

} // namespace
