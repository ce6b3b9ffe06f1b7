#include <gtest/gtest.h>

#include <QStringList>

#include "platform/mfc/CCommandLineInfo.h"
#include "platform/mfc/CWinApp.h"

namespace {

CCommandLineInfo Parse(const QStringList& arguments)
{
    CWinApp app;
    app.SetArguments(QStringList{QStringLiteral("tessary")} + arguments);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    return info;
}

} // namespace

TEST(CCommandLineInfoTest, ShellCommandsAndFlags)
{
    struct Case
    {
        QStringList arguments;
        CCommandLineInfo::ShellCommand command;
        bool embedded;
        bool automated;
        bool splash;
        QString file;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, false, false, true, {}},
        {{QStringLiteral("/tmp/a.tsy")}, CCommandLineInfo::FileOpen, false, false, true, QStringLiteral("/tmp/a.tsy")},
        {{QStringLiteral("-p"), QStringLiteral("a.tsy")}, CCommandLineInfo::FilePrint, false, false, true, QStringLiteral("a.tsy")},
        {{QStringLiteral("/EMBEDDING")}, CCommandLineInfo::FileNew, true, false, false, {}},
        {{QStringLiteral("-Automation")}, CCommandLineInfo::FileNew, false, true, false, {}},
        {{QStringLiteral("/Regserver")}, CCommandLineInfo::AppRegister, false, false, true, {}},
        {{QStringLiteral("/Unregister")}, CCommandLineInfo::AppUnregister, false, false, true, {}},
        {{QStringLiteral("/unknown"), QStringLiteral("b")}, CCommandLineInfo::FileOpen, false, false, true, QStringLiteral("b")},
    };
    for (const Case& c : cases) {
        const CCommandLineInfo info = Parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
        EXPECT_EQ(info.m_bRunAutomated, c.automated);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
        EXPECT_EQ(info.m_strFileName.ToQString(), c.file);
    }
}
