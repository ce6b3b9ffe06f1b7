#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/ui/AlbumContentHelper.h"
#include "platform/ui/AlbumWnd.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "wizard/DornelAlbumContent.h"
#include "wizard/DornelAlbumFactory.h"
#include "wizard/DornelAlbumItem.h"
#include "wizard/CPreviewPopulatorThread.h"

using VorelUiGdi::Album::AlbumContentHelper;
using VorelUiGdi::Album::AlbumWnd;

namespace {

QImage Picture(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A package holding only its preview picture.
void WritePackage(const QString& path, const QImage& preview)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(preview.save(&buffer, "JPEG"));
    VCCompressionArchive archive;
    ASSERT_EQ(archive.CreateArchive(CString(path)), VCCompressionArchive::kOk);
    ASSERT_EQ(archive.AddFile(CString(u"preview.jpg"), jpeg.constData(), jpeg.size()), VCCompressionArchive::kOk);
    ASSERT_TRUE(archive.CloseArchive());
}

// A compound file with its stored preview and a summary of seven pages.
void WriteStorage(const QString& path, const QImage& preview)
{
    VCFFStorage storage;
    VCFFBitmapPreview picture(preview);
    VCFFDocBase::StoragePreview(storage, 0, picture);
    VCFFSummaryInfo summary;
    summary.SetNumPages(7);
    VCFFDocBase::StorageSummaryInfo(storage, 0, summary);
    ASSERT_TRUE(storage.SaveToFile(CString(path)));
}

void WriteText(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a document");
}

// An album over the program's factory, with items of these names and
// sizes (in bytes), pages and ages (days before now).
// A red 40 by 30 package preview, a blue 20 by 60 compound file with seven
// pages, and a text file of the given name.
struct DocumentFiles
{
    explicit DocumentFiles(const char* textName)
        : package(dir.File(QStringLiteral("site.tsy"))), storage(dir.File(QStringLiteral("older.dnb"))),
          text(dir.File(QString::fromLatin1(textName)))
    {
        WritePackage(package, Picture(40, 30, Qt::red));
        WriteStorage(storage, Picture(20, 60, Qt::blue));
        WriteText(text);
    }
    TempDir dir;
    QString package;
    QString storage;
    QString text;
};

struct AlbumRow
{
    const char* name;
    qint64 size;
    int pages;
    int age;
    const char* type;
};

void Fill(AlbumWnd& album, const std::vector<AlbumRow>& rows)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const AlbumRow& row : rows) {
        auto* item = new DornelAlbumItem;
        item->SetName(QString::fromLatin1(row.name));
        item->SetPath(QStringLiteral("/sites/") + QString::fromLatin1(row.name));
        item->Details().size = row.size;
        item->Details().pages = row.pages;
        item->Details().created = now.addDays(-row.age);
        item->Details().modified = now.addDays(-2 * row.age);
        item->Details().type = QString::fromLatin1(row.type);
        album.AddItem(item);
    }
}

QStringList Order(const AlbumWnd& album)
{
    QStringList names;
    for (int i = 0; i < album.GetItemCount(); ++i)
        names.append(album.GetItem(i)->GetName());
    return names;
}

} // namespace

// The preview of a document comes from the first place that has one: the
// compound file's stored preview, then the package's; a file of neither
// kind has none, and a path that is no file shows the desktop's icon.
TEST(DornelAlbumItem, ThePreviewComesFromTheFirstPlaceThatHasOne)
{
    const DocumentFiles files("notes.txt");
    const TempDir& dir = files.dir;
    const QString& package = files.package;
    const QString& storage = files.storage;
    const QString& text = files.text;

    const struct
    {
        const char* label;
        QString file;
        QString path;
        QSize size;
        QRgb colour;
        bool found;
    } rows[] = {
        {"package", package, package, QSize(40, 30), qRgb(255, 0, 0), true},
        {"compound file", storage, storage, QSize(20, 60), qRgb(0, 0, 255), true},
        {"the path's package when the file has none", text, package, QSize(40, 30), qRgb(255, 0, 0), true},
        {"neither", text, text, QSize(), 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const DornelAlbumItem item(QStringLiteral("Name"), row.file, QStringLiteral("Title"), row.path);
        EXPECT_EQ(item.GetHasPreview(), row.found);
        EXPECT_EQ(item.GetPreview().isNull(), !row.found);
        if (row.found) {
            EXPECT_EQ(item.GetPreview().size(), row.size);
            const QColor centre = item.GetPreview().pixelColor(row.size.width() / 2, row.size.height() / 2);
            EXPECT_LT(std::abs(centre.red() - qRed(row.colour)) + std::abs(centre.blue() - qBlue(row.colour)), 40);
        }
    }
    const DornelAlbumItem older(QStringLiteral("Older"), storage, QString(), storage);
    EXPECT_EQ(older.GetSummary().pages, 7) << "the compound file's summary";

    // No file string and a path that is no document: the folder's icon.
    const DornelAlbumItem folder(QStringLiteral("Sites"), QString(), QString(), dir.Path());
    EXPECT_FALSE(folder.GetHasPreview());
    EXPECT_EQ(folder.GetPreview().size(), QSize(DornelAlbumItem::kIconSide, DornelAlbumItem::kIconSide));
}

TEST(DornelAlbumItem, AnOlderDocumentsPreviewIsScaledToAHundredOnItsLongerSide)
{
    const struct
    {
        QSize from;
        QSize to;
    } rows[] = {
        {QSize(200, 100), QSize(100, 50)}, {QSize(100, 100), QSize(100, 100)}, {QSize(50, 200), QSize(25, 100)},
        {QSize(30, 10), QSize(100, 33)},   {QSize(0, 10), QSize()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DornelAlbumItem::ScaledOldPreviewSize(row.from), row.to) << row.from.width() << "x"
                                                                          << row.from.height();
    TempDir dir;
    const QString text = dir.File(QStringLiteral("notes.txt"));
    WriteText(text);
    DornelAlbumItem item;
    EXPECT_FALSE(item.LoadOldDocumentPreview(text)) << "older documents are not read yet";
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("tessary-preview-*")}).isEmpty())
        << "the picture file does not stay";
}

// The labels come from the strings with a colon each; the item sizes are
// read from the settings when the album keeps them, and written back when
// the content goes, read or not.
TEST(DornelAlbumContent, LabelsAndTheRememberedItemSizes)
{
    AppAttributesMgr* settings = GetAppAttributes();
    ASSERT_NE(settings, nullptr);
    settings->Set(CString(u"AlbumDimCxDefault"), 150);
    settings->Set(CString(u"AlbumDimCyDefault"), 120);
    settings->Set(CString(u"AlbumDataDimDefault"), 300);
    {
        DornelAlbumContent content(true, 1000);
        EXPECT_EQ(content.GetLabel(AlbumContentHelper::LabelName), QStringLiteral("Document Name:"));
        EXPECT_EQ(content.GetLabel(AlbumContentHelper::LabelModified), QStringLiteral("Date Modified:"));
        EXPECT_EQ(content.GetDefaultItemWidth(), 150);
        EXPECT_EQ(content.GetDefaultItemHeight(), 120);
        EXPECT_EQ(content.GetDefaultDataWidth(), 300);
        EXPECT_EQ(content.GetNumber(), 1000);
    }
    {
        // Not read: the base's sizes, and those are what is written.
        DornelAlbumContent content(false, 1000);
        EXPECT_EQ(content.GetDefaultItemWidth(), AlbumContentHelper::kDefaultItemWidth);
    }
    int width = 0;
    ASSERT_TRUE(settings->Get(CString(u"AlbumDimCxDefault"), width));
    EXPECT_EQ(width, AlbumContentHelper::kDefaultItemWidth);
    int data = 0;
    ASSERT_TRUE(settings->Get(CString(u"AlbumDataDimDefault"), data));
    EXPECT_EQ(data, AlbumContentHelper::kDefaultDataWidth);
}

// Every zoom position gives an item size that maps back to it, the ends to
// the smallest and largest items, whatever the scale.
TEST(AlbumWnd, ZoomPositionsAndItemSizesMapBothWays)
{
    for (const auto& [min, max] : {std::pair{0, 100}, std::pair{10, 20}}) {
        EXPECT_EQ(AlbumWnd::ItemDimOfZoom(min, min, max), AlbumWnd::kSmallestItem);
        EXPECT_EQ(AlbumWnd::ItemDimOfZoom(max, min, max), AlbumWnd::kLargestItem);
        EXPECT_EQ(AlbumWnd::ItemDimOfZoom(max + 5, min, max), AlbumWnd::kLargestItem);
        for (int zoom = min; zoom <= max; ++zoom)
            EXPECT_EQ(AlbumWnd::ZoomOfItemDim(AlbumWnd::ItemDimOfZoom(zoom, min, max), min, max), zoom) << zoom;
    }
    AlbumWnd album(Kernel::CPtr<VorelUiGdi::Album::AlbumFactory>(new DornelAlbumFactory(1000)));
    int told = 0;
    QObject::connect(&album, &AlbumWnd::ItemSizeChanged, [&] { ++told; });
    album.SetItemDimFromZoom(100, 0, 100);
    EXPECT_EQ(album.GetItemDim(), AlbumWnd::kLargestItem);
    EXPECT_EQ(album.GetZoomFromItemDim(album.GetItemDim(), 0, 100), 100);
    album.SetItemDimFromZoom(100, 0, 100);
    EXPECT_EQ(told, 1) << "only a change is told";
}

// The six keys in both directions; the chosen item stays chosen while the
// order changes, and a choice is one item.
TEST(AlbumWnd, SortsByEachKeyAndKeepsTheChoice)
{
    AlbumWnd album(Kernel::CPtr<VorelUiGdi::Album::AlbumFactory>(new DornelAlbumFactory(1000)));
    Fill(album, {{"beta", 300, 2, 5, "tsy"}, {"Alpha", 100, 9, 1, "tst"}, {"gamma", 200, 4, 9, "dnb"}});
    album.SelectItem(1);
    ASSERT_NE(album.GetSelection().GetSingle(), nullptr);
    const VorelUiGdi::Album::AlbumItem* chosen = album.GetSelection().GetSingle();

    const struct
    {
        int type;
        QStringList ascending;
    } rows[] = {
        {AlbumWnd::SortName, {"Alpha", "beta", "gamma"}},     {AlbumWnd::SortSize, {"Alpha", "gamma", "beta"}},
        {AlbumWnd::SortPages, {"beta", "gamma", "Alpha"}},    {AlbumWnd::SortFileType, {"gamma", "Alpha", "beta"}},
        {AlbumWnd::SortCreated, {"gamma", "beta", "Alpha"}},  {AlbumWnd::SortModified, {"gamma", "beta", "Alpha"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        album.SetSort(row.type);
        album.SetSortAscending(true);
        album.Sort();
        EXPECT_EQ(Order(album), row.ascending);
        album.SetSortAscending(false);
        album.Sort();
        QStringList descending = row.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(Order(album), descending);
        EXPECT_EQ(album.GetSelection().GetSingle(), chosen);
    }
    EXPECT_EQ(album.SelectAll().size(), 3u);
    album.DeleteAll();
    EXPECT_EQ(album.GetItemCount(), 0);
    EXPECT_EQ(album.GetSelection().GetSingle(), nullptr);
}

// Each preview that comes in sorts the album again. While the order stays,
// the list stays where the user scrolled it, away from the chosen site;
// a preview that moves an item still keeps the choice in sight.
TEST(AlbumWnd, APreviewThatLeavesTheOrderLeavesTheListWhereItStood)
{
    AlbumWnd album(Kernel::CPtr<VorelUiGdi::Album::AlbumFactory>(new DornelAlbumFactory(1000)));
    album.resize(300, 200);
    album.show();
    std::vector<AlbumRow> rows;
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("site" + std::to_string(100 + i));
    for (const std::string& name : names)
        rows.push_back({name.c_str(), 100, 1, 1, "tsy"});
    Fill(album, rows);
    album.SetSort(AlbumWnd::SortPages);
    album.Sort();
    album.SelectItem(0);
    QScrollBar& bar = *album.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0) << "forty sites do not fit";
    bar.setValue(bar.maximum());
    int resets = 0;
    QObject::connect(album.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    album.Sort();
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(album.GetSelection().GetSingle(), album.GetItem(0));

    // The last site turns out to have no pages: it comes first, the choice
    // moves with its item and is shown.
    VorelUiGdi::Album::AlbumItem* chosen = album.GetItem(0);
    dynamic_cast<DornelAlbumItem*>(album.GetItem(39))->Details().pages = 0;
    album.Sort();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(album.GetItem(0)->GetName(), QStringLiteral("site139"));
    EXPECT_EQ(album.GetSelection().GetSingle(), chosen);
    EXPECT_LT(bar.value(), bar.maximum());
}

// The saved-site page reads each file's preview by its kind: a package's,
// a compound file's, and none for any other file.
TEST(CPreviewPopulatorThreadTest, EachKindOfFileGivesItsOwnPreview)
{
    const DocumentFiles files("notes.tsy");
    const struct
    {
        const char* label;
        QString path;
        QSize size;
        int pages;
    } rows[] = {
        {"package", files.package, QSize(40, 30), 0},
        {"compound file", files.storage, QSize(20, 60), 7},
        {"a text named as a site", files.text, QSize(0, 0), 0},
        {"no file", files.dir.File(QStringLiteral("gone.tsy")), QSize(0, 0), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        DornelAlbumItem item;
        EXPECT_EQ(CPreviewPopulatorThread::LoadPreview(item, row.path), !row.size.isEmpty());
        EXPECT_EQ(item.GetPreview().size(), row.size);
        EXPECT_EQ(item.GetSummary().pages, row.pages);
    }
}

// Thumbnails show the name; the detail levels the six labelled values. The
// choice survives a change of level.
TEST(AlbumWnd, TheLevelOfDetailDecidesTheTexts)
{
    AlbumWnd album(Kernel::CPtr<VorelUiGdi::Album::AlbumFactory>(new DornelAlbumFactory(1000)));
    Fill(album, {{"Harbour", 2048, 5, 1, "tsy"}, {"Ledger", 10, 3, 2, "tsy"}});
    album.SelectItem(1);
    EXPECT_EQ(album.GetLoD(), AlbumWnd::AlbumLoDMedium);
    EXPECT_EQ(album.GetItemTexts(*album.GetItem(0)), QStringList{QStringLiteral("Harbour")});
    for (const int level : {int(AlbumWnd::AlbumLoDDetailed), int(AlbumWnd::AlbumLoDHigh)}) {
        album.SetLoD(level, false);
        EXPECT_TRUE(album.IsDetailLevel());
        const QStringList texts = album.GetItemTexts(*album.GetItem(0));
        ASSERT_EQ(texts.size(), AlbumContentHelper::LabelCount);
        EXPECT_EQ(texts[0], QStringLiteral("Document Name: Harbour"));
        EXPECT_EQ(texts[1], QStringLiteral("Document Type: tsy"));
        EXPECT_EQ(texts[3], QStringLiteral("Pages: 5"));
        EXPECT_EQ(album.GetSelection().GetSingle(), album.GetItem(1));
    }
    album.SetLoD(7, false);
    EXPECT_EQ(album.GetLoD(), AlbumWnd::AlbumLoDMedium) << "an unknown level is thumbnails";
}

// An item without a preview draws the placeholder page in its picture box,
// and with the shadow on a shade falls to the right of it.
TEST(AlbumWnd, AnItemWithoutAPreviewDrawsThePlaceholderAndItsShadow)
{
    AlbumWnd album(Kernel::CPtr<VorelUiGdi::Album::AlbumFactory>(new DornelAlbumFactory(1000)));
    DornelAlbumItem item;
    item.SetName(QStringLiteral("Empty"));
    const VorelUiGdi::Album::AlbumItemLayout layout = album.LayoutFor(QRect(0, 0, 160, 200));
    AlbumContentHelper& content = album.GetContent();
    const QRect page = AlbumContentHelper::FitInto(content.GetPlaceholderImage().size(), layout.image);
    for (const bool shadow : {false, true}) {
        SCOPED_TRACE(shadow);
        content.SetShadow(shadow);
        QImage canvas(160, 200, QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        item.Draw(painter, layout, content);
        painter.end();
        EXPECT_EQ(canvas.pixelColor(layout.frame.topLeft()), content.GetBackgroundColour());
        EXPECT_EQ(canvas.pixelColor(page.center()), QColor(Qt::white)) << "the placeholder page";
        const QPoint beside(page.right() + 2, page.center().y());
        EXPECT_EQ(canvas.pixelColor(beside) != content.GetBackgroundColour(), shadow);
    }
}
