#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/pdfimport/PdfDocument.h"
#include "colour/PaletteFiles.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "../platform/common/SwfFixture.h"
#include "../web/objects/PVRolloverFixture.h"

using road::Bytes;
using road::ChangedPixels;
using road::ChoosePictureFile;
using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::Keep;
using road::kRulers;
using road::PageArea;
using road::PlacePictureFromFile;
using road::PublishUpToTheSummary;
using road::SelectThePagePhoto;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

// Another program on the road's display holding the clipboard (xclip), and
// what the clipboard offers others.
class OtherProgramsClipboard
{
public:
    explicit OtherProgramsClipboard(const RoadDisplay& display) : m_display(display) {}
    ~OtherProgramsClipboard()
    {
        for (const std::unique_ptr<QProcess>& owner : m_owners) {
            owner->kill();
            owner->waitForFinished(5000);
        }
    }
    OtherProgramsClipboard(const OtherProgramsClipboard&) = delete;
    OtherProgramsClipboard& operator=(const OtherProgramsClipboard&) = delete;

    // The file's bytes offered as the type; true once the clipboard lists it.
    bool Offer(const QString& type, const QString& file)
    {
        auto owner = std::make_unique<QProcess>();
        owner->setProcessEnvironment(Environment());
        owner->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"), type,
                                               QStringLiteral("-i"), file});
        if (!owner->waitForStarted(5000))
            return false;
        m_owners.push_back(std::move(owner));
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired())
            if (Read(QStringLiteral("TARGETS")).split('\n').contains(type.toUtf8()))
                return true;
        return false;
    }

    // What the clipboard's owner gives for the type, as another program
    // reads it.
    QByteArray Read(const QString& type)
    {
        QProcess reader;
        reader.setProcessEnvironment(Environment());
        reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"), type});
        if (!reader.waitForFinished(15000)) {
            reader.kill();
            reader.waitForFinished();
            return {};
        }
        return reader.exitCode() == 0 ? reader.readAllStandardOutput() : QByteArray();
    }

private:
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display.GetName());
        return environment;
    }

    const RoadDisplay& m_display;
    std::vector<std::unique_ptr<QProcess>> m_owners;
};

// The box round the pixels of about that colour that were not so before.
QRect NewColourBox(const QImage& before, const QImage& after, QRgb colour)
{
    const auto near = [colour](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(colour)) < 8 && std::abs(qGreen(pixel) - qGreen(colour)) < 8 &&
               std::abs(qBlue(pixel) - qBlue(colour)) < 8;
    };
    QRect box;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (near(after.pixel(x, y)) && !near(before.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colour of the picture another program offers.
constexpr QRgb kOfferedPictureColour = qRgb(0xC8, 0x3C, 0xA0);

// Text an editor has copied, pasted with Ctrl+V at the caret at the end of
// the third page's line: it joins the line; Ctrl+Z takes it away. A picture another
// program has copied: Ctrl+V hands it to the placing tool and a click puts
// it down at its own proportions; Ctrl+Z takes it away.
void PasteFromOtherProgramsStep(RoadProgram& program, const QString& window, OtherProgramsClipboard& clipboard,
                                TempDir& dir)
{
    const QImage before = SettledView(program);
    const QString words = dir.File(QStringLiteral("words.txt"));
    {
        QFile file(words);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" and pasted words");
    }
    ASSERT_TRUE(clipboard.Offer(QStringLiteral("UTF8_STRING"), words)) << "xclip offers the text";
    // The caret at the end of the page's line of text.
    const QRect line = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(line.isEmpty()) << "the page shows its line";
    ASSERT_TRUE(program.ClickInView(QPoint(line.right() - 1, line.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End"), QStringLiteral("ctrl+v")}));
    // Should the frame run over, the text stays in it.
    if (const QString flow = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500); !flow.isEmpty())
        ASSERT_TRUE(program.Keys(flow, {QStringLiteral("alt+n")}));
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("paste-outside-text"));
    EXPECT_GT(DarkPixels(PageArea(pasted)), DarkPixels(PageArea(before)) + 100) << "the text joins the line";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    program.GrabView();
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty()) << "the Tools bar shows the pointer";
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage textUndone = SettledView(program);
    Keep(textUndone, QStringLiteral("paste-outside-text-undone"));
    EXPECT_LT(ChangedPixels(PageArea(textUndone), PageArea(before)), 40) << "Ctrl+Z takes the text away";

    const QString picture = dir.File(QStringLiteral("offered.png"));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(kOfferedPictureColour);
    ASSERT_TRUE(image.save(picture, "PNG"));
    ASSERT_TRUE(clipboard.Offer(QStringLiteral("image/png"), picture)) << "xclip offers the picture";
    // Nothing selected: a click on the empty page.
    const QPoint at(kRulers + 40, std::min(line.bottom() + 60, before.height() - 80));
    ASSERT_TRUE(program.ClickInView(at + QPoint(200, 100)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
    Keep(program.GrabView(), QStringLiteral("paste-outside-picture-held"));
    ASSERT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the picture waits to be placed";
    ASSERT_TRUE(program.ClickInView(at));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("paste-outside-picture"));
    const QRect box = ColourBox(placed, kOfferedPictureColour);
    ASSERT_GT(box.width(), 10) << "the picture is on the page";
    EXPECT_LE(std::abs(box.width() * 2 - box.height() * 3), 4) << "at its own proportions";
    EXPECT_LE((box.topLeft() - at).manhattanLength(), 4) << "where the click put it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage pictureUndone = SettledView(program);
    Keep(pictureUndone, QStringLiteral("paste-outside-picture-undone"));
    EXPECT_TRUE(ColourBox(pictureUndone, kOfferedPictureColour).isEmpty()) << "Ctrl+Z takes the picture away";
}

// Page 2's upper box copied in this copy of the program: other programs get
// its picture (PNG) in its colour and proportions; a second copy of the
// program, on a site of its own, pastes the box itself with Ctrl+V, centred
// in its view, and Ctrl+Z there takes it away again.
void TwoCopiesShareObjectsStep(RoadProgram& program, const QString& window, OtherProgramsClipboard& clipboard,
                               const RoadDisplay& display, TempDir& dir)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c")}));

    const QImage given = QImage::fromData(clipboard.Read(QStringLiteral("image/png")), "PNG");
    ASSERT_FALSE(given.isNull()) << "other programs get a PNG of the copy";
    const QRect drawn = ColourBox(given, kPageTwoUpper);
    EXPECT_GE(drawn.width() * drawn.height(), given.width() * given.height() * 8 / 10)
        << "the PNG shows the box in its colour";
    EXPECT_LE(std::abs(given.width() * upper.height() - given.height() * upper.width()),
              upper.width() + upper.height())
        << "in the box's proportions";

    const QString other = dir.File(QStringLiteral("second/other.tsy"));
    QDir().mkpath(QFileInfo(other).path());
    ASSERT_TRUE(WriteRoadSite(other));
    RoadProgram second(display, dir.File(QStringLiteral("second-home")));
    ASSERT_TRUE(second.Start({other}));
    const QString secondWindow = second.WaitForWindow(QStringLiteral("other"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(secondWindow.isEmpty()) << second.GetErrors().toStdString();
    const QImage secondBefore = SettledView(second);
    ASSERT_TRUE(second.Keys(secondWindow, {QStringLiteral("ctrl+v")}));
    const QImage secondPasted = SettledView(second);
    Keep(secondPasted, QStringLiteral("paste-second-copy"));
    const QRect arrived = NewColourBox(secondBefore, secondPasted, kPageTwoUpper);
    EXPECT_LE(std::abs(arrived.width() - upper.width()), 2) << "the box arrives at its size";
    EXPECT_LE(std::abs(arrived.height() - upper.height()), 2);
    const QPoint centre = secondPasted.rect().center();
    EXPECT_LE((arrived.center() - centre).manhattanLength(), 40) << "about the middle of the view";
    ASSERT_TRUE(second.Keys(secondWindow, {QStringLiteral("ctrl+z")}));
    const QImage secondUndone = SettledView(second);
    EXPECT_LT(ChangedPixels(PageArea(secondUndone), PageArea(secondBefore)), 40) << "Ctrl+Z there takes it away";
    ExitDiscardingChanges(second, secondWindow);
}

// Another program offering several types at once, as a spreadsheet offers
// its cells both as CSV and as tabbed text; it keeps the clipboard until
// it is destroyed.
class SeveralTypesOffered
{
public:
    SeveralTypesOffered(const RoadDisplay& display, const QStringList& typesAndFiles)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.GetName());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_owner.setProcessEnvironment(environment);
        m_owner.start(QStringLiteral(TESSARY_CLIPBOARD_PEER), QStringList{QStringLiteral("offer")} + typesAndFiles);
        const QDeadlineTimer deadline(20000);
        while (m_owner.state() != QProcess::NotRunning && !deadline.hasExpired() && !m_ready) {
            m_owner.waitForReadyRead(500);
            m_ready = m_owner.readAllStandardOutput().contains("ready");
        }
    }
    ~SeveralTypesOffered()
    {
        m_owner.closeWriteChannel();
        if (!m_owner.waitForFinished(5000)) {
            m_owner.kill();
            m_owner.waitForFinished(5000);
        }
    }
    SeveralTypesOffered(const SeveralTypesOffered&) = delete;
    SeveralTypesOffered& operator=(const SeveralTypesOffered&) = delete;

    bool IsReady() const { return m_ready; }

private:
    QProcess m_owner;
    bool m_ready = false;
};

// The middle of what the rulers leave seen of the view's grab.
QPoint MiddleBesideTheRulers(const QImage& view)
{
    return QPoint((view.width() + kRulers) / 2, (view.height() + kRulers) / 2);
}

// Page 2's upper box copied and pasted with Ctrl+V lands in the middle of
// the view beside the rulers, not half a ruler up and left of it; Ctrl+Z
// takes it away.
void PasteBesideTheRulersStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c"), QStringLiteral("Escape"), QStringLiteral("ctrl+v")}));
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("s37-paste-beside-the-rulers"));
    const QRect arrived = NewColourBox(before, pasted, kPageTwoUpper);
    ASSERT_GT(arrived.width(), 20) << "the copy arrives";
    const QPoint middle = MiddleBesideTheRulers(pasted);
    EXPECT_LE(std::abs(arrived.center().x() - middle.x()), 3) << "in the middle beside the rulers";
    EXPECT_LE(std::abs(arrived.center().y() - middle.y()), 3);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z takes the copy away";
}

// A click on the empty page (nothing selected), Ctrl+V: the placing tool
// holds what was pasted, and a click at the point puts it down there.
void PasteAndPlaceAt(RoadProgram& program, const QString& window, const QPoint& at)
{
    ASSERT_TRUE(program.ClickInView(at));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
    program.GrabView();
    ASSERT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the paste waits to be placed";
    ASSERT_TRUE(program.ClickInView(at));
}

// Cells a spreadsheet copied (CSV and tabbed text), pasted with Ctrl+V and
// nothing selected: the placing tool holds a table, a click puts it down
// with the cells' words; Ctrl+Z takes it away. Then a picture file a file
// manager copied (a file address): Ctrl+V and a click place the picture
// at its own proportions; Ctrl+Z takes it away.
void SpreadsheetAndPictureFileStep(RoadProgram& program, const QString& window, const RoadDisplay& display,
                                   TempDir& dir)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QString csv = dir.File(QStringLiteral("cells.csv"));
    const QString tabbed = dir.File(QStringLiteral("cells.txt"));
    for (const auto& [path, text] : {std::pair{csv, QByteArray("Fruit,Count\nApples,3\nPears,5\n")},
                                     std::pair{tabbed, QByteArray("Fruit\tCount\nApples\t3\nPears\t5\n")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // An empty strip of the page, below its boxes.
    const QRect boxes = ColourBox(before, kPageTwoUpper) | ColourBox(before, kPageTwoLower);
    const QPoint empty(kRulers + 60, std::min(boxes.bottom() + 40, before.height() - 150));
    {
        SeveralTypesOffered cells(display, {QStringLiteral("text/csv"), csv, QStringLiteral("text/plain"), tabbed});
        ASSERT_TRUE(cells.IsReady()) << "the spreadsheet offers its cells";
        PasteAndPlaceAt(program, window, empty);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    const QImage table = SettledView(program);
    Keep(table, QStringLiteral("s37-paste-spreadsheet"));
    const QRect below(0, empty.y() - 5, table.width(), table.height() - empty.y() + 5);
    EXPECT_GT(DarkPixels(table.copy(below)), DarkPixels(before.copy(below)) + 40) << "the table shows the cells' words";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    const QImage tableUndone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(tableUndone), PageArea(before)), 40) << "Ctrl+Z takes the table away";

    const QString picture = dir.File(QStringLiteral("copied file.png"));
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(kOfferedPictureColour);
    ASSERT_TRUE(image.save(picture, "PNG"));
    const QString address = dir.File(QStringLiteral("address.txt"));
    {
        QFile file(address);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QUrl::fromLocalFile(picture).toEncoded() + "\r\n");
    }
    OtherProgramsClipboard files(display);
    ASSERT_TRUE(files.Offer(QStringLiteral("text/uri-list"), address)) << "the file manager offers the file";
    PasteAndPlaceAt(program, window, empty);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("s37-paste-picture-file"));
    const QRect box = ColourBox(placed, kOfferedPictureColour);
    ASSERT_GT(box.width(), 10) << "the picture is on the page";
    EXPECT_LE(std::abs(box.width() - box.height() * 2), 4) << "at its own proportions";
    EXPECT_LE((box.topLeft() - empty).manhattanLength(), 4) << "where the click put it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    EXPECT_TRUE(ColourBox(SettledView(program), kOfferedPictureColour).isEmpty()) << "Ctrl+Z takes the picture away";
}

}  // namespace

TEST(Road, OtherProgramsPasteIntoTheSiteAndTwoCopiesShareABox)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    OtherProgramsClipboard clipboard(display);
    PasteFromOtherProgramsStep(program, window, clipboard, dir);
    if (HasFatalFailure())
        return;
    TwoCopiesShareObjectsStep(program, window, clipboard, display, dir);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, APasteLandsBesideTheRulersAndSpreadsheetCellsAndAPictureFileArePlaced)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    PasteBesideTheRulersStep(program, window);
    if (HasFatalFailure())
        return;
    SpreadsheetAndPictureFileStep(program, window, display, dir);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}
