#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <map>
#include <string>
#include <memory>
#include <tuple>
#include <vector>

#include "document/DornelDoc.h"
#include "document/web/HtmlTempExportData.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "web/export/HTMLExport.h"
#include "support/web/HtmlValidation.h"

namespace {

constexpr int kPx = 750;
constexpr int kPages = 24;

// Pages that each hold a box every page shares (same pixels, so one file)
// and a box of their own colour; pictures are encoded while other pages
// draw theirs.
std::unique_ptr<DornelDoc> SharedPicturesSite(Kernel::CPtr<LayerInfo>& info)
{
    auto document = std::make_unique<DornelDoc>();
    info = Kernel::CPtr<LayerInfo>(new LayerInfo);
    info->SetName(u"Layer 1");
    const VorelGDI::CLineStyleNone none;
    for (int page = 0; page < kPages; ++page) {
        auto* spread = new Spread(document.get(), page);
        spread->GetNextLayer()->SetInfo(info.get());
        spread->InsertPage(new Page(0, 0, 400 * kPx, 300 * kPx), nullptr, -1);
        document->GetSpreads().Add(spread);
        for (int box = 0; box < 2; ++box) {
            auto* shape = new QuickShape;
            shape->SetShapeType(box == 0 ? 0 : 1);
            shape->SetSize(CSize(160 * kPx, 120 * kPx));
            shape->SetTransform(V2DLtTranslate((20 + box * 200) * kPx, 40 * kPx));
            const VorelGDI::CFillSolid fill(box == 0 ? 0x3080C0u : DWORD(0x101010u * (page % 15) + 0x2000FF));
            shape->SetBrushFill(&fill);
            shape->SetLineStyle(&none);
            spread->GetNextLayer()->AddObject(shape, true);
        }
    }
    return document;
}

struct Written
{
    std::vector<CString> pageFiles;
    std::vector<std::string> writtenFiles;
    int count = 0;
    std::map<QString, QByteArray> bytes;
    // The local publish folder's list: path, picture mark, size.
    std::vector<std::tuple<QString, bool, qint64>> published;
};

Written ExportWith(DornelDoc& document, int threads)
{
    std::vector<int> pages;
    for (int page = 0; page < kPages; ++page)
        pages.push_back(page);
    // Into the site's local publish folder, whose list records what it holds.
    document.GetHtmlTempExportData().Reset();
    const QString folder = document.GetHtmlTempExportData().GetFolder().ToQString();
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(threads);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    EXPECT_TRUE(exporter.ExportSite(request));
    EXPECT_TRUE(AreAllPagesValidHtml401(folder));
    Written written;
    const QString root = QDir(folder).absolutePath() + u'/';
    for (const CString& file : exporter.GetPageFiles())
        written.pageFiles.push_back(CString(file.ToQString().mid(root.size())));
    // The list holds lower-case absolute paths.
    const QString lowerRoot = root.toLower();
    for (const CString& file : exporter.GetWrittenFiles()) {
        const QString path = file.ToQString();
        EXPECT_TRUE(path.startsWith(lowerRoot)) << path.toStdString();
        written.writtenFiles.push_back(path.mid(lowerRoot.size()).toStdString());
    }
    written.count = exporter.GetWrittenFileCount();
    for (const HtmlTempExportData::PublishedFile& file : document.GetHtmlTempExportData().GetFiles())
        written.published.emplace_back(QDir(folder).relativeFilePath(file.Path.ToQString()), file.Image,
                                       file.Size);
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        written.bytes[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return written;
}

// A PNG file's bytes: a ramp in the colour, so that colours give other files.
QByteArray PngBytes(int colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 6, colour % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void AddPicture(Spread* spread, const QByteArray& bytes, int left)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(u"photo.png"));
    auto* picture = new BitmapObject(resource.get());
    picture->ApplyScale(V2DLtScale(kPx, kPx));
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(left * kPx, 200 * kPx)));
    spread->GetNextLayer()->AddObject(picture, true);
}

// A frame of the words on the spread; with after, it continues that
// frame's story.
Frame* AddFrame(DornelDoc& document, Spread* spread, const QString& words, int top, Frame* after = nullptr)
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(),
                             after ? dynamic_cast<FrameLayout*>(after->GetLayout(0)) : nullptr);
    frame->SetSize(CSize(300 * kPx, 60 * kPx));
    frame->SetTransform(V2DLtTranslate(40 * kPx, top * kPx));
    frame->SetColumnCount(1);
    spread->GetNextLayer()->AddObject(frame, true);
    if (!after)
        frame->GetStory(0)->SetText(CString(words));
    return frame;
}

// Pages of text frames and picture files copied as they are: a frame on
// the master every page shows, a frame of each page's own words, a story
// that runs from the first page's frame into the second's, and on every
// page a picture all pages share and one of its own.
std::unique_ptr<DornelDoc> TextAndCopiedPicturesSite(Kernel::CPtr<LayerInfo>& info)
{
    auto document = std::make_unique<DornelDoc>();
    info = Kernel::CPtr<LayerInfo>(new LayerInfo);
    info->SetName(u"Layer 1");
    auto* master = new Spread(document.get(), 0);
    master->GetNextLayer()->SetInfo(info.get());
    master->InsertPage(new Page(0, 0, 400 * kPx, 300 * kPx), nullptr, -1);
    document->GetMasterSpreads().Add(master);
    AddFrame(*document, master, u"Harbour news on every page"_qs, 10);
    const QByteArray shared = PngBytes(7);
    Frame* first = nullptr;
    for (int page = 0; page < kPages; ++page) {
        auto* spread = new Spread(document.get(), page);
        spread->GetNextLayer()->SetInfo(info.get());
        spread->InsertPage(new Page(0, 0, 400 * kPx, 300 * kPx), master, -1);
        document->GetSpreads().Add(spread);
        QString words = u"words%1 of page %1."_qs.arg(page);
        for (int i = 0; i < (page == 0 ? 40 : 4); ++i)
            words += page == 0 ? u" lighthouse walk"_qs : u" boats and ferries"_qs;
        Frame* own = AddFrame(*document, spread, words, 80);
        if (page == 0)
            first = own;
        if (page == 1)
            AddFrame(*document, spread, QString(), 140, first);
        AddPicture(spread, shared, 20);
        AddPicture(spread, PngBytes(page * 10), 200);
    }
    for (int page = 0; page < kPages; ++page)
        for (Tree* node = document->GetSpreadOfPage(page)->GetNextLayer()->GetFirstChild(); node;
             node = node->GetNextSibling())
            if (auto* frame = dynamic_cast<Frame*>(node))
                frame->Compose();
    return document;
}

int CountPictures(const Written& written)
{
    return int(std::count_if(written.bytes.begin(), written.bytes.end(),
                             [](const auto& entry) { return entry.first.endsWith(u".png"_qs); }));
}

void ExpectSameAsOnOneThread(DornelDoc& document, const Written& one)
{
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        const Written all = ExportWith(document, 8);
        EXPECT_EQ(all.pageFiles.size(), one.pageFiles.size());
        EXPECT_EQ(all.writtenFiles, one.writtenFiles);
        EXPECT_EQ(all.count, one.count);
        EXPECT_EQ(all.published, one.published);
        ASSERT_EQ(all.bytes.size(), one.bytes.size());
        for (const auto& [name, bytes] : one.bytes) {
            const auto found = all.bytes.find(name);
            ASSERT_NE(found, all.bytes.end()) << name.toStdString();
            EXPECT_EQ(found->second, bytes) << name.toStdString();
        }
    }
}

TEST(ParallelPicturesTest, TextAndCopiedPicturesComeOutAsOnOneThread)
{
    Kernel::CPtr<LayerInfo> info;
    const std::unique_ptr<DornelDoc> document = TextAndCopiedPicturesSite(info);
    const Written one = ExportWith(*document, 1);
    // The pictures are copied, one file for the shared one.
    EXPECT_EQ(CountPictures(one), 1 + kPages);
    // Every frame is HTML text: the page's own words, the master's, and the
    // second page shows where the first page's story went on.
    for (int page = 0; page < kPages; ++page) {
        const auto html = std::find_if(one.bytes.begin(), one.bytes.end(), [&](const auto& entry) {
            return entry.first.endsWith(u".html"_qs) && entry.second.contains(u"words%1 "_qs.arg(page).toUtf8());
        });
        ASSERT_NE(html, one.bytes.end()) << page;
        EXPECT_TRUE(html->second.contains("Harbour news on every page")) << page;
        if (page == 1)
            EXPECT_TRUE(html->second.contains("lighthouse walk")) << html->second.toStdString();
    }
    ExpectSameAsOnOneThread(*document, one);
}

TEST(ParallelPicturesTest, SharedPicturesComeOutAsOnOneThreadWhileOthersAreEncoded)
{
    Kernel::CPtr<LayerInfo> info;
    const std::unique_ptr<DornelDoc> document = SharedPicturesSite(info);
    const Written one = ExportWith(*document, 1);
    // One shared picture and one of each colour, besides the pages.
    EXPECT_EQ(CountPictures(one), 1 + 15);
    // Each picture once in the publish folder's list, marked, with its size.
    ASSERT_EQ(one.published.size(), size_t(CountPictures(one)));
    for (const auto& [name, image, size] : one.published) {
        EXPECT_TRUE(image) << name.toStdString();
        ASSERT_TRUE(one.bytes.count(name)) << name.toStdString();
        EXPECT_EQ(size, one.bytes.at(name).size()) << name.toStdString();
    }
    ExpectSameAsOnOneThread(*document, one);
}

// A copied picture's name that is a symbolic link in the site folder is
// refused on every thread count: nothing is written through it, and the
// other pictures still come out.
TEST(ParallelPicturesTest, NoPictureIsWrittenThroughALinkInTheSite)
{
    Kernel::CPtr<LayerInfo> info;
    const std::unique_ptr<DornelDoc> document = TextAndCopiedPicturesSite(info);
    const Written one = ExportWith(*document, 1);
    std::vector<QString> pictures;
    for (const auto& [name, bytes] : one.bytes)
        if (name.endsWith(u".png"_qs))
            pictures.push_back(name);
    ASSERT_EQ(pictures.size(), size_t(1 + kPages));
    for (const int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        TempDir outside;
        TempDir site;
        ASSERT_TRUE(QDir(site.Path()).mkpath(QFileInfo(site.File(pictures[0])).path()));
        WriteAll(outside.File("mine.png"), "mine");
        // Two of the names are links out of the site.
        for (const QString& linked : {pictures.front(), pictures.back()})
            ASSERT_TRUE(QFile::link(outside.File("mine.png"), site.File(linked)));
        std::vector<int> pages;
        for (int page = 0; page < kPages; ++page)
            pages.push_back(page);
        HTMLExport exporter(document.get(), pages, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetThreadCount(threads);
        HTMLExportRequest request;
        request.OutputFolder = CString(site.Path());
        exporter.ExportSite(request);
        EXPECT_EQ(ReadAll(outside.File("mine.png")), QByteArray("mine"));
        EXPECT_EQ(QDir(outside.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
        for (const QString& name : pictures) {
            const QFileInfo written(site.File(name));
            if (name == pictures.front() || name == pictures.back())
                EXPECT_TRUE(written.isSymLink()) << name.toStdString();
            else
                EXPECT_EQ(ReadAll(site.File(name)), one.bytes.at(name)) << name.toStdString();
        }
    }
}

} // namespace
