#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/ui/swatches/CTintComboCtrl.h"

namespace {

struct TypedCase
{
    const char* typed;
    int tint;
    bool told;
};

// What is typed and entered: a whole value within the range, brought back
// into it when outside, and no change for text that is no number.
TEST(CTintComboCtrl, ReadsTypedTints)
{
    const TypedCase cases[] = {
        {"-20", -20, true}, {"+35", 35, true}, {"150", 100, true}, {"-999", -100, true}, {"abc", 10, false},
        {"10", 10, false},
    };
    for (const TypedCase& c : cases) {
        CTintComboCtrl combo;
        combo.SetTint(10);
        int told = 0;
        QObject::connect(&combo, &CTintComboCtrl::tintChanged, [&](int) { ++told; });
        combo.lineEdit()->selectAll();
        QTest::keyClicks(combo.lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
        EXPECT_EQ(combo.GetTint(), c.tint) << c.typed;
        EXPECT_EQ(told, c.told ? 1 : 0) << c.typed;
        EXPECT_EQ(combo.currentText(), CTintComboCtrl::TintText(c.tint)) << c.typed;
    }
}

// The list offers steps of ten from +100 to -100; a step chosen is told.
TEST(CTintComboCtrl, OffersStepsOfTen)
{
    CTintComboCtrl combo;
    ASSERT_EQ(combo.count(), 21);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("+100"));
    EXPECT_EQ(combo.itemText(10), QStringLiteral("0"));
    EXPECT_EQ(combo.itemText(12), QStringLiteral("-20"));
    int told = 0;
    QObject::connect(&combo, &CTintComboCtrl::tintChanged, [&](int tint) { told = tint; });
    emit combo.activated(12);
    EXPECT_EQ(combo.GetTint(), -20);
    EXPECT_EQ(told, -20);
    combo.SetNoTint();
    EXPECT_FALSE(combo.HasTint());
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
