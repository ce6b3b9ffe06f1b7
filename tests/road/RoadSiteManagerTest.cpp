// The Site Manager as a user meets it in the started program: Tools >
// Resource Manager on a site whose page holds a rollover, a drawing-program
// rollover, a pop-up rollover, a video and an applet lists a row for each of
// their files, and Edit on a file of the imported rollover opens its dialog.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "RoadDriver.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/VideoObject.h"

namespace {

constexpr int kPx = 750;
constexpr unsigned kResourceManager = 35259;
constexpr unsigned kResourceList = 26401;
constexpr unsigned kEditButton = 26696;
constexpr unsigned kRolloverFiles = 24667;

Kernel::CPtr<VorelGDI::BitmapResource> Picture(DornelDoc& document, const QString& name, QRgb colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(name));
    document.GetResourceManager()->AddResource(resource.get());
    return resource;
}

Kernel::CPtr<FileResource> File(DornelDoc& document, const QString& path)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray(700, 'x'));
    out.close();
    Kernel::CPtr<FileResource> resource(new FileResource(document.GetResourceManager()));
    resource->Create(CString(path), true, nullptr);
    document.GetResourceManager()->AddResource(resource.get());
    return resource;
}

template <class T> T* Place(Spread* spread, T* object, int row)
{
    const CRect page = spread->GetPageRect(0);
    object->SetSize(CSize(120 * kPx, 40 * kPx));
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(page.left + 60 * kPx, page.top + (60 + 60 * row) * kPx)));
    spread->GetNextLayer()->AddObject(object, true);
    return object;
}

// A new site whose first page holds the five objects, with nine files
// between them: two rollover states, the export's four pictures, a video
// file, an applet's class and its companion.
bool WriteSiteWithObjectFiles(const QString& path, const QString& folder)
{
    DornelDoc document;
    document.OnNewDocument();
    Spread* first = document.GetSpreadOfPage(0);
    if (!first)
        return false;
    auto* rollover = Place(first, new RolloverObject, 0);
    rollover->SetStateImage(RolloverObject::Normal, Picture(document, u"normal.png"_qs, qRgb(200, 40, 40)).get());
    rollover->SetStateImage(2, Picture(document, u"down.png"_qs, qRgb(40, 40, 200)).get());
    auto* drawn = new PVRolloverObject;
    if (!drawn->ImportRolloverFile(CString(PVRolloverFixture::WriteExport(folder)), &document, true)) {
        delete drawn;
        return false;
    }
    Place(first, drawn, 1);
    auto* popup = Place(first, new PopupRolloverObject, 2);
    popup->SetImage(Picture(document, u"own.png"_qs, qRgb(40, 160, 40)).get());
    popup->GetPopupDrawObject().SetImage(Picture(document, u"pops.png"_qs, qRgb(160, 160, 40)).get());
    auto* video = Place(first, new VideoObject, 3);
    video->GetVideoResources().Add(File(document, QDir(folder).filePath(u"clip.mp4"_qs)));
    auto* applet = Place(first, new JavaAppletObject, 4);
    applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(
        File(document, QDir(folder).filePath(u"Clock.class"_qs)).get()));
    applet->GetJavaResources().Add(File(document, QDir(folder).filePath(u"face.gif"_qs)));
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// The rows of the list that show text: bands of dark pixels, one per row,
// below the header.
int TextRows(const QImage& list)
{
    int rows = 0;
    bool inRow = false;
    for (int y = 22; y < list.height(); ++y) {
        bool dark = false;
        for (int x = 4; x < list.width() / 2 && !dark; ++x)
            dark = qGray(list.pixel(x, y)) < 110;
        if (dark && !inRow)
            ++rows;
        inRow = dark;
    }
    return rows;
}

} // namespace

TEST(Road, TheResourceManagerListsTheFilesOfRolloversVideosAndApplets)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString site = dir.File(QStringLiteral("given/objects.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteSiteWithObjectFiles(site, folder));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("objects"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    program.GrabView();
    const QRect item = program.ButtonRect(kResourceManager);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Resource Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Resource Manager opens the Site Manager\n"
                                    << program.VisibleWindows().toStdString();
    program.Settle(1000);
    program.GrabView();
    const QRect list = program.ControlRect(kResourceList);
    ASSERT_FALSE(list.isEmpty()) << "the Resource page shows its list";
    const QString shot = dir.File(QStringLiteral("resources.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    const QImage rows = QImage(shot).convertToFormat(QImage::Format_RGB32).copy(list);
    // Two states, four pictures of the export, two of the pop-up, the
    // video's file, the applet's class and its companion.
    EXPECT_GE(TextRows(rows), 11) << "a row for each file the objects hold";

    // The rows go by name: the third is one of the export's pictures. Its
    // Edit opens the imported rollover's own dialog on its files.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 200, list.top() + 63)));
    program.Settle(800);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kEditButton)) << "the Resource page's Edit";
    const QString rolloverDialog = program.WaitForWindow(QStringLiteral("^Penvale Rollover$"));
    ASSERT_FALSE(rolloverDialog.isEmpty()) << "Edit on the export's picture opens the rollover's dialog\n"
                                           << program.VisibleWindows().toStdString();
    program.Settle(800);
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(kRolloverFiles).isEmpty()) << "the dialog lists the rollover's files";
    ASSERT_TRUE(program.Keys(rolloverDialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Penvale Rollover$"))) << "Escape closes it";

    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.Describe().toStdString();
    EXPECT_EQ(program.GetExitCode(), 0);
}
