// The gallery editor's images page, offscreen: the 2000-image limit on
// every road in, a folder's files of every extension without its
// subfolders, the zoom slider against the thumbnail column, a scanned
// picture kept as a 96-dpi JPEG in the scan folder, and the scanning
// identity.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>

#include <algorithm>

#include <memory>

#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryImportDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGalleryTwainExportDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

// Gives each test its own temporary folder, with the image cache inside it, and a gallery. A test
// fills the gallery if it needs images and then calls Open, which builds the page on that gallery
// without showing it.
class GalleryImportDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
        // The cache root is static state, so it is pointed at the temporary folder before the
        // gallery is initialised and reset in TearDown.
        CacheFolder::SetRoot(CString(dir.filePath("cache")));
        gallery = std::make_unique<CGalleryObject>();
        gallery->Init(nullptr);
    }
    void TearDown() override
    {
        // The page holds a plain pointer to the gallery and goes first. The cache threads are
        // stopped before the gallery they work for is destroyed, and the root is reset once
        // nothing uses it.
        page.reset();
        // TearDown also runs after a failed assertion in SetUp, when there may be no gallery yet.
        if (gallery)
            gallery->StopCacheThreads();
        gallery.reset();
        CacheFolder::SetRoot(CString());
    }
    // Puts images straight into the gallery, past the page and its limit check. The paths are
    // names only; no files are created for them.
    void Fill(int count)
    {
        for (int position = 1; position <= count; ++position)
            gallery->InsertImage(std::make_unique<CGalleryImage>(
                nullptr, CString(QStringLiteral("/photos/%1.jpg").arg(position)), position, position - 1));
    }
    void Open()
    {
        page = std::make_unique<CGalleryImportDlg>(nullptr, gallery.get());
        page->resize(900, 600);
        page->InitDialog();
    }
    // Writes a small real picture below the temporary folder, creating subfolders as needed, and
    // returns its path. The format argument decides the content whatever the extension says, so a
    // ".png" name needs "PNG" passed with it.
    QString Picture(const QString& name, const char* format = "JPEG")
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, format)) << path.toStdString();
        return path;
    }
    // Returns the bare file names, sorted, so that a comparison does not depend on the order in
    // which the files were added.
    std::vector<QString> ListedFiles() const
    {
        std::vector<QString> names;
        CGalleryListCtrl* list = page->GetList();
        for (int row = 0; row < list->GetImageRowCount(); ++row)
            names.push_back(QFileInfo(list->GetRowImage(row)->GetFileName().ToQString()).fileName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared first and so destroyed last: the folder is removed after the gallery and the page
    // are gone.
    QTemporaryDir dir;
    VorelGDI::FilterManager filters;
    std::unique_ptr<CGalleryObject> gallery;
    std::unique_ptr<CGalleryImportDlg> page;
};

TEST_F(GalleryImportDlgTest, AtTheLimitOneOfThreeFilesIsAddedAndTheAddButtonsGoGrey)
{
    // One place is left, so of the three files chosen below one gets in and two are turned away.
    Fill(1999);
    Open();
    const std::vector<CString> paths{CString(Picture("a.jpg")), CString(Picture("b.jpg")),
                                     CString(Picture("c.jpg"))};
    ScriptedFileDialogs files;
    files.AnswerPaths(paths);
    ScriptedMessageBoxes boxes;
    page->OnAddFiles();
    EXPECT_EQ(gallery->GetImageCount(), 2000);
    EXPECT_EQ(page->GetList()->GetImageRowCount(), 2000);
    // The two refused files share one message box.
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{7102});
    EXPECT_EQ(
        boxes.GetShown()[0].text.ToQString(),
        QStringLiteral("The gallery has reached the 2000 image maximum limit. No more images may be added."));
    for (UINT id : {CGalleryImportDlg::IDC_ADD_FILES, CGalleryImportDlg::IDC_ADD_FOLDER,
                    CGalleryImportDlg::IDC_ADD_TWAIN})
        EXPECT_FALSE(page->GetButton(id)->isEnabled()) << id;

    // Every further road in stops at once with the same message.
    page->OnAddFolder();
    page->CopyImage(QImage(4, 4, QImage::Format_RGB32), {});
    // One box each from the files, the folder and the scanned picture. No folder dialog is
    // scripted, so the refusal has to come before one would open.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{7102, 7102, 7102}));
    EXPECT_EQ(gallery->GetImageCount(), 2000);
}

TEST_F(GalleryImportDlgTest, AFolderAddsItsOwnPicturesOfEveryExtensionButNotItsSubfolders)
{
    Picture("shots/one.jpg");
    Picture("shots/two.png", "PNG");
    Picture("shots/three.bmp", "BMP");
    // Lies one level below the chosen folder and must not turn up in the list.
    Picture("shots/inner/deep.jpg");
    Open();
    ScriptedDialogs dialogs;
    // The handler acts on the dialog while it is open and OK is answered afterwards. The cast
    // relies on the folder browser being the window that OnAddFolder opens.
    dialogs.AnswerOK([&](QWidget& window) {
        static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(dir.filePath("shots")));
    });
    page->OnAddFolder();
    EXPECT_EQ(ListedFiles(), (std::vector<QString>{"one.jpg", "three.bmp", "two.png"}));
}

TEST_F(GalleryImportDlgTest, AFolderSpanningExtensionsStopsOnceAtTheLimit)
{
    // Two places are left for four files with three different extensions. The limit is reached
    // partway through, and the message must not come again for each extension or file that
    // remains.
    Fill(1998);
    Picture("many/a.jpg");
    Picture("many/b.png", "PNG");
    Picture("many/c.bmp", "BMP");
    Picture("many/d.png", "PNG");
    Open();
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget& window) {
        static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(dir.filePath("many")));
    });
    ScriptedMessageBoxes boxes;
    page->OnAddFolder();
    EXPECT_EQ(gallery->GetImageCount(), 2000);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{7102});
}

TEST_F(GalleryImportDlgTest, TheZoomAndTheThumbnailColumnFollowEachOther)
{
    Fill(2);
    Open();
    // The widths lie on a line from 73 at position 0 to 250 at position 100. Halfway is 73 + 177 /
    // 2 = 161.5, cut to 161.
    for (auto [position, width] : {std::pair{0, 73}, std::pair{50, 161}, std::pair{100, 250}}) {
        page->GetZoom()->setValue(position);
        // setValue does not release the slider as a user would, so the end of the drag is reported
        // by hand.
        page->OnZoomEndTrack();
        EXPECT_EQ(page->GetList()->columnWidth(0), width) << position;
    }
    // The way back rounds down too: (161 - 73) * 100 / 177 is 49.7, so width 161 gives 49 and not
    // the 50 it came from. Widths outside the range are held at the ends, 72 at 0 and 300 at 100.
    for (auto [width, position] :
         {std::pair{72, 0}, std::pair{73, 0}, std::pair{161, 49}, std::pair{300, 100}}) {
        page->SetZoomFromThumbSize(width);
        EXPECT_EQ(page->GetZoom()->value(), position) << width;
    }
}

TEST_F(GalleryImportDlgTest, AScannedPictureWithoutAResolutionIsKeptAt96DpiInTheScanFolder)
{
    const QString scans = dir.filePath("scans");
    ASSERT_TRUE(QDir().mkpath(scans));
    gallery->SetTwainExportDir(CString(scans + u'/'));
    Open();
    QImage scanned(40, 30, QImage::Format_RGB32);
    scanned.fill(Qt::white);
    // The image information is zeroed, so it carries no resolution and the 96 dpi checked below
    // have to come from the page.
    page->CopyImage(scanned, VorelGDI::TW_IMAGEINFO{});
    ASSERT_EQ(gallery->GetImageCount(), 1);
    const QString path = gallery->GetImage(0)->GetFileName().ToQString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), scans);
    // The pattern is anchored at both ends, so the whole name is four lowercase hex digits and the
    // extension.
    EXPECT_TRUE(
        QFileInfo(path).fileName().contains(QRegularExpression(QStringLiteral("^[0-9a-f]{4}\\.jpg$"))))
        << path.toStdString();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage read = reader.read();
    // The resolution is stored per metre, and 96 dpi is about 3779.5 dots per metre, so the value
    // is rounded after converting back.
    EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), 96);
    EXPECT_EQ(qRound(read.dotsPerMeterY() * 0.0254), 96);
}

TEST_F(GalleryImportDlgTest, AScanFromTheTestDeviceIsKeptAsAJpegAtItsResolutionInTheScanFolder)
{
    // The scanner library reads its settings folder once a process.
    static QTemporaryDir config;
    // Has to be set before the scanner library is first used. The folder is static so that it
    // still exists for later use in the same process.
    qputenv("SANE_CONFIG_DIR", config.path().toLocal8Bit());
    // The first file enables the library's test backend; the second gives it one device with a 20
    // by 20 mm colour area at 96 dpi, which fixes the size of the scan.
    for (auto [name, text] :
         {std::pair{"dll.conf", QByteArray("test\n")},
          std::pair{"test.conf", QByteArray("number_of_devices 1\nresolution 96.0\nbr_x 20.0\n"
                                            "br_y 20.0\nmode Color\n")}}) {
        QFile file(config.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString scans = dir.filePath("scanned");
    Open();
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    // No scan folder yet: it is asked for first.
    dialogs.AnswerOK([&](QWidget& window) {
        auto& folder = static_cast<CGalleryTwainExportDlg&>(window);
        // OnBrowse opens a second dialog from within the first. The inner script answers that one
        // and lasts for this call alone.
        ScriptedDialogs browse;
        browse.AnswerOK(
            [&](QWidget& browser) { static_cast<VUIBrowseForFolder&>(browser).SetFolder(CString(scans)); });
        folder.OnBrowse();
    });
    ASSERT_TRUE(page->IsTwainCommandEnabled(CGalleryImportDlg::ID_TWAIN_ACQUIRE));
    page->OnTwainCommand(CGalleryImportDlg::ID_TWAIN_ACQUIRE);
    // A scan that succeeds shows no message box.
    EXPECT_TRUE(boxes.GetShown().empty());
    ASSERT_EQ(gallery->GetImageCount(), 1);
    const QString path = gallery->GetImage(0)->GetFileName().ToQString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), scans);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage read = reader.read();
    EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), 96);
    // 20 mm / 25.4 * 96 is 75.6, cut to 75 whole pixels.
    EXPECT_EQ(read.size(), QSize(75, 75)) << "the test device's 20 mm at 96 dpi";
}

TEST_F(GalleryImportDlgTest, EnterCommitsACaptionButDoesNothingElsewhereOnThePage)
{
    Fill(2);
    Open();
    page->show();
    CGalleryListCtrl& list = *page->GetList();
    // The caption editor sits inside the page, so Return must be used up by the editor and not end
    // the page.
    list.OpenCellEditor(0, CGalleryListCtrl::ColCaption);
    QLineEdit* edit = list.GetInPlaceEdit();
    edit->setText(QStringLiteral("Harbour at dusk"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(gallery->GetImage(0)->GetCaption().ToQString(), QStringLiteral("Harbour at dusk"));

    // A new key event starts out accepted and a widget that does not want it ignores it. Still
    // being accepted afterwards therefore means that the page took the key, and the checks below
    // show that it did not close.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(page.get(), &again);
    EXPECT_TRUE(again.isAccepted());
    EXPECT_FALSE(page->IsEnded());
    EXPECT_TRUE(page->isVisible());
}

TEST_F(GalleryImportDlgTest, TheScanningIdentity)
{
    Open();
    VorelGDI::TW_IDENTITY identity;
    page->GetIdentity(identity);
    EXPECT_EQ(identity.Id, 0u);
    EXPECT_EQ(identity.Version.MajorNum, 1);
    EXPECT_EQ(identity.Version.MinorNum, 5);
    EXPECT_EQ(identity.Version.Language, 13);
    EXPECT_EQ(identity.Version.Country, 1);
    EXPECT_EQ(identity.ProtocolMajor, 1);
    EXPECT_EQ(identity.ProtocolMinor, 9);
    EXPECT_EQ(identity.SupportedGroups, 3u);
    // The product name is expanded first and cut to 33 characters afterwards, so the expected text
    // is built in the same order. Cutting first could leave part of a placeholder behind.
    EXPECT_EQ(identity.ProductFamily.ToQString(),
              ReplaceVersionPlaceholders(CString(u"%=ProductName%")).ToQString().left(33));
    EXPECT_FALSE(identity.ProductFamily.ToQString().contains(u'%'));
    EXPECT_LE(identity.Manufacturer.GetLength(), 33);
}

} // namespace
