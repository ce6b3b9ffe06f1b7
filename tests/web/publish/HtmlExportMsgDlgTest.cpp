/*
 * The tests run the export message box with scripted answers and check the id DoModal returns, the
 * text shown in the box and its title.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/services/DialogService.h"
#include "web/publish/ui/HtmlExportMsgDlg.h"

namespace {

// Each button ends the box with its own id; Escape and the close box are
// Ignore.
TEST(HtmlExportMsgDlg, EndsWithThePressedButton)
{
    for (const int id : {27869, 27870, 27871, 27872}) {
        ScriptedDialogs script;
        QString shown;
        script.AnswerCancel([&](QWidget& window) {
            shown = window.findChild<QPlainTextEdit*>(QStringLiteral("24315"))->toPlainText();
            // The click ends the box before the scripted cancel comes, so DoModal must return the
            // button's own id, not the cancel result.
            window.findChild<QPushButton*>(QString::number(id))->click();
        });
        HtmlExportMsgDlg dialog(CString(u"Cannot write /site/index.html"));
        EXPECT_EQ(dialog.DoModal(), id);
        EXPECT_EQ(shown, QStringLiteral("Cannot write /site/index.html"));
    }
    ScriptedDialogs script;
    // With no action given nothing is clicked, and the cancel alone decides the result.
    script.AnswerCancel();
    HtmlExportMsgDlg dialog(CString(u"text"));
    EXPECT_EQ(dialog.DoModal(), HtmlExportMsgDlg::IDC_IGNORE);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Message"));
}

} // namespace
