/*
 * Checks how the unit edit, spin and combo turn document units into text and back. Formatting and
 * parsing are tried first as static calls, then through live controls that are initialised with a
 * range and a display unit. Values travel in document units throughout, 1000 to the point, and the
 * display unit decides only how they are shown and how a bare number is read.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QToolButton>

#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {

// Shown texts hold decimal points, so the default locale is process-wide state that has to be
// pinned to C for each test and put back after it.
class UnitControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(m_locale); }
    QLocale m_locale;
};

struct FormatCase
{
    double documentUnits;
    int type;
    const char16_t* shown;
};

// Points keep their decimals without trailing zeros; counts and
// percentages are one to one with document units, whole counts rounded.
TEST_F(UnitControls, ShowsValuesInTheDisplayUnit)
{
    // 10500 / 1000 gives 10.5 pt and 72000 / 1000 / 72 gives 1 in. The tiny negative value must
    // round to a plain zero with no minus sign.
    const FormatCase cases[] = {
        {12000, VCUnit::Points, u"12 pt"},     {10500, VCUnit::Points, u"10.5 pt"},
        {72000, VCUnit::Inches, u"1 in"},      {5, VUIUnitEdit::Percent, u"5%"},
        {100.4, VUIUnitEdit::WholeNumber, u"100"},  {-0.001, VCUnit::Points, u"0 pt"},
        {1234, VCUnit::DocumentUnits, u"1234"}
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(VUIUnitEdit::FormatValue(c.documentUnits, VCUnit(1, c.type)), QString::fromUtf16(c.shown))
            << c.documentUnits << " " << c.type;
}

struct ParseCase
{
    const char16_t* typed;
    int type;
    bool ok;
    double documentUnits;
};

TEST_F(UnitControls, ReadsTypedValues)
{
    // A bare number takes the control's own unit, and a typed length unit overrides it: 1in in a
    // points edit is 72 points, 72000. Lengths and percentages do not mix, either way round.
    const ParseCase cases[] = {
        {u"12", VCUnit::Points, true, 12000},     {u"1in", VCUnit::Points, true, 72000},
        {u"12 pt", VCUnit::Points, true, 12000},  {u"5%", VUIUnitEdit::Percent, true, 5},
        {u"5", VUIUnitEdit::Percent, true, 5},         {u"5%", VCUnit::Points, false, 0},
        {u"1in", VUIUnitEdit::Percent, false, 0},      {u"", VCUnit::Points, false, 0},
        {u"abc", VCUnit::Points, false, 0},       {u"2.6", VUIUnitEdit::WholeNumber, true, 3},
    };
    for (const ParseCase& c : cases) {
        double value = -1;
        EXPECT_EQ(VUIUnitEdit::ParseValue(QString::fromUtf16(c.typed), VCUnit(1, c.type), value), c.ok)
            << QString::fromUtf16(c.typed).toStdString();
        if (c.ok)
            EXPECT_DOUBLE_EQ(value, c.documentUnits) << QString::fromUtf16(c.typed).toStdString();
    }
}

// The value is kept within the range; an empty edit is indeterminate.
TEST_F(UnitControls, EditClampsAndKnowsIndeterminate)
{
    VUIUnitEdit edit;
    edit.Initialise(VCUnit(1, VCUnit::Points), VCUnit(2000, VCUnit::Points), VCUnit(1000, VCUnit::DocumentUnits),
                    VCUnit(1, VCUnit::Points));
    edit.EnableUnits();
    double value = 0;
    // The text goes in unclamped; reading it limits 5000 pt to 2000 pt, which is 2000000.
    // SetValue(10) means 10 document units, below the minimum of 1000, so the edit shows 1 pt.
    edit.setText(QStringLiteral("5000"));
    ASSERT_TRUE(edit.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 2000000);
    edit.SetValue(10);
    EXPECT_EQ(edit.text(), QStringLiteral("1 pt"));
    edit.SetIndeterminate();
    EXPECT_FALSE(edit.GetValue(value));
}

// The spin steps its buddy within its own range and unit.
TEST_F(UnitControls, SpinStepsItsBuddy)
{
    VUIUnitEdit edit;
    VUIUnitSpin spin;
    spin.SetBuddy(&edit);
    // The edit gets no range of its own here.
    spin.Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(300, VCUnit::DocumentUnits),
                    VCUnit(0, VCUnit::DocumentUnits), VCUnit(1, VUIUnitEdit::Percent));
    spin.EnableUnits();
    int stepped = 0;
    QObject::connect(&spin, &VUIUnitSpin::stepped, [&] { ++stepped; });
    edit.setText(QStringLiteral("299%"));
    spin.GetUpButton()->click();
    // The first click goes from 299 to 300 and the second is held at the top, yet both are
    // signalled as steps.
    spin.GetUpButton()->click();
    double value = 0;
    ASSERT_TRUE(edit.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 300);
    EXPECT_EQ(stepped, 2);
    spin.GetDownButton()->click();
    ASSERT_TRUE(edit.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 299);
}

// A new display unit shows the same value, and the list, in that unit.
TEST_F(UnitControls, ComboChangesItsDisplayUnit)
{
    VUIUnitCombo combo;
    combo.Initialise(VCUnit(1, VCUnit::Points), VCUnit(2000, VCUnit::Points), VCUnit(1000, VCUnit::DocumentUnits),
                     VCUnit(1, VCUnit::Points));
    combo.AddValue(36000);
    combo.AddValue(72000);
    combo.SetValue(72000);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SetDisplayUnit(VCUnit(1, VCUnit::Inches));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("0.5 in"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("1 in"));
    double value = 0;
    ASSERT_TRUE(combo.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 72000);
    combo.SetIndeterminate();
    EXPECT_FALSE(combo.GetValue(value));
}

} // namespace
