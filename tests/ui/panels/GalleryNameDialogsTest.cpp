/*
 * Runs the small naming and deletion dialogs without showing them modally. Each test builds a
 * dialog, calls InitDialog so that its controls exist and hold their starting values, edits those
 * controls, and calls accept as the OK button would. The outcome is then read from IsEnded or the
 * end result and from the dialog's getters. Where a name can be refused, ScriptedMessageBoxes
 * stands in for the message box and records the id that was shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/services/MessageBoxService.h"
#include "dialogs/CategoryNameDlg.h"
#include "ui/panels/CategoryNameSelectDlg.h"
#include "ui/panels/ConfirmDeleteDlg.h"
#include "ui/panels/DeleteDesignDlg.h"
#include "ui/panels/DesignNameDlg.h"

namespace {

// The name becomes a folder that Delete Category removes with its
// contents: only a name that stays inside the gallery and that the file
// system keeps as typed is taken.
TEST(CategoryNameDlg, TakesOnlyNamesThatSuitAFolder)
{
    struct Case
    {
        const char16_t* typed;
        bool taken;
        // The name expected after accepting; null in the refused rows, where it is not read.
        const char16_t* name;
    };
    // Blanks around a name are trimmed, so "  Spring logos  " becomes "Spring logos", while inner
    // blanks and dots stay. Refused are names that are empty after trimming, names with path or
    // wildcard characters or control characters, the two dot names, and a name ending in a dot.
    const std::vector<Case> cases = {
        {u"Logos", true, u"Logos"},
        {u"  Spring logos  ", true, u"Spring logos"},
        {u"v1.2 drafts", true, u"v1.2 drafts"},
        {u"", false, nullptr},
        {u"    ", false, nullptr},
        {u"a:b", false, nullptr},
        {u"a/b", false, nullptr},
        {u"a\\b", false, nullptr},
        {u"what?", false, nullptr},
        {u"<b>", false, nullptr},
        {u"\"quoted\"", false, nullptr},
        {u"*", false, nullptr},
        {u"a|b", false, nullptr},
        {u".", false, nullptr},
        {u"..", false, nullptr},
        {u"name.", false, nullptr},
        {u"tab\there", false, nullptr},
        {u"line\x01", false, nullptr},
    };
    // Every case gets a new dialog and a new recorder, so neither an ended dialog nor an earlier
    // message carries over.
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        CategoryNameDlg dialog(CString(u"Old"));
        ASSERT_TRUE(dialog.InitDialog());
        dialog.GetEdit()->setText(QString::fromUtf16(c.typed));
        dialog.accept();
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(dialog.IsEnded(), c.taken) << typed.toStdString();
        if (c.taken) {
            EXPECT_TRUE(boxes.GetShownIds().empty()) << typed.toStdString();
            EXPECT_EQ(dialog.GetName(), CString(c.name)) << typed.toStdString();
        } else {
            // A refusal shows exactly one message, leaves the dialog open for another try, and
            // keeps the name it was created with.
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CategoryNameDlg::kInvalidNameMessage})
                << typed.toStdString();
            EXPECT_EQ(dialog.GetName(), CString(u"Old")) << typed.toStdString();
        }
    }
}

// The third constructor argument changes the caption; the two-argument default is a plain
// category.
TEST(CategoryNameDlg, ASubcategoryHasItsOwnCaption)
{
    CategoryNameDlg category(CString(u"x"));
    CategoryNameDlg subcategory(CString(u"x"), nullptr, true);
    ASSERT_TRUE(category.InitDialog());
    ASSERT_TRUE(subcategory.InitDialog());
    EXPECT_EQ(category.windowTitle(), QStringLiteral("Category Name"));
    EXPECT_EQ(subcategory.windowTitle(), QStringLiteral("Subcategory Name"));
}

// Sorting ignores case: by character code "Zebra" would come before "apple". Until a choice is
// accepted, GetName returns false and leaves the caller's string untouched.
TEST(CategoryNameSelectDlg, ListsTheNamesSortedAndChecksTheChoice)
{
    CategoryNameSelectDlg dialog({CString(u"Zebra"), CString(u"apple"), CString(u"Mango")});
    ASSERT_TRUE(dialog.InitDialog());
    QComboBox* list = dialog.GetList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("apple"));
    EXPECT_EQ(list->itemText(2), QStringLiteral("Zebra"));
    CString name(u"unchanged");
    EXPECT_FALSE(dialog.GetName(name)) << "nothing chosen yet";
    EXPECT_EQ(name, CString(u"unchanged"));
    {
        ScriptedMessageBoxes boxes;
        // Typed text passes the same name check as in CategoryNameDlg, and the dialog can still be
        // accepted afterwards with a good name.
        list->setEditText(QStringLiteral(".."));
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CategoryNameDlg::kInvalidNameMessage});
    }
    list->setEditText(QStringLiteral(" Mango "));
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    ASSERT_TRUE(dialog.GetName(name));
    EXPECT_EQ(name, CString(u"Mango"));
}

TEST(ConfirmDeleteDlg, AsksAboutTheNameAsItStands)
{
    struct Case
    {
        const char* dialog;
        // Both dialogs are handled through the ConfirmDeleteDlg base, so one set of checks serves
        // the two kinds.
        std::function<std::unique_ptr<ConfirmDeleteDlg>(const CString&)> make;
    };
    const std::vector<Case> cases = {
        {"style", [](const CString& name) { return std::make_unique<ConfirmDeleteDlg>(name); }},
        {"design", [](const CString& name) { return std::make_unique<DeleteDesignDlg>(name); }},
    };
    for (const Case& c : cases) {
        // The ampersand, angle brackets and percent sign could be taken for a shortcut mark, rich
        // text or a format code; the question has to show them unchanged.
        std::unique_ptr<ConfirmDeleteDlg> dialog = c.make(CString(u"Salt & <Pepper> 100%"));
        ASSERT_TRUE(dialog->InitDialog()) << c.dialog;
        EXPECT_EQ(dialog->GetQuestion()->text(),
                  QStringLiteral("Are you sure you want to delete \"Salt & <Pepper> 100%\"?"))
            << c.dialog;
        EXPECT_EQ(dialog->GetConfirm(), 1) << c.dialog << ": the box starts ticked";
        // Controls carry their numeric id as object name, which is how the box is found.
        dialog->findChild<QCheckBox*>(QString::number(ConfirmDeleteDlg::IDC_ALWAYS))->setChecked(false);
        dialog->accept();
        EXPECT_EQ(dialog->GetEndResult(), IDOK) << c.dialog;
        EXPECT_EQ(dialog->GetConfirm(), 0) << c.dialog;
    }
}

// A design name may hold characters that a category name may not, such as the slash and colon
// here. The prompt value is set before InitDialog, which carries it to the box; accept carries the
// changed tick back.
TEST(DesignNameDlg, TakesAnyTextAndThePromptBox)
{
    DesignNameDlg dialog(CString(u"Old"));
    dialog.SetPrompt(1);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QString::number(DesignNameDlg::IDC_PROMPT))->isChecked());
    dialog.GetEdit()->setText(QStringLiteral("a/b: ?"));
    dialog.findChild<QCheckBox*>(QString::number(DesignNameDlg::IDC_PROMPT))->setChecked(false);
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetName(), CString(u"a/b: ?"));
    EXPECT_EQ(dialog.GetPrompt(), 0);
}

} // namespace
