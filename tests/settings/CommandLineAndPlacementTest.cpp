/*
 * Checks the switches that CCustomCommandLineInfo takes from the command line and the window
 * position that WindowPlacement keeps in the user registry. Both tests touch program-wide state:
 * the translation switches set folders in VCTranslateFolders, and the placement test redirects the
 * registry to a temporary folder until its last line.
 */
#include <gtest/gtest.h>

#include "support/ParseArguments.h"

#include <QGuiApplication>
#include <QScreen>

#include "support/TempDir.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/strings/VCTranslateFolders.h"
#include "platform/mfc/CWinApp.h"
#include "settings/CCustomCommandLineInfo.h"
#include "settings/WindowPlacement.h"

namespace {

CCustomCommandLineInfo Parse(const QStringList& arguments)
{
    return ParseArguments<CCustomCommandLineInfo>(arguments);
}

} // namespace

TEST(CCustomCommandLineInfoTest, TheProgramsSwitches)
{
    struct Case
    {
        QStringList arguments;
        bool wizard, templ, registration, splash;
        QString file;
    };
    // Switch names are case-sensitive, so /wizard sets nothing, while a slash and a dash work
    // alike and in either order. Template without a prefix counts twice, as the switch and as the
    // file name. The two registration switches also turn the splash screen off.
    const Case cases[] = {
        {{QStringLiteral("/wizard")}, false, false, false, true, {}},
        {{QStringLiteral("/Wizard"), QStringLiteral("-Template")}, true, true, false, true, {}},
        {{QStringLiteral("-Template"), QStringLiteral("/Wizard")}, true, true, false, true, {}},
        {{QStringLiteral("Template")}, false, true, false, true, QStringLiteral("Template")},
        {{QStringLiteral("/Regserver")}, false, false, true, false, {}},
        {{QStringLiteral("/Unregister")}, false, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CCustomCommandLineInfo info = Parse(c.arguments);
        EXPECT_EQ(info.m_bWizard, c.wizard);
        EXPECT_EQ(info.m_bTemplate, c.templ);
        EXPECT_EQ(info.m_bRegistrationRun, c.registration);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
        EXPECT_EQ(info.m_strFileName.ToQString(), c.file);
    }

    VCTranslateFolders::InitTranslation(CString());
    // The import switch shows only in the static import folder; the export switch sets both a flag
    // and its folder.
    const CCustomCommandLineInfo import = Parse({QStringLiteral("/TranslationImport")});
    EXPECT_FALSE(import.m_bTranslationExport);
    EXPECT_EQ(VCTranslateFolders::GetImportFolder(), CString(u"c:\\translation"));
    EXPECT_TRUE(Parse({QStringLiteral("-TranslationExport")}).m_bTranslationExport);
    EXPECT_EQ(VCTranslateFolders::GetExportFolder(), CString(u"c:\\translation"));
}

TEST(WindowPlacementTest, StoredBytesComeBackOnlyWhenWholeAndOnScreen)
{
    TempDir dir;
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    WINDOWPLACEMENT saved;
    saved.showCmd = 3;
    // Measured from the corner of the primary screen, so the 400 by 300 window is visible wherever
    // that screen lies.
    saved.rcNormalPosition = RECT{screen.left() + 10, screen.top() + 20, screen.left() + 410, screen.top() + 320};
    const QByteArray bytes = WindowPlacement::ToBytes(saved);
    // Three 4-byte numbers, two points of 8 bytes and a rectangle of 16 make 44.
    ASSERT_EQ(bytes.size(), 44);

    WindowPlacement placement(CString(u"InsertField"));
    EXPECT_EQ(placement.Save(saved), 1);
    WINDOWPLACEMENT loaded;
    ASSERT_TRUE(placement.Load(loaded));
    EXPECT_EQ(WindowPlacement::ToBytes(loaded), bytes);
    EXPECT_EQ(loaded.showCmd, 3u);

    VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    // Four bytes short of a whole placement, stored over the good value.
    user->Set(CString(), CString(u"InsertField"), bytes.left(40));
    WINDOWPLACEMENT untouched;
    EXPECT_FALSE(placement.Load(untouched)) << "another length is refused";
    // A refused load leaves the caller's structure as it was: showCmd still has its initial 1, not
    // the saved 3.
    EXPECT_EQ(untouched.showCmd, 1u);

    WINDOWPLACEMENT gone = saved;
    gone.rcNormalPosition = RECT{screen.right() + 5000, 0, screen.right() + 5400, 300};
    // Saving does not stop the off-screen position from being stored; the refusal comes from Load,
    // which looks at the screens present at that moment.
    placement.Save(gone);
    EXPECT_FALSE(placement.Load(untouched)) << "a placement on a screen no longer there is refused";
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}
