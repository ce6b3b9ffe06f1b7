/*
 * Runs whole scans against the scanner library's own test device and checks the pages, the
 * messages and the chosen source. A test first writes the device's settings into a shared folder,
 * then makes a Receiver, initialises it and calls Acquire, which returns the number of pages.
 * Pages arrive through the CopyImage override and are kept in m_received, while scripted dialogs
 * and message boxes stand in for the user and record what was shown. The settings folder outlives
 * each test, so a test has to write what it needs and not count on what an earlier one left.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QListWidget>

#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/scan/CTwain.h"
#include "platform/scan/CTwainSourceDlg.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIProgressDlg.h"
#include "support/TempDir.h"

namespace {

// The scanner library reads its folder of settings once a process, so all
// tests share one; each writes the test device's settings it needs there.
QString ConfigFolder()
{
    // Both statics are set up on the first call, in this order, because the second one needs the
    // folder's path. The variable is thus set once, and the folder stays until the process ends.
    static QTemporaryDir folder;
    static const QString path = [] {
        qputenv("SANE_CONFIG_DIR", folder.path().toLocal8Bit());
        return folder.path();
    }();
    return path;
}

void WriteFile(const QString& name, const QByteArray& text)
{
    // Going through ConfigFolder() means the environment variable is set before a test can reach
    // the scanner library, provided it writes its settings first.
    WriteAll(ConfigFolder() + QLatin1Char('/') + name, text);
}

// The test backend listed, with these settings (80 by 100 mm, grey, at 50
// dots per inch unless they say otherwise).
void UseTestDevice(const QByteArray& settings = {}, int devices = 1)
{
    // The backend list is written each time too, since UseNoBackend may have emptied it in an
    // earlier test or case.
    WriteFile(QStringLiteral("dll.conf"), "test\n");
    WriteFile(QStringLiteral("test.conf"), "number_of_devices " + QByteArray::number(devices) +
                                               "\nresolution 50.0\nbr_x 80.0\nbr_y 100.0\n" + settings);
}

void UseNoBackend()
{
    // With no backend named there is no device to find, whatever test.conf still says.
    WriteFile(QStringLiteral("dll.conf"), "");
}

// A connection that keeps what it was handed.
class Receiver : public VorelGDI::CTwain
{
public:
    struct Received
    {
        QImage image;
        VorelGDI::TW_IMAGEINFO info;
    };
    std::vector<Received> m_received;

protected:
    void GetIdentity(VorelGDI::TW_IDENTITY& identity) override { identity.ProductName = CString(u"Scan Test"); }
    // A failed or cancelled scan must not get here, so the tests read an empty m_received as
    // "nothing handed over".
    void CopyImage(const QImage& image, const VorelGDI::TW_IMAGEINFO& info) override
    {
        m_received.push_back({image, info});
    }
};

TEST(CTwain, TheTestDevicesPageArrivesAtItsSizeAndResolution)
{
    UseTestDevice("test-picture \"Color pattern\"\nmode Color\n");
    Receiver twain;
    ASSERT_TRUE(twain.InitTwain(nullptr));
    EXPECT_TRUE(twain.IsValidDriver());
    EXPECT_EQ(twain.GetAppIdentity().ProductName.ToQString(), QStringLiteral("Scan Test"));
    // In place before Acquire, so that a message during the scan is recorded and the empty list
    // below shows there was none.
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(twain.Acquire(1), 1);
    EXPECT_TRUE(boxes.GetShown().empty());
    ASSERT_EQ(twain.m_received.size(), 1u);
    // 80 / 25.4 * 50 is 157.5 and 100 / 25.4 * 50 is 196.9; the part of a pixel left over is
    // dropped in both directions, not rounded up.
    const auto& page = twain.m_received.front();
    // 80 by 100 mm at 50 dots per inch.
    EXPECT_EQ(page.image.size(), QSize(157, 196));
    EXPECT_EQ(page.info.XResolution, 50);
    EXPECT_EQ(page.info.YResolution, 50);
    EXPECT_EQ(page.info.ImageWidth, 157);
    EXPECT_EQ(page.info.BitsPerPixel, 24);
    EXPECT_FALSE(page.image.isGrayscale()) << "the colour pattern has colours";
}

TEST(CTwain, EveryWayADeviceSendsAPageGivesThePicture)
{
    struct Case
    {
        const char* name;
        QByteArray settings;
        // A height of 0 means it cannot be foretold, and the test then only asks for at least one
        // row. The hand scanner's width is 110 / 25.4 * 50 = 216.5, cut to 216.
        QSize size;
    };
    const Case cases[] = {
        {"grey, 1 bit", "depth 1\n", QSize(157, 196)},
        {"grey, 16 bits", "depth 16\n", QSize(157, 196)},
        {"colour, 16 bits", "mode Color\ndepth 16\n", QSize(157, 196)},
        {"colour a frame at a time", "mode Color\nthree-pass true\n", QSize(157, 196)},
        // A hand scanner does not know the height: it is 11 cm wide.
        {"a hand scanner", "hand-scanner true\n", QSize(216, 0)},
        {"in small pieces", "read-limit true\nread-limit-size 100\n", QSize(157, 196)},
    };
    for (const Case& c : cases) {
        // Settings come before the connection, and each case has its own receiver, so m_received
        // holds this case's page alone.
        UseTestDevice(c.settings);
        Receiver twain;
        twain.InitTwain(nullptr);
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(twain.Acquire(1), 1) << c.name;
        EXPECT_TRUE(boxes.GetShown().empty()) << c.name;
        ASSERT_EQ(twain.m_received.size(), 1u) << c.name;
        const QImage& image = twain.m_received.front().image;
        EXPECT_EQ(image.width(), c.size.width()) << c.name;
        if (c.size.height() > 0)
            EXPECT_EQ(image.height(), c.size.height()) << c.name;
        else
            EXPECT_GT(image.height(), 0) << c.name;
    }
}

TEST(CTwain, TheChosenSourceIsTheOneScannedFrom)
{
    UseTestDevice({}, 2);
    Receiver twain;
    twain.InitTwain(nullptr);
    EXPECT_FALSE(twain.HasSource());
    {
        // The list shows both devices; Cancel keeps what was (nothing).
        ScriptedDialogs dialogs;
        // The count is taken inside the callback, while the dialog is open, and carried out by
        // reference. The cast relies on the source dialog being the one shown; the next block
        // checks that by its name.
        int rows = 0;
        dialogs.AnswerCancel([&rows](QWidget& window) { rows = static_cast<CTwainSourceDlg&>(window).GetList()->count(); });
        EXPECT_FALSE(twain.SelectSource());
        EXPECT_EQ(rows, 2);
        EXPECT_FALSE(twain.HasSource());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) { static_cast<CTwainSourceDlg&>(window).GetList()->setCurrentRow(1); });
        EXPECT_TRUE(twain.SelectSource());
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("CTwainSourceDlg")});
    }
    // The second row is the device "test:1", as the devices are numbered from 0.
    EXPECT_EQ(twain.GetSourceName(), QStringLiteral("test:1"));
    {
        // Chosen again, the list starts on it.
        ScriptedDialogs dialogs;
        int current = -1;
        dialogs.AnswerCancel(
            [&current](QWidget& window) { current = static_cast<CTwainSourceDlg&>(window).GetList()->currentRow(); });
        twain.SelectSource();
        EXPECT_EQ(current, 1);
    }
    // One recorder serves both scans below: still empty after the good one, it holds exactly one
    // message after the failed one.
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(twain.Acquire(1), 1);
    EXPECT_TRUE(boxes.GetShown().empty());

    // The chosen device gone: the user is told, and no other one scans.
    UseTestDevice({}, 1);
    // The same connection is used after the settings changed, so this holds only if Acquire looks
    // for the devices again and does not trust what it found earlier.
    EXPECT_EQ(twain.Acquire(1), 0);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{VorelGDI::CTwain::IDS_SCANNER_MISSING});
    EXPECT_TRUE(boxes.GetShown().back().text.ToQString().contains(QStringLiteral("\"test:1\"")));
    // Still the one page of the earlier scan.
    EXPECT_EQ(twain.m_received.size(), 1u);
}

TEST(CTwain, AFailureIsToldAndHandsNothingOver)
{
    struct Case
    {
        const char* name;
        QByteArray settings;
        bool backend;
        UINT message;
        // Part of the text expected for the device's status, compared without regard to case; null
        // where the message carries no such reason.
        const char* reason;
    };
    const Case cases[] = {
        {"no device", {}, false, VorelGDI::CTwain::IDS_NO_SCANNER, nullptr},
        {"a device error", "read-status-code \"SANE_STATUS_IO_ERROR\"\n", true, VorelGDI::CTwain::IDS_SCAN_FAILED,
         "Error during device I/O"},
        {"a paper jam", "read-status-code \"SANE_STATUS_JAMMED\"\n", true, VorelGDI::CTwain::IDS_SCAN_FAILED,
         "jammed"},
        {"an empty feeder", "read-status-code \"SANE_STATUS_NO_DOCS\"\n", true, VorelGDI::CTwain::IDS_SCAN_FAILED,
         "out of documents"},
        {"cancelled at the device", "read-status-code \"SANE_STATUS_CANCELLED\"\n", true,
         VorelGDI::CTwain::IDS_SCAN_CANCELLED, nullptr},
    };
    for (const Case& c : cases) {
        if (c.backend)
            UseTestDevice(c.settings);
        else
            UseNoBackend();
        Receiver twain;
        twain.InitTwain(nullptr);
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(twain.Acquire(1), 0) << c.name;
        EXPECT_TRUE(twain.m_received.empty()) << c.name;
        // Must stop the test on a mismatch, as the next line takes the front of the list.
        ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{c.message}) << c.name;
        const QString text = boxes.GetShown().front().text.ToQString();
        // A percent sign left in the text would be a placeholder that was not filled in.
        EXPECT_FALSE(text.contains(QLatin1Char('%'))) << c.name << ": " << text.toStdString();
        if (c.reason)
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason), Qt::CaseInsensitive))
                << c.name << ": " << text.toStdString();
        if (!c.backend) {
            // Nothing to choose from either.
            EXPECT_FALSE(twain.SelectSource());
            EXPECT_EQ(boxes.GetShownIds().back(), VorelGDI::CTwain::IDS_NO_SCANNER);
        }
    }
}

TEST(CTwain, CancelWhileScanningStopsTheScan)
{
    // Slow enough to be stopped: the test device waits before each buffer it
    // hands over (for this picture, one), here its longest wait, 0.2 s.
    UseTestDevice("read-limit true\nread-limit-size 1000\nread-delay true\nread-delay-duration 200000\n");
    Receiver twain;
    twain.InitTwain(nullptr);
    ScriptedMessageBoxes boxes;
    bool shown = false;
    // Acquire does not return until the scan is over, so the cancel has to come from events
    // handled during it. A tick every 20 ms falls well within the 0.2 s wait.
    QTimer cancel;
    cancel.setInterval(20);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        // Ticks before the progress window is visible find nothing and do no harm; the timer
        // simply tries again.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = dynamic_cast<VUIProgressDlg*>(window); progress && progress->isVisible()) {
                // Comparing the title makes sure it was the scan's own progress that was
                // cancelled, not just some progress window.
                shown = progress->windowTitle() == LoadResString(VorelGDI::CTwain::IDS_SCANNING).ToQString();
                // What the Cancel button and the Escape key do.
                static_cast<QDialog*>(progress)->reject();
            }
    });
    // Started before the scan, because nothing after Acquire runs in time to stop it.
    cancel.start();
    EXPECT_EQ(twain.Acquire(1), 0);
    EXPECT_TRUE(shown) << "the scan shows its progress";
    EXPECT_TRUE(twain.m_received.empty());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{VorelGDI::CTwain::IDS_SCAN_CANCELLED});
}

} // namespace
