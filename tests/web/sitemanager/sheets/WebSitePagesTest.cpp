// The site sheet's options, graphics, HTML output and features pages: what
// each sets survives saving and opening the site and is shown again; a
// code page the program does not know is not kept; the copyright sign
// goes at the end of the selection.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <functional>

#include "../SiteManagerSite.h"
#include "document/DocumentKeyValues.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/sitemanager/sheets/WebSiteFeaturesDlg.h"
#include "web/sitemanager/sheets/WebSiteGraphicsDlg.h"
#include "web/sitemanager/sheets/WebSiteOptionsDlg.h"
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"

namespace {

using Sheet = WebSitePropertySheet;

struct Field
{
    const char* what;
    // Both the editing sheet and the reading sheet open here, so an edit and its reader may only
    // count on this page being active.
    int page;
    std::function<void(Sheet&)> edit;
    // Read from the controls of a sheet opened on the reopened site.
    std::function<QString(Sheet&)> shown;
    // Decoded as Latin-1, and compared with the text the reader returns, so numbers and tick
    // states are written as words.
    const char* expected;
};

// The parameter ok is the dialog answer itself, IDOK or IDCANCEL, not a flag.
bool RunSheet(DornelDoc& document, int ok, const std::function<void(Sheet&)>& fill, int startPage)
{
    ScriptedDialogs script;
    script.Answer(ok, [&](QWidget& window) { fill(static_cast<Sheet&>(window)); });
    return ShowSiteProperties(&document, startPage);
}

// Turns a tick into text so that box rows fit the same QString comparison as the others.
QString Checked(QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

TEST(WebSitePagesTest, EachPagesValuesSurviveSavingAndOpeningTheSite)
{
    const Field fields[] = {
        {"upper-case warning", Sheet::OptionsPage,
         [](Sheet& s) { s.GetOptionsPage().GetWarnUpperCaseBox()->setChecked(false); },
         [](Sheet& s) { return Checked(s.GetOptionsPage().GetWarnUpperCaseBox()); }, "off"},
        {"code page", Sheet::OutputPage,
         [](Sheet& s) {
             QComboBox* list = s.GetOutputPage().GetCodePageCombo();
             // The list is searched by the number behind each item, not its label. A miss would
             // give -1, which clears the selection instead of choosing 1252.
             list->setCurrentIndex(list->findData(QVariant::fromValue(DWORD(1252))));
         },
         [](Sheet& s) { return s.GetOutputPage().GetCodePageCombo()->currentData().toString(); }, "1252"},
        {"an ID setting", Sheet::OutputPage,
         [](Sheet& s) { s.GetOutputPage().GetBox(WebSiteOutputDlg::IDC_ID_ROW)->setChecked(false); },
         [](Sheet& s) { return Checked(s.GetOutputPage().GetBox(WebSiteOutputDlg::IDC_ID_ROW)); }, "off"},
        {"author and copyright", Sheet::OutputPage,
         [](Sheet& s) {
             s.GetOutputPage().GetAuthorEdit()->setText(QStringLiteral("Ann Lee"));
             s.GetOutputPage().GetCopyrightEdit()->setPlainText(QStringLiteral("2027 Ann Lee"));
         },
         [](Sheet& s) {
             // Two fields share one row, joined by a bar so that a value landing in the wrong
             // field would show.
             return s.GetOutputPage().GetAuthorEdit()->text() + QLatin1Char('|') +
                    s.GetOutputPage().GetCopyrightEdit()->toPlainText();
         },
         "Ann Lee|2027 Ann Lee"},
        {"smart object colours", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetSchemeMatchBox()->setChecked(true); },
         [](Sheet& s) { return Checked(s.GetFeaturesPage().GetSchemeMatchBox()); }, "on"},
        {"maps key", Sheet::FeaturesPage,
         [](Sheet& s) {
             // A click runs what the page does for a user's click, which setChecked alone would
             // not, and it comes before the key is typed.
             s.GetFeaturesPage().GetAdvancedMapsBox()->click();
             s.GetFeaturesPage().GetMapsKeyEdit()->setText(QStringLiteral("KEY123"));
         },
         [](Sheet& s) { return s.GetFeaturesPage().GetMapsKeyEdit()->text(); }, "KEY123"},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.what);
        Sheet::ForgetRememberedPage();
        // Declared before both documents, so it is destroyed after them and its folder outlasts
        // their use of it.
        TempDir dir;
        const CString path(dir.File(QStringLiteral("site.tsy")));
        // The site keeps the user's registry in its folder while it lives.
        SiteManagerSite site;
        ASSERT_TRUE(RunSheet(site.GetDocument(), IDOK, field.edit, field.page));
        // One step proves the edit really changed the site; otherwise the reopened value might
        // match merely because it was the default.
        ASSERT_EQ(site.UndoCount(), 1);
        ASSERT_TRUE(site.GetDocument().OnSaveDocument(path));
        DornelDoc reopened;
        reopened.SetQuiet(true);
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        QString shown;
        // The text is copied out inside the callback, while the sheet and its controls still
        // exist.
        RunSheet(reopened, IDCANCEL, [&](Sheet& s) { shown = field.shown(s); }, field.page);
        EXPECT_EQ(shown, QString::fromLatin1(field.expected));
        // Shown as stored, an untouched OK changes nothing.
        EXPECT_TRUE(RunSheet(reopened, IDOK, [](Sheet&) {}, field.page));
        EXPECT_FALSE(reopened.GetCmdStack()->CanUndo(0));
    }
}

TEST(WebSitePagesTest, ACodePageTheProgramDoesNotKnowGivesWayToUtf8)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // Written directly, because the list offers no such entry and the sheet could not be used to
    // set it.
    document.GetKeyValues().m_nCodePage = 12345;
    QComboBox* shown = nullptr;
    QVariant selected;
    // Nothing is edited, yet this OK has something to write: the list shows 65001 while the
    // document holds 12345, and that difference makes the one step expected below.
    ASSERT_TRUE(RunSheet(document, IDOK, [&](Sheet& s) {
        shown = s.GetOutputPage().GetCodePageCombo();
        selected = shown->currentData();
        EXPECT_EQ(shown->findData(QVariant::fromValue(DWORD(12345))), -1);
    }, Sheet::OutputPage));
    EXPECT_EQ(selected.toUInt(), 65001u);
    EXPECT_EQ(document.GetKeyValues().m_nCodePage, 65001);
    EXPECT_EQ(site.UndoCount(), 1);
}

TEST(WebSitePagesTest, TheCopyrightSignGoesAtTheEndOfTheSelection)
{
    struct Case
    {
        const char* text;
        // The anchor is the fixed end of the selection and the position is the moving end, so
        // either may be the larger.
        int anchor;
        int position;
        const char* result;
        // Counted in characters, just behind the inserted sign.
        int caret;
    };
    // The first two rows select "2027" forwards and backwards; the larger end is 4 both times, so
    // the sign goes in at 4 and the caret stands at 5. The third has no selection, and the sign
    // goes to the end of the eight characters, not to the caret at 3.
    const Case cases[] = {
        {"2027 Ann", 0, 4, "2027\u00a9 Ann", 5},
        {"2027 Ann", 4, 0, "2027\u00a9 Ann", 5},
        {"2027 Ann", 3, 3, "2027 Ann\u00a9", 9},
        {"", 0, 0, "\u00a9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SiteManagerSite site;
        WebSiteOutputDlg page(&site.GetDocument());
        // Needed before the controls are used, as no sheet is there to initialise the page.
        ASSERT_TRUE(page.InitDialog());
        EXPECT_EQ(page.GetInsertCopyrightButton()->text(), QStringLiteral("Insert  \u00a9 Symbol"));
        QPlainTextEdit* edit = page.GetCopyrightEdit();
        edit->setPlainText(QString::fromUtf8(c.text));
        // textCursor hands back a copy, so the selection built on it counts only after
        // setTextCursor.
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.position, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        page.GetInsertCopyrightButton()->click();
        EXPECT_EQ(edit->toPlainText(), QString::fromUtf8(c.result));
        EXPECT_EQ(edit->textCursor().position(), c.caret);
        EXPECT_FALSE(edit->textCursor().hasSelection());
    }
}

