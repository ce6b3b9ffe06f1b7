// The user-details sheet: the user's own details on the Business, Home and
// Custom pages, kept in the user's registry as one step that undoes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/UserDetailsCustomDlg.h"
#include "dialogs/UserDetailsCustomRelabelDlg.h"
#include "dialogs/UserDetailsHomeDlg.h"
#include "dialogs/UserDetailsPropSheet.h"
#include "dialogs/UserDetailsWorkDlg.h"
#include "document/DornelDoc.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

namespace {

// A site and a user registry of the test's own.
class UserDetailsSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is a single shared instance, so it is pointed at files in the temporary
        // folder before a test writes any detail.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    void TearDown() override
    {
        // The shared registry outlives the fixture. Without this, later tests in the same process
        // would go on using this test's files.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // Reads the value of a detail; passing true as the second argument reads its label instead.
    static QString Stored(int detail) { return GlyphFieldUserDetails::ReadDetail(detail, false).ToQString(); }
    // Finds an edit field anywhere below the sheet by its control id. The tests activate the
    // field's page before they look for it.
    static QLineEdit* Edit(CPropertySheet& sheet, UINT id)
    {
        return sheet.findChild<QLineEdit*>(QString::number(id));
    }
    // Runs the sheet once with the action, answered OK or Cancel.
    bool Run(bool ok, ScriptedDialogs::Action action, std::function<void(ScriptedDialogs&)> more = {})
    {
        // Created before the sheet runs, so that the answer is already waiting when the window
        // shows.
        ScriptedDialogs dialogs;
        if (ok)
            dialogs.AnswerOK(std::move(action));
        else
            dialogs.AnswerCancel(std::move(action));
        // The default argument is an empty std::function, and calling one throws. Extra answers
        // are queued after the sheet's own because the sheet shows first and any further dialog
        // opens from within its action.
        if (more)
            more(dialogs);
        UserDetailsPropSheet sheet(&m_site.GetDocument());
        const bool result = sheet.RunAndApply();
        // Nothing left over means that the sheet and each extra scripted dialog really showed.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        return result;
    }
    // Counts the undoable steps on the document's command stack. The details live in the registry,
    // yet their change is undone through the document.
    int Steps() { return m_site.GetDocument().GetCmdStack()->UndoSize(); }

    TempDir m_dir;
    DocumentFixture m_site;
};

TEST_F(UserDetailsSheet, EverySiteGetsTheThreePagesShowingWhatIsStored)
{
    // Details are addressed by number. In these tests 0 is the name, 5 the home phone, 9 the home
    // web address and 10 the company.
    GlyphFieldUserDetails::WriteDetail(0, CString(u"Ann Lee"));
    GlyphFieldUserDetails::WriteDetail(10, CString(u"Lee & Co"));
    GlyphFieldUserDetails::WriteDetail(9, CString(u"https://ann.example"));
    EXPECT_TRUE(UserDetailsPropSheet::HasPagesFor(&m_site.GetDocument()));
    EXPECT_FALSE(Run(false, [](QWidget& window) {
        // A cast to a reference throws if some other window shows, so a wrong dialog cannot pass
        // unnoticed.
        auto& sheet = dynamic_cast<CPropertySheet&>(window);
        ASSERT_EQ(sheet.GetPageCount(), 3);
        sheet.SetActivePage(0);
        EXPECT_EQ(sheet.GetPage(0)->GetCaption().ToQString(), QStringLiteral("Business"));
        EXPECT_EQ(sheet.GetPage(1)->GetCaption().ToQString(), QStringLiteral("Home"));
        EXPECT_EQ(sheet.GetPage(2)->GetCaption().ToQString(), QStringLiteral("Custom"));
        EXPECT_EQ(sheet.GetButton(IDOK)->text(), QStringLiteral("&Update"));
        EXPECT_EQ(Edit(sheet, UserDetailsWorkDlg::IDC_NAME)->text(), QStringLiteral("Ann Lee"));
        EXPECT_EQ(Edit(sheet, UserDetailsWorkDlg::IDC_COMPANY)->text(), QStringLiteral("Lee & Co"));
        sheet.SetActivePage(1);
        EXPECT_EQ(Edit(sheet, UserDetailsHomeDlg::IDC_NAME)->text(), QStringLiteral("Ann Lee"));
        EXPECT_EQ(Edit(sheet, UserDetailsHomeDlg::IDC_WEB)->text(), QStringLiteral("https://ann.example"));
        // Gives Cancel something to throw away.
        Edit(sheet, UserDetailsHomeDlg::IDC_PHONE)->setText(QStringLiteral("555 0100"));
    }));
    // Detail 5 was never written in this test, so it reads as empty unless the cancelled text got
    // through.
    EXPECT_EQ(Stored(5), QString()) << "Cancel keeps nothing";
    EXPECT_EQ(Steps(), 0);
}

// The name is one detail on two pages: whichever page the user typed it on
// last, that name is kept, and an unvisited page changes nothing.
TEST_F(UserDetailsSheet, TheNameTypedLastOnEitherPageIsKept)
{
    struct Step
    {
        int page;
        // When false, the page is only visited, which is enough for it to load the old name into
        // its field.
        bool typeName;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
    };
    // The second and third cases matter most. In the second, the home page still holds "Old Name"
    // from its visit when "New Name" is typed on the business page; if each visited page simply
    // wrote its own field, the stale one could overwrite the new one.
    const Case cases[] = {
        {"the business name changed, home not shown after", {{0, true}}},
        {"home seen first, then the business name changed", {{1, false}, {0, true}}},
        {"business seen first, then the home name changed", {{0, false}, {1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass ends with "New Name" stored, so the starting values are written afresh for the
        // next case.
        GlyphFieldUserDetails::WriteDetail(0, CString(u"Old Name"));
        GlyphFieldUserDetails::WriteDetail(5, CString(u"555 0199"));
        EXPECT_TRUE(Run(true, [&c](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            for (const Step& step : c.steps) {
                sheet.SetActivePage(step.page);
                // The name field has a separate id constant on each page; the casts give both arms
                // of the conditional one type.
                const UINT name = step.page == 0 ? UINT(UserDetailsWorkDlg::IDC_NAME) : UINT(UserDetailsHomeDlg::IDC_NAME);
                // Typing is the last step in each case, so any page shown up to then must still
                // have the stored name.
                EXPECT_EQ(Edit(sheet, name)->text(), QStringLiteral("Old Name"));
                if (step.typeName)
                    Edit(sheet, name)->setText(QStringLiteral("New Name"));
            }
        }));
        EXPECT_EQ(Stored(0), QStringLiteral("New Name"));
        EXPECT_EQ(Stored(5), QStringLiteral("555 0199")) << "the home phone stays";
        // The next time, the home page shows the new name.
        EXPECT_FALSE(Run(false, [](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            sheet.SetActivePage(1);
            EXPECT_EQ(Edit(sheet, UserDetailsHomeDlg::IDC_NAME)->text(), QStringLiteral("New Name"));
        }));
    }
}

TEST_F(UserDetailsSheet, UpdateIsOneStepThatUndoes)
{
    GlyphFieldUserDetails::WriteDetail(15, CString(u"Baker"));
    // Taken after the direct write above, so that the later comparison measures the Update alone.
    const int before = Steps();
    EXPECT_TRUE(Run(true, [](QWidget& window) {
        auto& sheet = dynamic_cast<CPropertySheet&>(window);
        sheet.SetActivePage(0);
        Edit(sheet, UserDetailsWorkDlg::IDC_JOB_TITLE)->setText(QStringLiteral("Head Baker"));
        Edit(sheet, UserDetailsWorkDlg::IDC_MOTTO)->setText(QStringLiteral("Fresh daily"));
        sheet.SetActivePage(1);
        Edit(sheet, UserDetailsHomeDlg::IDC_EMAIL)->setText(QStringLiteral("ann@example.org"));
    }));
    EXPECT_EQ(Stored(15), QStringLiteral("Head Baker"));
    EXPECT_EQ(Stored(20), QStringLiteral("Fresh daily"));
    EXPECT_EQ(Stored(8), QStringLiteral("ann@example.org"));
    // Three details on two pages change, but the stack may grow by one only. The test stops here
    // otherwise, as the single Undo below could not be judged.
    ASSERT_EQ(Steps(), before + 1);
    ASSERT_TRUE(m_site.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(Stored(15), QStringLiteral("Baker"));
    // Details that had no value before the Update go back to empty, just as detail 15 goes back to
    // "Baker".
    EXPECT_EQ(Stored(20), QString());
    EXPECT_EQ(Stored(8), QString());
}

// A custom detail is stored with its label; a value holding the separator
// splits at its first one, and Rename gives the row a new label.
TEST_F(UserDetailsSheet, CustomRowsShowTheirLabelsAndRenameRelabels)
{
    // Splitting at the first separator keeps "a>=b" whole as the value under the label "Rule";
    // splitting at the last would cut the value short.
    GlyphFieldUserDetails::WriteDetailAndLabel(22, CString(u"a>=b"), CString(u"Rule"));
    EXPECT_TRUE(Run(
        true,
        [](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            sheet.SetActivePage(2);
            auto* label = sheet.findChild<QLabel*>(QString::number(UserDetailsCustomDlg::IDC_FIRST_LABEL));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), QStringLiteral("Rule"));
            EXPECT_EQ(Edit(sheet, UserDetailsCustomDlg::IDC_FIRST_VALUE)->text(), QStringLiteral("a>=b"));
            // The second row renamed, then given a value.
            sheet.findChild<QPushButton*>(QString::number(UserDetailsCustomDlg::IDC_FIRST_RENAME + 3))->click();
            Edit(sheet, UserDetailsCustomDlg::IDC_FIRST_VALUE + 3)->setText(QStringLiteral("42"));
        },
        [](ScriptedDialogs& dialogs) {
            dialogs.AnswerOK([](QWidget& window) {
                auto& rename = dynamic_cast<UserDetailsCustomRelabelDlg&>(window);
                // Detail 23 has no label written by the test, so the expected text is asked for
                // and not spelled out.
                EXPECT_EQ(rename.GetName().ToQString(), GlyphFieldUserDetails::GetDetailLabel(23).ToQString());
                auto* edit = rename.findChild<QLineEdit*>(QString::number(UserDetailsCustomRelabelDlg::IDC_NAME));
                ASSERT_TRUE(edit);
                edit->setText(QStringLiteral("Shoe size"));
            });
        }));
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(22, false).ToQString(), QStringLiteral("a>=b"));
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, true).ToQString(), QStringLiteral("Shoe size"));
    // Label and value were entered in different dialogs and must both survive the one Update.
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, false).ToQString(), QStringLiteral("42"));
}

} // namespace
