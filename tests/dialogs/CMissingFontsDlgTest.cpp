/*
 * Drives the missing fonts dialog twice over: with no font manager set, and with a scripted one
 * that knows a chosen set of fonts. The same typeface list feeds each test, and the dialog is
 * expected to list the absent ones once each. After InitDialog the rows wait as "Searching" when a
 * manager exists, and LookUpNext is called until it returns false to settle them. Button 2 is the
 * choice to install, and it follows the outcome of those look-ups.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTreeWidget>

#include <set>

#include "dialogs/CMissingFontsDlg.h"
#include "dialogs/VCFontManager.h"
#include "platform/ui/services/DialogService.h"

namespace {

// A font manager that can install the fonts it knows.
class KnownFonts : public VCFontManager
{
public:
    // Registers this object as the manager for as long as it lives. Create it before the dialog,
    // and keep only one alive, because the destructor sets null and does not put an earlier
    // manager back.
    explicit KnownFonts(std::set<QString> known) : m_known(std::move(known)) { VCFontManager::Set(this); }
    ~KnownFonts() override { VCFontManager::Set(nullptr); }
    bool Attach() override { return true; }
    void Release() override {}
    bool CanInstall(const CString& name) override { return m_known.count(name.ToQString()) != 0; }
    // Records the request before giving the answer, so a font that fails to install is still in
    // the list. The last test relies on this to see "Gone" there.
    bool Install(const CString& name) override
    {
        installed.push_back(name.ToQString());
        return CanInstall(name);
    }
    void AnnounceFontChange() override { ++announced; }

    std::vector<QString> installed;
    int announced = 0;

private:
    std::set<QString> m_known;
};

// "Gone" appears twice to show that duplicates are merged, and "Here" is flagged true, so it must
// not be listed. Four entries therefore give two rows, "Gone" and "Lost".
const std::vector<CMissingFontsDlg::Typeface> kTypefaces = {
    {CString(u"Gone"), false}, {CString(u"Here"), true}, {CString(u"Lost"), false}, {CString(u"Gone"), false}};

// Reads the first two columns of each row in display order, so that one comparison checks texts,
// order and count.
std::vector<std::pair<QString, QString>> Rows(const QTreeWidget& list)
{
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows.emplace_back(list.topLevelItem(i)->text(0), list.topLevelItem(i)->text(1));
    return rows;
}

using Rows_t = std::vector<std::pair<QString, QString>>;

// No KnownFonts is alive here, so the rows are final right after InitDialog and there is nothing
// left to look up or install.
TEST(CMissingFontsDlg, WithoutAFontManagerEveryFontIsNotAvailable)
{
    CMissingFontsDlg dialog(kTypefaces);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(Rows(*dialog.GetList()),
              (Rows_t{{QStringLiteral("Gone"), QStringLiteral("Not Available")},
                      {QStringLiteral("Lost"), QStringLiteral("Not Available")}}));
    EXPECT_TRUE(dialog.GetChoiceButton(2)->isHidden());
    EXPECT_FALSE(dialog.LookUpNext());
    EXPECT_FALSE(dialog.InstallMissingFonts());
}

struct LookUpCase
{
    // Becomes the last part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::set<QString> known;
    Rows_t rows;
    bool installEnabled;
};

class CMissingFontsLookUp : public ::testing::TestWithParam<LookUpCase>
{
};

TEST_P(CMissingFontsLookUp, LooksEachFontUpOnceAndOffersInstallingOnlyWhenOneWasFound)
{
    KnownFonts manager(GetParam().known);
    CMissingFontsDlg dialog(kTypefaces);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(Rows(*dialog.GetList()), (Rows_t{{QStringLiteral("Gone"), QStringLiteral("Searching")},
                                               {QStringLiteral("Lost"), QStringLiteral("Searching")}}));
    EXPECT_FALSE(dialog.GetChoiceButton(2)->isHidden());
    EXPECT_FALSE(dialog.GetChoiceButton(2)->isEnabled());
    // The loop body is empty because LookUpNext does the work itself and returns false once
    // nothing is left to look up.
    while (dialog.LookUpNext()) {
    }
    EXPECT_EQ(Rows(*dialog.GetList()), GetParam().rows);
    EXPECT_EQ(dialog.GetChoiceButton(2)->isEnabled(), GetParam().installEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Managers, CMissingFontsLookUp,
    ::testing::Values(LookUpCase{"NothingFound",
                                 {},
                                 {{QStringLiteral("Gone"), QStringLiteral("Not Available")},
                                  {QStringLiteral("Lost"), QStringLiteral("Not Available")}},
                                 false},
                      LookUpCase{"OneFound",
                                 {QStringLiteral("Lost")},
                                 {{QStringLiteral("Gone"), QStringLiteral("Not Available")},
                                  {QStringLiteral("Lost"), QStringLiteral("Located")}},
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CMissingFontsDlg, EndsWithTheChoiceAndInstallsWhatIsMissing)
{
    KnownFonts manager({QStringLiteral("Lost")});
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        // The look-ups run to the end first, so that choice 2 is picked in the state where "Lost"
        // is located.
        auto& dialog = static_cast<CMissingFontsDlg&>(window);
        while (dialog.LookUpNext()) {
        }
        dialog.GetChoiceButton(2)->setChecked(true);
    });
    CMissingFontsDlg dialog(kTypefaces);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), 2);
    // One success is enough for true: "Gone" is refused and "Lost" is installed. The two requests
    // lead to a single announcement.
    EXPECT_TRUE(dialog.InstallMissingFonts());
    EXPECT_EQ(manager.installed,
              (std::vector<QString>{QStringLiteral("Gone"), QStringLiteral("Lost")}));
    EXPECT_EQ(manager.announced, 1);
}

} // namespace
