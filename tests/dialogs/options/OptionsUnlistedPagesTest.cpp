/*
 * Opens two option pages as modal dialogs of their own, outside the options dialog, works their
 * controls through a script and ends them with OK. The checks then read the stored settings, and
 * for the first page also whether the change was applied to the document. The test class names the
 * settings involved so that they can be put back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/options/OptionsManagerEPS.h"
#include "dialogs/options/OptionsManagerHTMLMail.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

class OptionsUnlistedPagesTest : public OptionsDialogFixture
{
protected:
    KeptAppSettings m_keptPages{{u"EPS Preview DPI", u"EPS Preview Enable", u"Send HTML Mail using Dornel",
                                 u"Send HTML Mail using Server", u"Send HTML Mail as Image"}};
};

} // namespace

TEST_F(OptionsUnlistedPagesTest, TheEpsResolutionIsKeptBetweenOneAndSixHundredAndOnlyAChangeReachesTheSite)
{
    struct Case
    {
        const char* typed;
        bool preview;
        int stored;
        bool applied;
    };
    SetAppSetting(u"EPS Preview DPI", 96);
    SetAppSetting(u"EPS Preview Enable", true);
    const Case cases[] = {
        {"96", true, 96, false},   {"0", true, 96, false},    {"abc", true, 96, false},
        {"1200", true, 600, true}, {"600", false, 600, true},
    };
    // The rows run in order and each starts from what the row before stored. "0" and "abc" leave
    // 96 standing, "1200" is cut to 600, and the last row types that same 600, so its change is
    // the preview switch alone.
    for (const Case& row : cases) {
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& page) {
            EXPECT_EQ(Find<QComboBox>(page, OptionsManagerEPS::IDC_RESOLUTION)->count(), 6);
            // The text goes into the edit part, so values beyond the six listed can be tried.
            Find<QComboBox>(page, OptionsManagerEPS::IDC_RESOLUTION)
                ->setEditText(QString::fromUtf8(row.typed));
            Find<QCheckBox>(page, OptionsManagerEPS::IDC_PREVIEW)->setChecked(row.preview);
        });
        // A local that outlives DoModal, since it is asked afterwards what it applied.
        OptionsManagerEPS page(&m_fixture.GetDocument(), nullptr);
        ASSERT_EQ(page.DoModal(), IDOK);
        EXPECT_EQ(Stored<int>(u"EPS Preview DPI"), row.stored) << row.typed;
        EXPECT_EQ(Stored<bool>(u"EPS Preview Enable"), row.preview);
        EXPECT_EQ(page.GetAppliedToDocument(), row.applied) << row.typed;
    }
}

TEST_F(OptionsUnlistedPagesTest, WithAMailProgramItCannotDriveTheProgramSendsAndTheServerIsTrimmed)
{
    using M = OptionsManagerHTMLMail;
    // The opposite of the expected result, so the true found at the end must have been written by
    // OK.
    SetAppSetting(u"Send HTML Mail using Dornel", false);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& page) {
        // No mail program here is one the program drives.
        EXPECT_FALSE(Find<QRadioButton>(page, M::IDC_USE_CLIENT)->isEnabled());
        EXPECT_TRUE(Find<QRadioButton>(page, M::IDC_USE_PROGRAM)->isChecked());
        EXPECT_TRUE(Find<QLineEdit>(page, M::IDC_SERVER)->isEnabled());
        EXPECT_EQ(Find<QRadioButton>(page, M::IDC_USE_PROGRAM)->text(),
                  QStringLiteral("Send HTML E-mail using Tessary"));
        Find<QLineEdit>(page, M::IDC_SERVER)->setText(QStringLiteral("  smtp.example.org  "));
        Find<QCheckBox>(page, M::IDC_AS_IMAGE)->setChecked(true);
    });
    OptionsManagerHTMLMail page(&m_fixture.GetDocument(), nullptr);
    ASSERT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(Stored<bool>(u"Send HTML Mail using Dornel"));
    EXPECT_EQ(Stored<CString>(u"Send HTML Mail using Server"), CString(u"smtp.example.org"));
    EXPECT_TRUE(Stored<bool>(u"Send HTML Mail as Image"));
}
