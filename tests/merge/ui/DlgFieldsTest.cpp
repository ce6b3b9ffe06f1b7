/*
 * Drives the field-choosing dialog directly: each test hands over names with SetFields, calls
 * InitDialog to fill the list, then presses buttons by control id and ends with accept or reject.
 * The marks are read from the list widget while the dialog is open. IsFieldSelected is asked only
 * after the end, because it reports what OK stored and not the live marks.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QListWidget>
#include <QPushButton>

#include "merge/ui/DlgFields.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "support/MessageBoxAnswers.h"

namespace {

using Answers = MessageBoxAnswers;

std::vector<bool> Checks(const DlgFields& dialog)
{
    std::vector<bool> checks;
    for (int i = 0; i < dialog.GetList()->count(); ++i)
        checks.push_back(dialog.GetList()->item(i)->checkState() == Qt::Checked);
    return checks;
}

void Press(DlgFields& dialog, UINT id)
{
    // Each button's object name is its control id in decimal, so no accessor is needed. A failed
    // ASSERT here returns from this helper only, not from the calling test.
    auto* button = dialog.findChild<QPushButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

} // namespace

// Every field starts checked; the three buttons check, uncheck and invert;
// OK with none checked says so with an error icon and stays open; OK then
// stores each field's state.
TEST(DlgFieldsTest, TheButtonsAndOkKeepTheChecks)
{
    Answers answers;
    DlgFields dialog;
    CStringArray names;
    for (const char16_t* name : {u"Name", u"City", u"Notes"})
        names.Add(CString(name));
    dialog.SetFields(names);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Select Fields");
    EXPECT_EQ(Checks(dialog), (std::vector<bool>{true, true, true}));
    Press(dialog, DlgFields::IDC_TOGGLE);
    EXPECT_EQ(Checks(dialog), (std::vector<bool>{false, false, false})) << "toggle on all checked unchecks all";
    dialog.GetList()->item(1)->setCheckState(Qt::Checked);
    // The marks are now false, true, false, so inverting and clearing give different results.
    Press(dialog, DlgFields::IDC_TOGGLE);
    EXPECT_EQ(Checks(dialog), (std::vector<bool>{true, false, true}));
    Press(dialog, DlgFields::IDC_SELECT_NONE);
    EXPECT_EQ(Checks(dialog), (std::vector<bool>{false, false, false}));

    dialog.accept();
    EXPECT_EQ(answers.asked, std::vector<UINT>{5412});
    // The type also carries the button flags, so only the icon bits are compared.
    EXPECT_EQ(answers.types[0] & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_FALSE(dialog.IsEnded()) << "the dialog stays open";

    Press(dialog, DlgFields::IDC_SELECT_ALL);
    dialog.GetList()->item(0)->setCheckState(Qt::Unchecked);
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
    EXPECT_FALSE(dialog.IsFieldSelected(0));
    EXPECT_TRUE(dialog.IsFieldSelected(2));
    // Three fields make 0 to 2 the valid indexes; 3 is the first past the end.
    EXPECT_THROW(dialog.IsFieldSelected(3), CInvalidArgException);
    EXPECT_THROW(dialog.IsFieldSelected(-1), CInvalidArgException);
}

TEST(DlgFieldsTest, CancelStoresNothing)
{
    DlgFields dialog;
    CStringArray names;
    names.Add(CString(u"Name"));
    dialog.SetFields(names);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.reject();
    EXPECT_EQ(dialog.GetEndResult(), IDCANCEL);
    // The field was still checked at the cancel, so false shows that the live mark was not copied.
    EXPECT_FALSE(dialog.IsFieldSelected(0));
}
