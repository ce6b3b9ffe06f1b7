/*
 * Drives the dialog for the site's base address through scripted answers, first cancelled, then
 * accepted, on one document. The script has to be set up before DoModal, because its callback
 * works on the open window while that call is running. A text dump taken at the start is the
 * yardstick: cancelling must reproduce it, and undo after OK must lead back to it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "PublishSiteFixture.h"
#include "document/DocumentKeyValues.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentDump.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"

namespace {

using Dlg = WebSiteBaseUrlDlg;

// Without an address OK cannot be pressed; Cancel changes nothing; OK
// stores the address with its ending as one step that undo and redo
// exchange.
TEST(WebSiteBaseUrlDlg, SetsTheSiteAddressAsOneStep)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    const std::string before = DocumentDump::DumpDocument(document);
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            auto& dialog = static_cast<Dlg&>(window);
            EXPECT_EQ(dialog.GetUrlEdit()->text(), QStringLiteral("http://"));
            // Buttons and labels are found by their numeric control id, which serves as the Qt
            // object name.
            auto* ok = window.findChild<QPushButton*>(QString::number(IDOK));
            EXPECT_FALSE(ok->isEnabled());
            dialog.GetUrlEdit()->setText(QStringLiteral("http://example.com/shop"));
            EXPECT_TRUE(ok->isEnabled());
            EXPECT_FALSE(window.findChild<QLabel*>(QString::number(Dlg::IDC_PROMPT))->text().contains(u'%'))
                << "placeholders are filled";
        });
        Dlg dialog(&document, LoadResString(6012));
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(DocumentDump::DumpDocument(document), before);
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), 0);

    ScriptedDialogs script;
    script.AnswerOK(
        [&](QWidget& window) { static_cast<Dlg&>(window).GetUrlEdit()->setText(QStringLiteral(" http://example.com/shop ")); });
    Dlg dialog(&document, LoadResString(6013));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(document.GetSiteBaseUrl(), CString(u"http://example.com/shop/"));
    // An ASSERT, since the next check reads undo entry 0.
    ASSERT_EQ(document.GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Set Web Site Properties"));
    DocumentDump::ExpectUndoRedo(document, before, DocumentDump::DumpDocument(document));
}

} // namespace
