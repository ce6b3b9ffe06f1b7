/*
 * Drives the advanced options dialog through scripted answers and checks what reaches the caller's
 * NameValueList. One list passes through three runs, cancelled, confirmed and emptied, so a run
 * starts from what the one before it left.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/NameValueDlg.h"
#include "model/forms/NameValueList.h"
#include "platform/ui/services/DialogService.h"
#include "web/ecommerce/ui/ECommAdvancedDlg.h"

namespace {

// The advanced dialog's answer: a pair added (through its own dialog),
// then every row deleted when asked, then the result.
void Edit(ScriptedDialogs& script, int result, bool clearAll)
{
    // The advanced dialog's answer is queued before the pair dialog's, because the click on Add
    // opens the pair dialog from inside this handler, and that dialog takes the next answer in the
    // queue.
    script.Answer(result, [clearAll](QWidget& window) {
        auto& dialog = static_cast<ECommAdvancedDlg&>(window);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("E-Commerce Advanced Options"));
        dialog.GetAddButton()->click();
        if (clearAll) {
            dialog.GetListControl()->selectAll();
            dialog.GetDeleteButton()->click();
        }
    });
    script.AnswerOK([](QWidget& window) {
        auto& pair = static_cast<NameValueDlg&>(window);
        EXPECT_EQ(pair.windowTitle(), QStringLiteral("E-Commerce Advanced Option"));
        pair.GetNameEdit()->setText(QStringLiteral("no_shipping"));
        pair.GetValueEdit()->setText(QStringLiteral("1"));
    });
}

} // namespace

TEST(ECommAdvancedDlg, OkReplacesTheListAndCancelLeavesIt)
{
    NameValueList list;
    list.SetValue(u"lc", u"GB");
    {
        ScriptedDialogs script;
        Edit(script, IDCANCEL, false);
        EXPECT_FALSE(ECommAdvancedDlg::EditAdvancedOptions(list, nullptr));
        // The pair was added in the dialog before the cancel, so a count of 1 means the dialog's
        // changes were dropped.
        EXPECT_EQ(list.GetCount(), 1);
    }
    {
        ScriptedDialogs script;
        Edit(script, IDOK, false);
        EXPECT_TRUE(ECommAdvancedDlg::EditAdvancedOptions(list, nullptr));
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetValue(u"no_shipping"), CString(u"1"));
        // The pair that was there first keeps its place at the front; the added one goes after it.
        EXPECT_EQ(list.GetPairs().front().first, CString(u"lc"));
    }
    // Emptied and confirmed, the list comes back empty.
    ScriptedDialogs script;
    Edit(script, IDOK, true);
    EXPECT_TRUE(ECommAdvancedDlg::EditAdvancedOptions(list, nullptr));
    EXPECT_EQ(list.GetCount(), 0);
}
