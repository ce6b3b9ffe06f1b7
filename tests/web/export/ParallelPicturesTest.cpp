#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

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
#include "model/shapes/QuickShape.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "web/export/HTMLExport.h"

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

Written ExportWith(DornelDoc& document, int threads, const TempDir& dir)
{
    std::vector<int> pages;
    for (int page = 0; page < kPages; ++page)
        pages.push_back(page);
    document.GetHtmlTempExportData().Reset();
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(threads);
    HTMLExportRequest request;
    request.OutputFolder = CString(dir.Path());
    EXPECT_TRUE(exporter.ExportSite(request));
    Written written;
    const QString root = QDir(dir.Path()).absolutePath() + u'/';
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
        written.published.emplace_back(QDir(dir.Path()).relativeFilePath(file.Path.ToQString()), file.Image,
                                       file.Size);
    for (QDirIterator it(dir.Path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        written.bytes[QDir(dir.Path()).relativeFilePath(path)] = file.readAll();
    }
    return written;
}

TEST(ParallelPicturesTest, SharedPicturesComeOutAsOnOneThreadWhileOthersAreEncoded)
{
    Kernel::CPtr<LayerInfo> info;
    const std::unique_ptr<DornelDoc> document = SharedPicturesSite(info);
    TempDir single;
    const Written one = ExportWith(*document, 1, single);
    // One shared picture and one of each colour, besides the pages.
    int pictures = 0;
    for (const auto& [name, bytes] : one.bytes)
        pictures += name.endsWith(u".png"_qs) ? 1 : 0;
    EXPECT_EQ(pictures, 1 + 15);
    // Each picture once in the publish folder's list, marked, with its size.
    ASSERT_EQ(one.published.size(), size_t(pictures));
    for (const auto& [name, image, size] : one.published) {
        EXPECT_TRUE(image) << name.toStdString();
        ASSERT_TRUE(one.bytes.count(name)) << name.toStdString();
        EXPECT_EQ(size, one.bytes.at(name).size()) << name.toStdString();
    }
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        TempDir many;
        const Written all = ExportWith(*document, 8, many);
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

} // namespace
