// The border art page over a site, with gallery files in a user folder and
// an installed folder of the test's own: designs are written by the page's
// own "Save as", read back by a second page, chosen, re-cut and imported,
// the dialogs and messages answered through the dialog services.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include <memory>

#include "commands/objects/DecorationCmd.h"
#include "dialogs/object/DecorationGalleryFile.h"
#include "dialogs/object/DecorationGalleryFolders.h"
#include "dialogs/object/DecorationGalleryLoadingThread.h"
#include "dialogs/object/PropertyDecoration.h"
#include "dialogs/object/PropertyDecorationWidths.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/GoldenImage.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/KeptAppSettings.h"
#include "support/ScopedRegistryFiles.h"
#include "support/ShippedBorderDesigns.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "ui/panels/CategoryNameSelectDlg.h"
#include "ui/panels/DesignNameDlg.h"

namespace {

constexpr int kBox = 144000;

QImage Pattern(QRgb colour, int size = 30)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, size / 3, size / 3, QColor::fromRgb(colour));
    painter.fillRect(size / 3, size / 3, size / 3, size / 3, QColor::fromRgb(colour).darker());
    return image;
}

// A decoration of a picture that the document holds, as an import makes it.
std::unique_ptr<DecorationObject> Art(DornelDoc& document, QRgb colour, int size = 30)
{
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(Pattern(colour, size)));
    Kernel::CPtr<VorelGDI::VOZBitmapResource> art(new VorelGDI::VOZBitmapResource(document.GetResourceManager()));
    art->SetEmbedding(true);
    EXPECT_TRUE(art->CreateFromBitmap(bitmap, 3, 3));
    EXPECT_TRUE(DecorationObject::StorePngData(*art, *bitmap));
    document.GetResourceManager()->AddResource(art.get());
    auto decoration = std::make_unique<DecorationObject>(art.get());
    EXPECT_TRUE(decoration->HasTiles());
    return decoration;
}

class BorderArtPageTest : public ::testing::Test
{
protected:
    BorderArtPageTest()
        : m_registry([this](VCRegistry& install) {
              install.Set(CString(u"Misc"), CString(u"Frames"), CString(m_installed.Path()));
          })
    {
        ScopedRegistryFiles::User().Set(CString(u"Misc"), CString(u"Frames"), CString(m_user.Path()));
        GetAppAttributes()->Set(CString(u"PortfolioDesPrompt"), 1);
    }

    DornelDoc& Document() { return m_site.GetDocument(); }

    // A page over one decoration (or none), shown once the gallery is read.
    std::unique_ptr<PropertyDecoration> Open(const DecorationObject* decoration)
    {
        auto page = std::make_unique<PropertyDecoration>(&Document());
        page->Gather(decoration);
        page->SetBox(CRect(0, 0, kBox, kBox));
        EXPECT_TRUE(page->InitDialog());
        page->FillStyleList();
        EXPECT_TRUE(page->GetStyleList()->isEnabled());
        return page;
    }

    // "Save as" into the category under the design name, answered as the
    // user would.
    static void SaveAs(PropertyDecoration& page, const QString& category, const QString& design)
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([category](QWidget& window) {
            static_cast<CategoryNameSelectDlg&>(window).GetList()->setEditText(category);
        });
        dialogs.AnswerOK([design](QWidget& window) { static_cast<DesignNameDlg&>(window).GetEdit()->setText(design); });
        page.OnSaveAs();
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }

    // Saves a design of that colour as a page would, with its message.
    void SaveDesign(QRgb colour, const QString& category, const QString& design)
    {
        std::unique_ptr<DecorationObject> art = Art(Document(), colour);
        auto page = Open(art.get());
        ScriptedMessageBoxes boxes;
        SaveAs(*page, category, design);
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{PropertyDecoration::IDS_SAVED}));
    }

    static QStringList Labels(const PropertyDecoration& page)
    {
        QStringList labels;
        for (int i = 0; i < page.GetStyleList()->count(); ++i)
            labels.push_back(page.GetStyleList()->itemText(i));
        return labels;
    }

    static void Choose(PropertyDecoration& page, const QString& label)
    {
        const int index = page.GetStyleList()->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        page.GetStyleList()->setCurrentIndex(index);
        page.OnStyleChosen();
    }

    // The user's category file moved into the installed folder.
    void Install(const QString& category)
    {
        const QString from = QDir(m_user.Path()).filePath(category + QStringLiteral(".gallery"));
        ASSERT_TRUE(QFile::rename(from, QDir(m_installed.Path()).filePath(category + QStringLiteral(".gallery"))));
    }

    TempDir m_installed;
    TempDir m_user;
    ScopedRegistryFiles m_registry;
    KeptAppSettings m_settings{u"PortfolioDesPrompt"};
    DocumentFixture m_site;
};

} // namespace

// A design saved by one page is listed and loaded by the next; the user's
// and the installed gallery of one name both give their designs, the
// user's first and each group sorted.
TEST_F(BorderArtPageTest, SavedDesignsAreListedUserFirstAndLoadBack)
{
    SaveDesign(0xFF0000u, QStringLiteral("Frames"), QStringLiteral("Zigzag"));
    SaveDesign(0x00FF00u, QStringLiteral("Frames"), QStringLiteral("Arrows"));
    Install(QStringLiteral("Frames"));
    SaveDesign(0x0000FFu, QStringLiteral("Frames"), QStringLiteral("Waves"));
    SaveDesign(0x00FFFFu, QStringLiteral("frames"), QStringLiteral("Beads"));

    auto page = Open(nullptr);
    EXPECT_EQ(Labels(*page), (QStringList{QStringLiteral("None"), QStringLiteral("Frames: Beads"),
                                          QStringLiteral("Frames: Waves"), QStringLiteral("Frames: Arrows"),
                                          QStringLiteral("Frames: Zigzag")}));
    // A category typed in another case joins the existing file.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_user.Path()).filePath(QStringLiteral("frames.gallery"))));
    const std::vector<DecorationGalleryItem> items = page->GetItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].IsFromUserFolder());
    EXPECT_TRUE(items[1].IsFromUserFolder());
    EXPECT_FALSE(items[2].IsFromUserFolder());

    Choose(*page, QStringLiteral("Frames: Arrows"));
    ASSERT_NE(page->GetDecoration(), nullptr);
    EXPECT_TRUE(page->GetDecoration()->HasTiles());
    EXPECT_EQ(page->GetDecoration()->GetDisplayName(), CString(u"Frames: Arrows"));
    EXPECT_EQ(page->GetCommonMask(), unsigned(PropertyDecoration::CommonAll));
    const auto bitmap = page->GetDecoration()->GetResource()->GetOverallBitmap();
    auto* pixels = dynamic_cast<VorelGDI::CLtBitmap*>(bitmap.get());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->GetImage().pixelColor(1, 1), QColor(0, 255, 0));

    // OK applies it to the selected box as one command.
    page->OnOK();
    const auto& commands = page->GetCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->GetDescription(100), LoadResString(1896));
}

// "None" then OK removes the decorations.
TEST_F(BorderArtPageTest, NoneThenOkQueuesUnApply)
{
    std::unique_ptr<DecorationObject> art = Art(Document(), 0xFF0000u);
    auto page = Open(art.get());
    Choose(*page, QStringLiteral("None"));
    EXPECT_EQ(page->GetDecoration(), nullptr);
    EXPECT_EQ(page->GetStyleList()->currentIndex(), -1);
    page->OnOK();
    ASSERT_EQ(page->GetCommands().size(), 1u);
    EXPECT_EQ(page->GetCommands()[0]->GetDescription(100), LoadResString(1898));
}

// Choosing the loaded design again after a width change asks first (No
// keeps the change); without a change it loads silently.
TEST_F(BorderArtPageTest, ChoosingAgainAfterAWidthChangeAsks)
{
    SaveDesign(0xFF0000u, QStringLiteral("Frames"), QStringLiteral("Zigzag"));
    auto page = Open(nullptr);
    Choose(*page, QStringLiteral("Frames: Zigzag"));
    {
        ScriptedMessageBoxes boxes;
        Choose(*page, QStringLiteral("Frames: Zigzag"));
        EXPECT_TRUE(boxes.GetShownIds().empty());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto& widths = static_cast<PropertyDecorationWidths&>(window);
            widths.GetEdit(0)->setValue(4);
            widths.OnEdited(0);
        });
        page->OnWidths();
    }
    ASSERT_NE(page->GetDecoration(), nullptr);
    EXPECT_FLOAT_EQ(page->GetDecoration()->GetTileRatios()[0], 4.0f / 30.0f);
    EXPECT_EQ(page->GetStyleList()->currentText(), QStringLiteral("Unnamed"));
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        Choose(*page, QStringLiteral("Frames: Zigzag"));
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{PropertyDecoration::IDS_LOSE_CHANGES}));
        EXPECT_FLOAT_EQ(page->GetDecoration()->GetTileRatios()[0], 4.0f / 30.0f);
        EXPECT_EQ(page->GetStyleList()->currentText(), QStringLiteral("Unnamed"));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        Choose(*page, QStringLiteral("Frames: Zigzag"));
        EXPECT_FLOAT_EQ(page->GetDecoration()->GetTileRatios()[0], 1.0f / 3.0f);
        // The temporary entry went with the change.
        EXPECT_EQ(page->GetStyleList()->findText(QStringLiteral("Unnamed")), -1);
    }
}

// A category that is not one name inside the user's folder names no file
// there; the page's category dialog refuses it, and nothing is written.
TEST_F(BorderArtPageTest, CategoryNamesThatLeaveTheFolderAreRefused)
{
    const QString folder = m_user.Path();
    for (const QString& name : {QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("../up"),
                                QStringLiteral("a\\b"), QStringLiteral("."), QStringLiteral(""),
                                QStringLiteral(" padded")})
        EXPECT_TRUE(DecorationGalleryFolders::CategoryFile(folder, CString(name)).isEmpty()) << name.toStdString();
    EXPECT_EQ(DecorationGalleryFolders::CategoryFile(folder, CString(u"Frames")),
              QDir(folder).filePath(QStringLiteral("Frames.gallery")));

    std::unique_ptr<DecorationObject> art = Art(Document(), 0xFF0000u);
    auto page = Open(art.get());
    for (const QString& name : {QStringLiteral("a/b"), QStringLiteral("..")}) {
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([name](QWidget& window) {
            auto& dialog = static_cast<CategoryNameSelectDlg&>(window);
            dialog.GetList()->setEditText(name);
            dialog.accept();
        });
        page->OnSaveAs();
        EXPECT_EQ(boxes.GetShownIds().size(), 1u) << name.toStdString();
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(QDir(QFileInfo(folder).absolutePath()).entryList({QStringLiteral("*.gallery")}, QDir::Files).isEmpty());
}

// A width change, then OK: the new cut is applied under the temporary
// entry's name.
TEST_F(BorderArtPageTest, WidthsDialogStartsFromTheCutAndOkRenamesTheDesign)
{
    std::unique_ptr<DecorationObject> art = Art(Document(), 0xFF0000u, 30);
    art->SetDisplayName(u"Mine");
    auto page = Open(art.get());
    EXPECT_EQ(page->GetStyleList()->currentText(), QStringLiteral("Mine"));
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& widths = static_cast<PropertyDecorationWidths&>(window);
        EXPECT_EQ(widths.GetWidth(0), 10);
        EXPECT_EQ(widths.GetWidth(3), 10);
        widths.GetEdit(2)->setValue(25);
        widths.OnEdited(2);
    });
    page->OnWidths();
    EXPECT_FLOAT_EQ(page->GetDecoration()->GetTileRatios()[2], 19.0f / 30.0f);
    page->OnOK();
    EXPECT_EQ(page->GetDecoration()->GetDisplayName(), CString(u"Unnamed"));
    ASSERT_EQ(page->GetCommands().size(), 1u);
}

// An indexed picture is imported into a full-colour design cut in thirds;
// a file that is no picture says so.
TEST_F(BorderArtPageTest, ImportCutsAnIndexedPictureInThirds)
{
    QImage indexed = Pattern(0xFF0000u, 30).convertToFormat(QImage::Format_Indexed8);
    ASSERT_EQ(indexed.depth(), 8);
    const QString path = m_user.File(QStringLiteral("eight.png"));
    ASSERT_TRUE(indexed.save(path));
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    struct Restore
    {
        ~Restore() { ModelServices::SetFilterManager(nullptr); }
    } restore;
    auto page = Open(nullptr);
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(path));
        page->OnImport();
    }
    ASSERT_NE(page->GetDecoration(), nullptr);
    const auto bitmap = page->GetDecoration()->GetResource()->GetOverallBitmap();
    EXPECT_GE(bitmap->GetBitsPerPixel(), 24);
    EXPECT_FLOAT_EQ(page->GetDecoration()->GetTileRatios()[0], 1.0f / 3.0f);
    EXPECT_EQ(page->GetDecoration()->GetBorderFlags(), DWORD(PropertyDecoration::EdgeBits));
    EXPECT_EQ(page->GetStyleList()->currentText(), QStringLiteral("Unnamed"));

    const QString text = m_user.File(QStringLiteral("not-a-picture.png"));
    WriteAll(text, QByteArrayLiteral("plain words"));
    ScriptedFileDialogs files;
    files.AnswerPath(CString(text));
    ScriptedMessageBoxes boxes;
    page->OnImport();
    ASSERT_EQ(boxes.GetShownIds().size(), 1u);
    EXPECT_EQ(boxes.GetShownIds()[0], PropertyDecoration::IDS_LOAD_FILE_FAILED);
}

// Tube pictures must carry an alpha channel: a 24-bit one is refused with
// its own message before anything is imported, a 32-bit one is cut. The
// program reads no tube files itself, so the filter manager is given one
// that reads PNG data under the tube format's id.
TEST_F(BorderArtPageTest, ATubePictureWithoutAlphaIsRefused)
{
    DNFilterManager filters;
    ASSERT_TRUE(filters.AddFilter(VorelGDI::FilterManager::Import,
                                  VorelGDI::ImportFilter("png", "{E0179D3A-628A-48ED-A0EE-DF7B123222ED}", "Tube",
                                                         {QStringLiteral("tub")})));
    ModelServices::SetFilterManager(&filters);
    struct Restore
    {
        ~Restore() { ModelServices::SetFilterManager(nullptr); }
    } restore;
    const QString opaque = m_user.File(QStringLiteral("opaque.tub"));
    ASSERT_TRUE(Pattern(0xFF0000u, 30).convertToFormat(QImage::Format_RGB888).save(opaque, "PNG"));
    const QString clear = m_user.File(QStringLiteral("clear.tub"));
    ASSERT_TRUE(Pattern(0xFF0000u, 30).save(clear, "PNG"));
    auto page = Open(nullptr);
    const int resources = Document().GetResourceManager()->GetCount();
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(opaque));
        ScriptedMessageBoxes boxes;
        page->OnImport();
        ASSERT_EQ(boxes.GetShownIds().size(), 1u);
        EXPECT_EQ(boxes.GetShownIds()[0], UINT(PropertyDecoration::IDS_TUBE_DEPTH));
        EXPECT_EQ(boxes.GetShown()[0].text,
                  CString(u"Failed to load file:\nOnly 32 bit-per-pixel is supported in tube files."));
    }
    EXPECT_EQ(page->GetDecoration(), nullptr);
    EXPECT_EQ(Document().GetResourceManager()->GetCount(), resources);
    ScriptedFileDialogs files;
    files.AnswerPath(CString(clear));
    ScriptedMessageBoxes boxes;
    page->OnImport();
    EXPECT_TRUE(boxes.GetShownIds().empty());
    EXPECT_NE(page->GetDecoration(), nullptr);
}

// Single type: no weight, no scale, and "Save as" does not need them.
TEST_F(BorderArtPageTest, SingleTypeDisablesWeightAndScale)
{
    std::unique_ptr<DecorationObject> art = Art(Document(), 0xFF0000u);
    auto page = Open(art.get());
    page->OnTypeClicked(PropertyDecoration::Single);
    EXPECT_FALSE(page->GetWeightEdit()->isEnabled());
    EXPECT_FALSE(page->GetScaleBox()->isEnabled());
    EXPECT_TRUE(page->GetSaveAsButton()->isEnabled());
    page->OnTypeClicked(PropertyDecoration::Tile);
    EXPECT_TRUE(page->GetWeightEdit()->isEnabled());
}

// A damaged gallery entry says so and leaves no design chosen; a file
// that is no gallery gives no entries.
TEST_F(BorderArtPageTest, AnUnreadableDesignIsReported)
{
    SaveDesign(0xFF0000u, QStringLiteral("Frames"), QStringLiteral("Zigzag"));
    WriteAll(QDir(m_user.Path()).filePath(QStringLiteral("Broken.gallery")), QByteArrayLiteral("PK\x03\x04junk"));
    auto page = Open(nullptr);
    EXPECT_EQ(Labels(*page), (QStringList{QStringLiteral("None"), QStringLiteral("Frames: Zigzag")}));
    // The file changes under the page.
    WriteAll(QDir(m_user.Path()).filePath(QStringLiteral("Frames.gallery")), QByteArrayLiteral("gone"));
    ScriptedMessageBoxes boxes;
    Choose(*page, QStringLiteral("Frames: Zigzag"));
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{PropertyDecoration::IDS_LOAD_ITEM_FAILED}));
    EXPECT_EQ(page->GetDecoration(), nullptr);
}

// A page closed while the gallery is read stops the reader and waits for
// it.
TEST_F(BorderArtPageTest, ClosingEarlyStopsTheLoader)
{
    for (int i = 0; i < 3; ++i)
        SaveDesign(0xFF0000u, QStringLiteral("Frames%1").arg(i), QStringLiteral("Design"));
    for (int round = 0; round < 5; ++round) {
        auto page = std::make_unique<PropertyDecoration>(&Document());
        page->OnCancel();
        EXPECT_FALSE(page->IsLoading());
    }
    // The walk itself stops at once when asked.
    EXPECT_TRUE(DecorationGalleryLoadingThread::ReadGallery(QDir(m_user.Path()).filePath(QStringLiteral("Frames0.gallery")),
                                                            true, [] { return true; })
                    .empty());
}

namespace {

// The shipped designs, drawn here: a picture cut in thirds whose corners
// and edges are the frame. Each is 48 pixels square.
QImage ShippedPicture(int design)
{
    constexpr int kSize = 48;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (design) {
    case 0: // "Gold rope": a twisted band on the outer third.
        for (int i = 0; i < kSize; i += 6) {
            painter.setBrush(QColor(196, 150, 40));
            painter.setPen(QPen(QColor(120, 84, 10), 1));
            painter.drawEllipse(QRectF(i, 2, 7, 12));
            painter.drawEllipse(QRectF(2, i, 12, 7));
            painter.drawEllipse(QRectF(i, kSize - 14, 7, 12));
            painter.drawEllipse(QRectF(kSize - 14, i, 12, 7));
        }
        break;
    case 1: // "Ink dots": round dots along the edges.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 40, 90));
        for (int i = 4; i < kSize; i += 8) {
            painter.drawEllipse(QPointF(i, 8), 4, 4);
            painter.drawEllipse(QPointF(8, i), 4, 4);
            painter.drawEllipse(QPointF(i, kSize - 8), 4, 4);
            painter.drawEllipse(QPointF(kSize - 8, i), 4, 4);
        }
        break;
    default: // "Leaf stripes": a double green line with leaves at the corners.
        painter.setPen(QPen(QColor(40, 120, 50), 2));
        painter.drawRect(QRectF(3, 3, kSize - 6, kSize - 6));
        painter.drawRect(QRectF(9, 9, kSize - 18, kSize - 18));
        painter.setBrush(QColor(70, 160, 70));
        for (const QPointF& corner : {QPointF(6, 6), QPointF(kSize - 6, 6), QPointF(6, kSize - 6),
                                      QPointF(kSize - 6, kSize - 6)})
            painter.drawEllipse(corner, 5, 5);
        break;
    }
    return image;
}

const char16_t* const kShippedNames[] = {u"Gold rope", u"Ink dots", u"Leaf stripes"};

} // namespace

// The shipped gallery is written by the page's own writer from the
// pictures above: with TESSARY_WRITE_FRAMES naming a folder the file is
// written there (resources/frames), else into a folder of the test's own,
// and every design reads back whole.
TEST(ShippedFrames, TheDesignsAreWrittenByTheSaveRoad)
{
    TempDir scratch;
    const QByteArray wanted = qgetenv("TESSARY_WRITE_FRAMES");
    const QString folder = wanted.isEmpty() ? scratch.Path() : QString::fromLocal8Bit(wanted);
    const QString path = QDir(folder).filePath(QStringLiteral("Frames.gallery"));
    QFile::remove(path);
    DocumentFixture site;
    int index = 0;
    for (const char16_t* name : kShippedNames) {
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(ShippedPicture(index)));
        Kernel::CPtr<VorelGDI::VOZBitmapResource> art(
            new VorelGDI::VOZBitmapResource(site.GetDocument().GetResourceManager()));
        art->SetEmbedding(true);
        ASSERT_TRUE(art->CreateFromBitmap(bitmap, 3, 3));
        ASSERT_TRUE(DecorationObject::StorePngData(*art, *bitmap));
        site.GetDocument().GetResourceManager()->AddResource(art.get());
        DecorationObject decoration(art.get());
        decoration.SetWeight(index == 2 ? 12000 : 18000);
        EXPECT_EQ(DecorationGalleryFile::StoreDesign(path, CString(u"Frames"), CString(name), decoration,
                                                     CRect(0, 0, kBox, kBox), &site.GetDocument()),
                  ++index);
    }
    const std::vector<DecorationGalleryItem> items = DecorationGalleryLoadingThread::ReadGallery(path, false);
    ASSERT_EQ(items.size(), 3u);
    for (const DecorationGalleryItem& item : items) {
        std::unique_ptr<DecorationObject> read =
            DecorationGalleryFile::LoadDesign(path, item.GetEntry(), &site.GetDocument());
        ASSERT_NE(read, nullptr) << item.GetLabel().ToQString().toStdString();
        EXPECT_TRUE(read->HasTiles());
    }
}

// The installation lists the shipped gallery under "Frames" of "Misc", and
// a page lists and loads each of its designs.
TEST(ShippedFrames, ThePageListsAndLoadsTheShippedDesigns)
{
    ShippedBorderDesigns installation;
    const QStringList files = DecorationGalleryFolders::GalleryFiles(DecorationGalleryFolders::InstalledFolder());
    ASSERT_EQ(files.size(), 1) << DecorationGalleryFolders::InstalledFolder().toStdString();
    DocumentFixture site;
    PropertyDecoration page(&site.GetDocument());
    page.SetBox(CRect(0, 0, kBox, kBox));
    ASSERT_TRUE(page.InitDialog());
    page.FillStyleList();
    QStringList labels;
    for (int i = 1; i < page.GetStyleList()->count(); ++i)
        labels.push_back(page.GetStyleList()->itemText(i));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Frames: Gold rope"), QStringLiteral("Frames: Ink dots"),
                                   QStringLiteral("Frames: Leaf stripes")}));
    for (int i = 1; i < page.GetStyleList()->count(); ++i) {
        ScriptedMessageBoxes none;
        page.GetStyleList()->setCurrentIndex(i);
        page.OnStyleChosen();
        ASSERT_NE(page.GetDecoration(), nullptr);
        EXPECT_TRUE(page.GetDecoration()->HasTiles());
    }
}

// The page with the first shipped design (tests/data/golden/objectdialogs).
TEST(ShippedFrames, TheBorderArtPageLooksAsBefore)
{
    ShippedBorderDesigns installation;
    DocumentFixture site;
    PropertyDecoration page(&site.GetDocument());
    page.SetBox(CRect(0, 0, kBox, kBox));
    ASSERT_TRUE(page.InitDialog());
    page.FillStyleList();
    ASSERT_GT(page.GetStyleList()->count(), 1);
    page.GetStyleList()->setCurrentIndex(1);
    page.OnStyleChosen();
    page.setFixedSize(560, 640);
    // Other tests of the run may leave another palette on the application.
    page.setPalette(page.style()->standardPalette());
    page.show();
    page.layout()->activate();
    ExpectMatchesGolden(page.grab().toImage(), "objectdialogs/border-art-page.png");
    page.hide();
}
