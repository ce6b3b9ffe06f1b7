/*
 * Drives the running program by keystrokes through its picture export, then checks what that
 * leaves on disk. The step function works through the two dialogs, waits for the exported file and
 * reads it back into a display list, whose size is compared with the page's. The test then exits
 * the program and looks up the chosen filter in the settings file under the same temporary
 * directory. Order matters: the page must be open before the export, and the program must have
 * exited before the settings are read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "support/TempDir.h"

namespace {

// File > Export As Picture with a name ending ".emf", the vector export
// options taken: the page is written as an enhanced metafile that our
// reader reads at the page's size.
void ExportAsEnhancedMetafileStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("e")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Export as Picture$"));
    ASSERT_FALSE(dialog.isEmpty()) << "File > Export As Picture shows its file dialog\n"
                                   << program.VisibleWindows().toStdString();
    const QString path = dir.File(QStringLiteral("road-page.emf"));
    ASSERT_TRUE(program.Type(dialog, path));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Export as Picture$")));
    // The vector export options, titled with the filter's name, taken as
    // they are.
    const QString options = program.WaitForWindow(QStringLiteral("^Windows Enhanced Metafile$"));
    ASSERT_FALSE(options.isEmpty()) << "the vector export options are asked for\n"
                                    << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(options, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Windows Enhanced Metafile$")));
    QByteArray bytes;
    // A file that can't be opened yet, or is still empty, leaves the buffer empty and costs
    // another round, up to 120 of them.
    for (int i = 0; i < 120 && bytes.isEmpty(); ++i) {
        program.Settle(250);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    ASSERT_FALSE(bytes.isEmpty()) << "the page is written as " << path.toStdString() << "\n"
                                  << program.GetErrors().toStdString();
    VorelGDI::MetafileDisplayList list;
    QString error;
    ASSERT_TRUE(VorelGDI::ReadEmf(bytes, list, error)) << error.toStdString();
    int width = 0, height = 0;
    RoadSitePagePixels(width, height);
    // Bounds over units per inch gives inches, and times 96 gives pixels: 850 units at 100 per
    // inch are 8.5 inches, or 816 pixels. One pixel of difference is allowed for rounding.
    EXPECT_NEAR(list.bounds.width() / list.unitsPerInch * 96, width, 1.0) << "the page's width";
    EXPECT_NEAR(list.bounds.height() / list.unitsPerInch * 96, height, 1.0) << "the page's height";
    EXPECT_GT(list.records.size(), 20u) << "the page's objects are recorded";
    program.Settle(250);
}

} // namespace

// The export, then File > Exit: the user's settings keep the enhanced
// metafile as the current export filter for the next start.
TEST(Road, ThePageIsExportedAsAnEnhancedMetafile)
{
    // Locals are destroyed in reverse order, so the display and the directory both outlive the
    // program that uses them.
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::FirstPage);
    // A failed ASSERT returns only from the function it stands in, so the test has to ask before
    // going on with a page that may not be open.
    if (::testing::Test::HasFatalFailure())
        return;
    ExportAsEnhancedMetafileStep(program, window, dir);
    if (::testing::Test::HasFatalFailure())
        return;
    road::ExitDiscardingChanges(program, window);
    VCRegistry settings(0);
    // The path starts with the "home" directory handed to the program above, so these are this
    // run's own settings.
    ASSERT_TRUE(settings.Open(dir.File(QStringLiteral("home/XDG_CONFIG_HOME/tessary/registry.txt"))));
    EXPECT_EQ(settings.GetString(CString(u"GraphicExportFilters"), CString(u"Current")),
              CString(u"{CA3B77FD-9D49-4FCD-A0B5-F33176FBDBD5}"))
        << "the lists' settings are saved at exit";
}
