/*
 * Runs the font folder watch against real files and the real fontconfig. The fixture writes a
 * configuration that adds an empty folder, points FONTCONFIG_FILE at it and makes fontconfig start
 * again. The tests then copy fonts in or remove them and handle events until the watch has called
 * back. The callbacks call OnFontChange themselves, and the font lists are checked after that.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <optional>

#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCFontFolderWatch.h"
#include "platform/gdi/fonts/VCFontListener.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

const QString kLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

// Handles events between checks, because the test runs no event loop that would deliver the
// watch's notifications. The condition is asked once more at the end, so one that comes true in
// the last pass still counts.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 20000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return done();
}

struct CountingListener : VCFontListener
{
    void OnFontsUpdated() override { ++updates; }
    int updates = 0;
};

// Fontconfig reads the tests' own fonts and a folder of the test's, empty
// at first, as a user's font folder; the run's own set-up comes back after.
class FontFolderWatchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(kLiberation + QStringLiteral("LiberationSerif-Regular.ttf")))
            GTEST_SKIP() << "the Liberation fonts are not installed";
        // The folder has to exist before the configuration naming it is read and before a watch is
        // set on it.
        QDir().mkpath(m_fonts);
        const QByteArray testsConf = qgetenv("FONTCONFIG_FILE");
        QFile conf(m_dir.File(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("<?xml version=\"1.0\"?>\n<fontconfig>\n");
        // Including the earlier configuration keeps the tests' own fonts available; without it
        // fontconfig would know only the new folder.
        if (!testsConf.isEmpty())
            conf.write("  <include>" + testsConf + "</include>\n");
        conf.write("  <dir>" + m_fonts.toUtf8() + "</dir>\n</fontconfig>\n");
        // Closing writes out what is still buffered, so fontconfig reads a complete file below.
        conf.close();
        // The variable must be set before FcInitReinitialize, which looks it up while loading the
        // configuration.
        m_environment.emplace("FONTCONFIG_FILE", conf.fileName().toUtf8());
        FcInitReinitialize();
        VCFontCollections::Instance().AnnounceFontsUpdate();
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp. The variable was never replaced then, so there
        // is nothing to put back.
        if (!m_environment)
            return;
        // The variable goes back first, so that the update in OnFontChange works with the run's
        // own configuration again.
        m_environment.reset();
        QDir(m_fonts).removeRecursively();
        VCFontCollections::Instance().OnFontChange();
    }

    static bool Lists(const char16_t* face)
    {
        return VCFontCollections::Instance().InstalledFontCollection().Contains(CString(face));
    }

    TempDir m_dir;
    // Initialised from m_dir, which therefore has to be declared before it.
    QString m_fonts = m_dir.File(QStringLiteral("fonts"));
    std::optional<ScopedEnvironment> m_environment;
};

} // namespace

TEST_F(FontFolderWatchTest, AFontCopiedInWhileRunningIsListedAndDrawnAndGoesWhenRemoved)
{
    // The face must be unknown to both lookups at the start, or finding it later would prove
    // nothing.
    ASSERT_FALSE(Lists(u"Liberation Serif"));
    ASSERT_FALSE(VCFontMap::IsInstalled(CString(u"Liberation Serif")));
    CountingListener listener;
    VCFontCollections::Instance().AddListener(&listener);
    int changes = 0;
    // The callback writes to changes by reference, so the counter is declared before the watch and
    // outlives it.
    VCFontFolderWatch watch([&] {
        ++changes;
        VCFontCollections::Instance().OnFontChange();
    });
    EXPECT_TRUE(watch.GetFolders().contains(m_fonts)) << watch.GetFolders().join(u' ').toStdString();

    ASSERT_TRUE(QFile::copy(kLiberation + QStringLiteral("LiberationSerif-Regular.ttf"),
                            QDir(m_fonts).filePath(QStringLiteral("LiberationSerif-Regular.ttf"))));
    ASSERT_TRUE(WaitFor([&] { return changes > 0; }));
    EXPECT_TRUE(Lists(u"Liberation Serif"));
    EXPECT_GE(listener.updates, 1);
    // Qt's own font database draws it too, and the face's details are read.
    EXPECT_TRUE(VCFontMap::IsInstalled(CString(u"Liberation Serif")));
    LOGFONT font;
    EXPECT_TRUE(VCInstalledFonts::GetLogFont(CString(u"Liberation Serif"), font));
    // The high four bits hold the font family and the low ones the pitch, so the mask leaves only
    // the family to compare.
    EXPECT_EQ(font.lfPitchAndFamily & 0xF0, FF_ROMAN);

    // The copy may have caused more than one callback, so the removal is measured from the count
    // reached here.
    const int before = changes;
    ASSERT_TRUE(QFile::remove(QDir(m_fonts).filePath(QStringLiteral("LiberationSerif-Regular.ttf"))));
    ASSERT_TRUE(WaitFor([&] { return changes > before; }));
    EXPECT_FALSE(Lists(u"Liberation Serif"));
    EXPECT_FALSE(VCFontMap::IsInstalled(CString(u"Liberation Serif")));
    VCFontCollections::Instance().RemoveListener(&listener);
}

TEST_F(FontFolderWatchTest, ACopyOfManyFilesAndAFolderMadeInsideAreOneChangeEach)
{
    int changes = 0;
    VCFontFolderWatch watch([&] {
        ++changes;
        VCFontCollections::Instance().OnFontChange();
    });
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf"})
        ASSERT_TRUE(QFile::copy(kLiberation + QLatin1String(file), QDir(m_fonts).filePath(QLatin1String(file))));
    ASSERT_TRUE(WaitFor([&] { return changes > 0; }));
    // The sleep handles no events. A second callback that fell due in these three quiet periods
    // would run in the processEvents call after it and raise the count above 1.
    QThread::msleep(3 * VCFontFolderWatch::kQuietMilliseconds);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Lists(u"Liberation Sans"));
    EXPECT_TRUE(Lists(u"Liberation Mono"));

    // A font in a folder made inside a font folder, as font installers do.
    const QString sub = QDir(m_fonts).filePath(QStringLiteral("serif"));
    ASSERT_TRUE(QDir().mkpath(sub));
    // Waits for the new folder to be watched as well as for the callback; a font copied in earlier
    // could go unnoticed.
    ASSERT_TRUE(WaitFor([&] { return changes > 1 && watch.GetFolders().contains(sub); }));
    const int before = changes;
    ASSERT_TRUE(QFile::copy(kLiberation + QStringLiteral("LiberationSerif-Regular.ttf"),
                            QDir(sub).filePath(QStringLiteral("LiberationSerif-Regular.ttf"))));
    ASSERT_TRUE(WaitFor([&] { return changes > before; }));
    EXPECT_TRUE(Lists(u"Liberation Serif"));
}
