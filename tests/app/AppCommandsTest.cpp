/*
 * Starts the whole program against an installation registry written for the test, sends it
 * commands, and checks what reached the desktop and which messages were shown. The registry is
 * written before each start. ScriptedDesktop records the addresses opened and can be told to
 * refuse, while the environment's message boxes record the ids, so no browser or dialog is needed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <functional>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr UINT kFirstWebLink = 38500;
constexpr UINT kTutorials = 34559;
constexpr UINT kHtmlSamples = 35045;
constexpr UINT kCannotPreview = 2435;
constexpr UINT kCannotOpenFile = 1438;

// The installation's registry of the environment, filled as given.
void WriteInstallation(AppTestEnvironment& env, const std::function<void(VCRegistry&)>& fill)
{
    // Filled in memory and written out as text, then named as the installation file beside the
    // environment's own user file.
    VCRegistry install(0);
    fill(install);
    const QString path = env.m_dir.File(QStringLiteral("install.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(install.WriteText());
    file.close();
    VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")), path);
}

// Compares the text with its mnemonic mark, so callers pass "&Help". Gives null when no top-level
// menu matches.
QMenu* TopMenu(CMainFrame& frame, const QString& text)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu() && action->text() == text)
            return action->menu();
    return nullptr;
}

} // namespace

// The Help menu lists the installation's web links; each opens its address
// in the browser, a link past the list does nothing, and a link the
// desktop cannot show says so.
TEST(AppCommands, WebLinksOfTheHelpMenu)
{
    AppTestEnvironment env;
    WriteInstallation(env, [](VCRegistry& install) {
        install.Set(CString(u"WebSites\\Site Gallery"), CString(u"URL"), CString(u"https://example.org/gallery"));
        install.Set(CString(u"WebSites\\Forum"), CString(u"URL"), CString(u"https://example.org/forum"));
    });
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    CMainFrame& frame = *app->GetMainFrame();
    QMenu* help = TopMenu(frame, QStringLiteral("&Help"));
    ASSERT_TRUE(help);
    // The menu is never opened here, so the signal is sent by hand before its entries are read.
    emit help->aboutToShow();
    QStringList shown;
    QAction* forum = nullptr;
    // Links are told from the other entries by the "online:" prefix of their data. The expected
    // list also fixes their order: Site Gallery before Forum, as they were set, not by alphabet.
    for (QAction* action : help->actions())
        if (action->data().toString().startsWith(QLatin1String("online:"))) {
            shown << action->text();
            if (action->text() == QStringLiteral("Forum"))
                forum = action;
        }
    EXPECT_EQ(shown, (QStringList{"Site Gallery", "Forum"}));
    EXPECT_FALSE(frame.GetCommandBars()->GetAction(kFirstWebLink)->isVisible());

    ScriptedDesktop desktop;
    ASSERT_TRUE(forum);
    forum->trigger();
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl(QStringLiteral("https://example.org/forum")));

    // Two links are listed, so the sixth command of the range has none behind it.
    VUICommandBars::DispatchCommand(frame, kFirstWebLink + 5);
    EXPECT_EQ(desktop.GetCalls().size(), 1u) << "no link there";
    desktop.SetAnswer(false);
    VUICommandBars::DispatchCommand(frame, kFirstWebLink);
    // Comparing the whole list shows that the refused link gave one message and that the command
    // without a link gave none.
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{kCannotPreview});
    app->ExitInstance();
}

// Tutorials: the resource path when its file is there, else the main
// path; neither there gives message 1438 with the path. An installation
// without HTML samples says the samples cannot be shown.
TEST(AppCommands, TutorialsAndSamples)
{
    AppTestEnvironment env;
    const QString main = env.m_dir.File(QStringLiteral("tutorials.html"));
    const QString resources = env.m_dir.File(QStringLiteral("tutorials-res.html"));
    // Creates an empty file and closes it at the end of the statement. The other path, resources,
    // is never created, which is what makes it the missing one.
    QFile(main).open(QIODevice::WriteOnly);
    struct Case
    {
        const char* what;
        QString resourcePath;
        QString mainPath;
        QString opened;  // empty: the message instead
    };
    // In the first case the existing file stands as the resource path and the main path is
    // missing, so opening it proves that the resource path is tried first.
    const Case cases[] = {
        {"resource file there", main, env.m_dir.File(QStringLiteral("none.html")), main},
        {"resource file missing", resources, main, main},
        {"neither there", resources, env.m_dir.File(QStringLiteral("none.html")), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the registry anew before its own program starts.
        WriteInstallation(env, [&c](VCRegistry& install) {
            install.Set(CString(u"Directories"), CString(u"TutorialsResPath"), CString(c.resourcePath));
            install.Set(CString(u"Directories"), CString(u"TutorialsPath"), CString(c.mainPath));
        });
        auto app = env.StartProgram();
        ASSERT_TRUE(app);
        ScriptedDesktop desktop;
        // The message record lives as long as env and grows from case to case, so counts are
        // compared with this value. The desktop is new in each case and is counted from zero.
        const std::size_t before = env.m_boxes.GetShown().size();
        VUICommandBars::DispatchCommand(*app->GetMainFrame(), kTutorials);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(desktop.GetCalls().empty());
            ASSERT_EQ(env.m_boxes.GetShown().size(), before + 1);
            EXPECT_EQ(env.m_boxes.GetShown().back().stringId, kCannotOpenFile);
            // The message names the main path, not the resource path that was tried first.
            EXPECT_TRUE(env.m_boxes.GetShown().back().text.ToQString().contains(c.mainPath));
        } else {
            ASSERT_EQ(desktop.GetCalls().size(), 1u);
            EXPECT_EQ(desktop.GetCalls()[0].url, QUrl::fromLocalFile(c.opened));
            EXPECT_EQ(env.m_boxes.GetShown().size(), before);
        }
        // The registry written above holds only the two tutorial paths, so the samples command
        // fails in all three cases. Only the last message is checked, since the third case has
        // already added one.
        VUICommandBars::DispatchCommand(*app->GetMainFrame(), kHtmlSamples);
        EXPECT_EQ(env.m_boxes.GetShown().back().stringId, kCannotPreview);
        app->ExitInstance();
    }
}
