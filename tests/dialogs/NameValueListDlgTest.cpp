/*
 * Tests the dialog for one name and value, and the list editor built on it, which is a template
 * over its base and so serves as a dialog and as a property sheet page. Add and Edit open the pair
 * dialog from inside the list window, so the scripts are nested. The rows are a working copy: they
 * reach GetList only when the dialog or the sheet ends with OK.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/NameValueListDlg.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

using ListDialog = NameValueListDlg<VCResourceDialog>;
using ListPage = NameValueListDlg<CPropertyPage>;

// Answers the next pair dialog with the texts.
void AnswerPair(ScriptedDialogs& script, const QString& name, const QString& value)
{
    // The texts are captured by value because the function runs later, when the pair dialog opens
    // and the caller's temporary strings are gone.
    script.AnswerOK([name, value](QWidget& window) {
        auto& pair = static_cast<NameValueDlg&>(window);
        pair.GetNameEdit()->setText(name);
        pair.GetValueEdit()->setText(value);
    });
}

void Select(QTreeWidget* list, std::initializer_list<int> rows)
{
    // Rows selected earlier would otherwise stay selected and be edited or deleted too.
    list->clearSelection();
    for (int row : rows)
        list->topLevelItem(row)->setSelected(true);
}

} // namespace

TEST(NameValueDlg, AnEmptyNameIsRefusedAndAnEmptyValueTaken)
{
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([](QWidget& window) {
        auto& pair = static_cast<NameValueDlg&>(window);
        pair.GetValueEdit()->setText(QStringLiteral("v"));
        // OK with no name stays open with the message.
        pair.PressScripted(IDOK);
        // The window is still open after the refused OK, so the same run can go on to fill in the
        // name.
        EXPECT_FALSE(pair.IsEnded());
        pair.GetNameEdit()->setText(QStringLiteral(" spaced "));
        pair.GetValueEdit()->clear();
    });
    NameValueDlg dialog(CString(u"Hidden Value"));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{NameValueDlg::IDS_NAME_MISSING}));
    // The name is not trimmed: its spaces come back as typed.
    EXPECT_EQ(dialog.GetName(), CString(u" spaced "));
    EXPECT_TRUE(dialog.GetValue().IsEmpty());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hidden Value"));
}

TEST(NameValueListDlg, AddEditAndDeleteThenOkWritesTheRowsInOrder)
{
    ListDialog dialog(20067);
    dialog.GetList().SetValue(CString(u"a"), CString(u"1"));
    dialog.GetList().SetValue(CString(u"b"), CString(u"2"));
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        QTreeWidget* list = dialog.GetListControl();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Name"));
        // With no row selected there is nothing to edit or delete.
        EXPECT_FALSE(dialog.GetEditButton()->isEnabled());
        EXPECT_FALSE(dialog.GetDeleteButton()->isEnabled());
        // The same name twice stays two pairs.
        ScriptedDialogs pairs;
        // This second script answers only the pair dialogs, so its remaining count below shows
        // that both Add and Edit opened one.
        AnswerPair(pairs, QStringLiteral("a"), QString());
        dialog.GetAddButton()->click();
        Select(list, {0, 1});
        EXPECT_TRUE(dialog.GetDeleteButton()->isEnabled());
        // Delete takes several rows, while Edit needs exactly one.
        EXPECT_FALSE(dialog.GetEditButton()->isEnabled());
        Select(list, {1});
        AnswerPair(pairs, QStringLiteral("b2"), QStringLiteral("two"));
        dialog.GetEditButton()->click();
        EXPECT_EQ(pairs.GetRemaining(), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // An edited row keeps its place and an added one goes last: a:1 is untouched, b:2 became
    // b2:two, and the second a has an empty value.
    EXPECT_EQ(dialog.GetList().ToString(), CString(u"a:1;b2:two;a:;"));

    // Several rows deleted at once; Cancel keeps the list as it was.
    ListDialog again(20067);
    again.GetList().Assign(dialog.GetList());
    script.AnswerCancel([&](QWidget&) {
        // Both selected rows are named a, with b2 between them. Removing row 0 moves the others
        // up, so b2 remaining shows that the right rows went.
        Select(again.GetListControl(), {0, 2});
        again.GetDeleteButton()->click();
        ASSERT_EQ(again.GetListControl()->topLevelItemCount(), 1);
        EXPECT_EQ(again.GetListControl()->topLevelItem(0)->text(0), QStringLiteral("b2"));
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    // One row was left on screen, but Cancel does not write it back, so the three pairs remain.
    EXPECT_EQ(again.GetList().GetCount(), 3);
    EXPECT_EQ(script.GetRemaining(), 0);
}

TEST(NameValueListDlg, ThePageWritesItsRowsWhenTheSheetClosesWithOk)
{
    // The sheet is given the page's address, so the page is declared first and outlives it.
    ListPage page(20733);
    page.SetItemCaption(CString(u"Hidden Value"));
    page.GetList().SetValue(CString(u"x"), CString(u"1"));
    CPropertySheet sheet(CString(u"Form Properties"));
    sheet.AddPage(&page);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        // The page's list is used only once the sheet is open.
        Select(page.GetListControl(), {0});
        page.GetDeleteButton()->click();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // With no rows OK leaves the list empty.
    EXPECT_EQ(page.GetList().GetCount(), 0);
}
