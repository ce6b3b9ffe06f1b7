// The pickers of the text fields: their entries, what OK hands the caller,
// and the page-number format dialog.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>

#include <memory>

#include "commands/DialogByName.h"
#include "dialogs/PageNumberFormatDlg.h"
#include "dialogs/fields/InsertFieldPickerDlg.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Makes the dialog through its interface and hands ownership to the caller. The result is null
// when the dialog is not an InsertFieldPickerDlg.
std::unique_ptr<InsertFieldPickerDlg> MakePicker(const char* name)
{
    return std::unique_ptr<InsertFieldPickerDlg>(
        dynamic_cast<InsertFieldPickerDlg*>(CreateDialogByName<IInsertFieldDlg>(name)));
}

TEST(FieldPickers, EachListsItsEntriesWithTheValueTheFieldStores)
{
    struct Case
    {
        const char* name;
        int rows;
        // The value kept under Qt::UserRole, which need not follow the row number: the date list
        // starts at 100 and ends at 4 over 15 rows.
        int firstValue;
        int lastValue;
        // Otherwise 1 when the box starts checked and 0 when it starts clear.
        int update;  // -1: no such box
    };
    const Case cases[] = {
        {"InsertDateTimeDlg", 15, 100, 4, 0},
        {"InsertDocInfoDlg", 7, 0, 6, 1},
        {"InsertUserDetailsDlg", 28, 0, 27, -1},
        {"InsertWebPageInfoDlg", 5, 0, 4, 1},
    };
    for (const Case& c : cases) {
        // Adds the dialog's name to any failure inside the loop, since the checks themselves do
        // not tell which case ran.
        SCOPED_TRACE(c.name);
        std::unique_ptr<InsertFieldPickerDlg> picker = MakePicker(c.name);
        ASSERT_NE(picker, nullptr) << "made by name, as the field commands make it";
        ASSERT_TRUE(picker->InitDialog());
        QListWidget* list = picker->GetList();
        ASSERT_EQ(list->count(), c.rows);
        // The first row is current from the start, so OK has something to return without any
        // click.
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), c.firstValue);
        EXPECT_EQ(list->item(c.rows - 1)->data(Qt::UserRole).toInt(), c.lastValue);
        for (int row = 0; row < c.rows; ++row)
            EXPECT_FALSE(list->item(row)->text().isEmpty()) << row;
        // A picker without the update box offers a prefix to type instead.
        if (c.update < 0) {
            EXPECT_EQ(picker->GetUpdateBox(), nullptr);
            EXPECT_NE(picker->GetPrefixEdit(), nullptr);
        } else {
            ASSERT_NE(picker->GetUpdateBox(), nullptr);
            EXPECT_EQ(picker->GetUpdateBox()->isChecked(), c.update == 1);
        }
    }
}

TEST(FieldPickers, DateRowsShowTodayInTheirFormatNotThePattern)
{
    std::unique_ptr<InsertFieldPickerDlg> picker = MakePicker("InsertDateTimeDlg");
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->InitDialog());
    // The current year in the text shows that the pattern was applied to today's date, while a
    // leftover "yyyy" would mean the pattern itself is shown.
    const QString year = QString::number(QDate::currentDate().year());
    // Row 2 is "dd MMMM yyyy".
    const QString longDate = picker->GetList()->item(1)->text();
    EXPECT_TRUE(longDate.contains(year)) << longDate.toStdString();
    EXPECT_FALSE(longDate.contains(QLatin1String("yyyy"))) << longDate.toStdString();
}

TEST(FieldPickers, OkHandsBackTheChosenRowAndTheBoxesAndNeedsARow)
{
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& picker = dynamic_cast<InsertFieldPickerDlg&>(window);
        // The constant serves both as the row to select and as the value expected back, because in
        // this list the two are the same number for that entry.
        picker.GetList()->setCurrentRow(GlyphFieldUserDetails::kWorkEmail);
        picker.GetPrefixEdit()->setText(QStringLiteral("Mail: "));
        picker.GetPostfixEdit()->setText(QStringLiteral("."));
    });
    std::unique_ptr<InsertFieldPickerDlg> details = MakePicker("InsertUserDetailsDlg");
    ASSERT_TRUE(details->Run(nullptr));
    EXPECT_EQ(details->GetChoice(), GlyphFieldUserDetails::kWorkEmail);
    EXPECT_EQ(details->GetPrefix().ToQString(), QStringLiteral("Mail: "));
    EXPECT_EQ(details->GetSuffix().ToQString(), QStringLiteral("."));

    // Queues a second answer for the next picker, as the first one was used by the Run above.
    script.AnswerOK([](QWidget& window) {
        auto& picker = dynamic_cast<InsertFieldPickerDlg&>(window);
        picker.GetList()->setCurrentRow(3);
        picker.GetUpdateBox()->setChecked(false);
    });
    std::unique_ptr<InsertFieldPickerDlg> info = MakePicker("InsertDocInfoDlg");
    ASSERT_TRUE(info->Run(nullptr));
    EXPECT_EQ(info->GetChoice(), 3);
    EXPECT_FALSE(info->IsField()) << "plain text when not updated automatically";

    // Without a chosen row OK does nothing: the picker stays open.
    std::unique_ptr<InsertFieldPickerDlg> page = MakePicker("InsertWebPageInfoDlg");
    ASSERT_TRUE(page->InitDialog());
    // InitDialog makes the first row current, and clearing the selection alone would leave it
    // current, so both are reset.
    page->GetList()->clearSelection();
    page->GetList()->setCurrentRow(-1);
    // Called directly because no modal loop is running; this way the open picker can still be
    // examined afterwards.
    page->OnOK();
    EXPECT_FALSE(page->IsEnded());
}

// The arguments are style, first number, continue, pad and pad digits. The expectations below are
// easier to read with that order in mind: (0, 7, false, true, 3) starts at 7 and pads to three
// digits.
PageNumberFormat Format(int style, int first, bool continued, bool pad, int digits)
{
    PageNumberFormat format;
    format.m_nFormat = style;
    format.m_nFirst = first;
    format.m_bContinue = continued;
    format.m_bPad = pad;
    format.m_nPadDigits = digits;
    return format;
}

TEST(PageNumberFormatDlg, AFirstNumberTypedInTheStyleOrInDigitsIsTheSameNumber)
{
    // A number of 0 means the text was refused, which also covers empty and negative input.
    struct Case
    {
        int style;
        const char* typed;
        int number;
    };
    // Roman numbers may be typed in either case but must be in the usual form, so "IIII" gives 0.
    // Letters go on after Z by repeating: Z is 26, "AA" 27 and "BB" 28, and "ab" is refused
    // because its letters differ. Plain digits are accepted in the roman and letter styles too.
    const Case cases[] = {
        {0, "12", 12},   {0, "x", 0},      {1, "XIV", 14}, {1, "xiv", 14}, {1, "14", 14},
        {1, "IIII", 0},  {2, "mmxxvi", 2026}, {3, "C", 3}, {3, "BB", 28}, {4, "ab", 0},
        {4, "27", 27},   {0, "", 0},       {0, "-3", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageNumberFormatDlg::ReadFirstNumber(c.style, QString::fromLatin1(c.typed)), c.number)
            << c.style << " " << c.typed;
}

TEST(PageNumberFormatDlg, OkGivesTheEditedFormatAndRefusesElevenDigits)
{
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // The controls have to be used in this order, because each edit is enabled only by clicking
    // the box before it.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<PageNumberFormatDlg&>(window);
        EXPECT_FALSE(dialog.GetFirstEdit()->isEnabled()) << "numbering continues: no first number";
        dialog.GetContinueBox()->click();
        EXPECT_TRUE(dialog.GetFirstEdit()->isEnabled());
        EXPECT_FALSE(dialog.GetDigitsEdit()->isEnabled()) << "no leading zeros yet";
        dialog.GetLeadingZerosBox()->click();
        EXPECT_TRUE(dialog.GetDigitsEdit()->isEnabled());
        dialog.GetFirstEdit()->setText(QStringLiteral("7"));
        // QLineEdit::setText clears the modified flag, so it is set by hand to make the text count
        // as typed.
        dialog.GetFirstEdit()->setModified(true);
        dialog.GetDigitsEdit()->setText(QStringLiteral("3"));
    });
    PageNumberFormatDlg dialog(Format(0, 1, true, false, 1));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The click on the continue box cleared it, so that part changed from true to false along with
    // the new number and padding.
    EXPECT_EQ(dialog.GetFormat(), Format(0, 7, false, true, 3));

    // Eleven digits are refused and the dialog stays; letters in the digit
    // style are refused and the number becomes 1.
    PageNumberFormatDlg refusing(Format(0, 5, false, true, 2));
    // Only initialised and not run modally, so that the dialog can be examined after each refused
    // OK.
    ASSERT_TRUE(refusing.InitDialog());
    refusing.GetDigitsEdit()->setText(QStringLiteral("11"));
    refusing.OnOK();
    EXPECT_FALSE(refusing.IsEnded());
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].stringId, static_cast<UINT>(PageNumberFormatDlg::IDS_NUMBER_RANGE));
    // Ten digits is accepted. This has to be put right first, so that the next OK gets as far as
    // the first number.
    refusing.GetDigitsEdit()->setText(QStringLiteral("10"));
    refusing.GetFirstEdit()->setText(QStringLiteral("abc"));
    refusing.GetFirstEdit()->setModified(true);
    refusing.OnOK();
    // The list keeps the earlier message as well, so the new one is at index 1.
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    EXPECT_EQ(boxes.GetShown()[1].stringId, static_cast<UINT>(PageNumberFormatDlg::IDS_FIRST_INVALID));
    EXPECT_EQ(refusing.GetFirstEdit()->text(), QStringLiteral("1"));
    // The format already holds the replaced number 1 together with the ten digits.
    EXPECT_EQ(refusing.GetFormat(), Format(0, 1, false, true, 10));
}

TEST(PageNumberFormatDlg, AStyleShowsTheFirstNumberInItsForm)
{
    // Style 1 is the upper case roman form, so 14 is shown as "XIV".
    PageNumberFormatDlg dialog(Format(1, 14, false, false, 1));
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetFirstEdit()->text(), QStringLiteral("XIV"));
    EXPECT_FALSE(dialog.GetLeadingZerosBox()->isEnabled()) << "leading zeros are for digits only";
    // The buttons have the style numbers as their ids. The number stays 14 when the style changes,
    // and in style 3 it is shown as the fourteenth letter, "N".
    dialog.GetStyleButtons()->button(3)->click();
    EXPECT_EQ(dialog.GetFirstEdit()->text(), QStringLiteral("N"));
}

} // namespace
