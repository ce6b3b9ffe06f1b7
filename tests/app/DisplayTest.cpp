#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>
#include <set>

#include "document/DornelDoc.h"
#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/ArcObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/TempDir.h"
#include "support/ToolClassNames.h"
#include "support/XvfbServer.h"

// The program on a real X display: Xvfb picks a free display and says
// which; the program starts, shows its window and says what it shows.
TEST(DisplayTest, TheProgramOpensItsWindowOnADisplay)
{
    XvfbServer server;
    ASSERT_NO_FATAL_FAILURE(server.Start());

    TempDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TESSARY_REPORT_WINDOW"), QStringLiteral("1"));
    const QString grabPath = dir.File(QStringLiteral("view.png"));
    environment.insert(QStringLiteral("TESSARY_REPORT_GRAB"), grabPath);
    const QString commandsPath = dir.File(QStringLiteral("commands.tsv"));
    environment.insert(QStringLiteral("TESSARY_REPORT_COMMANDS"), commandsPath);
    QStringList tools;
    for (const char* name : kToolClassNames)
        tools << QString::fromLatin1(name);
    environment.insert(QStringLiteral("TESSARY_REPORT_TOOLS"), tools.join(QLatin1Char(',')));
    // The display libraries keep allocations to the end; the program's own
    // leaks are the other tests' business.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
#if defined(TESSARY_TSAN_PRELOAD)
    // Under ThreadSanitizer, the thread set-up the test programs have.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TESSARY_TSAN_PRELOAD));
#endif
    // Its own temporary folder too: backups other runs left must not open.
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"}) {
        QDir().mkpath(dir.File(QString::fromLatin1(name)));
        environment.insert(QString::fromLatin1(name), dir.File(QString::fromLatin1(name)));
    }
    // A three-page site written by our own saver.
    const QString site = dir.File(QStringLiteral("three-pages.tsy"));
    {
        DornelDoc document;
        for (int i = 0; i < 3; ++i) {
            auto* spread = new Spread(&document, i);
            spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
            document.GetSpreads().Add(spread);
            auto* disc = new ArcObject;
            disc->SetArc(CPoint(40000, 40000), 40000, 40000, 0, 6.2831853, 0, true);
            const VorelGDI::CFillSolid fill(0x3060C0u + DWORD(i) * 0x202000u);
            disc->SetBrushFill(&fill);
            disc->SetTransform(V2DLtTranslate(100000 + i * 50000, 150000));
            spread->GetNextLayer()->AddObject(disc, true);
        }
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(site)));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    const auto steadyMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const qint64 launched = steadyMs();
    program.start(QStringLiteral(TESSARY_PROGRAM), {site});
    const bool finished = program.waitForFinished(60000);
    const qint64 ended = steadyMs();
    if (!finished)
        program.kill();
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    server.Stop();

    ASSERT_TRUE(finished) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("window: three-pages"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("headless seams: none"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("menus: 9"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("toolbars: 9"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("statusbar: 1"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("documents: 1"))) << output.toStdString();
    // When the page first painted, on the steady clock the launcher shares.
    const QRegularExpressionMatch firstPaint =
        QRegularExpression(QStringLiteral("first paint: (-?\\d+)")).match(output);
    ASSERT_TRUE(firstPaint.hasMatch()) << output.toStdString();
    EXPECT_GE(firstPaint.captured(1).toLongLong(), launched);
    EXPECT_LE(firstPaint.captured(1).toLongLong(), ended);
    // The site's first page as the X server shows it in the page view.
    const QImage grab(grabPath);
    ASSERT_FALSE(grab.isNull()) << output.toStdString();
    ExpectMatchesGolden(grab, "view/display-three-pages.png");

    // Every button on the screen, those of each tool's context bar too,
    // paints its icon and every item has one; no text or tooltip is empty or
    // a number, and each tip is its string's.
    QFile commands(commandsPath);
    ASSERT_TRUE(commands.open(QIODevice::ReadOnly)) << output.toStdString();
    int buttons = 0;
    int items = 0;
    int statusButtons = 0;
    int contextButtons = 0;
    std::set<QString> toolsWithBars;
    for (const QString& line : QString::fromUtf8(commands.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        bool isId = false;
        const UINT id = fields[1].toUInt(&isId);
        // A tool's context bar: each button its command's tip and a
        // caption or an icon that paints, a caption-only one its caption.
        if (fields[0].startsWith(QStringLiteral("context:"))) {
            const bool captionOnly = fields[0].endsWith(QStringLiteral("/caption"));
            toolsWithBars.insert(fields[0].mid(8).section(QLatin1Char('/'), 0, 0));
            ++contextButtons;
            bool number = false;
            fields[3].toUInt(&number);
            EXPECT_TRUE(isId && id != 0) << line.toStdString();
            EXPECT_FALSE(fields[3].isEmpty() || number) << line.toStdString();
            EXPECT_EQ(fields[3], VUICommandBars::CommandTip(id)) << line.toStdString();
            if (captionOnly)
                EXPECT_FALSE(fields[2].isEmpty()) << line.toStdString();
            else
                EXPECT_GE(fields[4].toInt(), 8) << "no icon painted: " << line.toStdString();
            continue;
        }
        const bool status = fields[0] == QStringLiteral("status:");
        const bool button =
            status || (fields[0].startsWith(QStringLiteral("bar:")) && !fields[0].contains(QLatin1Char('/')));
        (button ? buttons : items) += 1;
        statusButtons += status ? 1 : 0;
        if (!isId && !button)
            continue; // the browser lists name their own entries
        bool number = false;
        fields[3].toUInt(&number);
        EXPECT_FALSE(fields[2].isEmpty()) << line.toStdString();
        EXPECT_FALSE(fields[3].isEmpty()) << line.toStdString();
        EXPECT_FALSE(number) << line.toStdString();
        if (isId)
            EXPECT_EQ(fields[3], VUICommandBars::CommandTip(id)) << line.toStdString();
        EXPECT_GE(fields[4].toInt(), 8) << "no icon painted: " << line.toStdString();
    }
    EXPECT_GE(buttons, 40);
    EXPECT_GE(items, 40);
    // Home Page, Page/Master Page, Previous and Next Page, Site Manager,
    // Site Structure, Snapping and the studio tabs.
    EXPECT_EQ(statusButtons, 8);
    // Most tools show buttons of their own.
    EXPECT_GE(toolsWithBars.size(), 40u);
    EXPECT_GE(contextButtons, 200);
}
