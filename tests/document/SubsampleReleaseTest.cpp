#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "document/DornelDoc.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/CObject.h"

namespace {

struct Placed : CObject
{
};

Kernel::CPtr<VorelGDI::BitmapResource> Photo()
{
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(qRgb(90, 60, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    EXPECT_TRUE(resource->Create(png.constData(), png.size(), nullptr));
    return resource;
}

// Every level asked for holds autosave and the export cache until it is
// answered; a document cleared while levels are still owed (its view gone,
// nothing left to answer them) gives every hold back.
TEST(SubsampleRelease, ADocumentClearedMidStepResumesEverySuspension)
{
    DornelDoc doc;
    std::vector<Placed> objects(8);
    std::vector<Kernel::CPtr<VorelGDI::BitmapResource>> photos;
    for (Placed& object : objects) {
        photos.push_back(Photo());
        doc.QueueBitmapSubsample(&object, photos.back().get(), 2);
    }
    EXPECT_GT(doc.GetAutoSaveSuspendCount(), 0);
    EXPECT_GT(doc.GetExportCacheSuspendCount(), 0);
    doc.DeleteContents();
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetAutoSaveSuspendCount(), 0);
    EXPECT_EQ(doc.GetExportCacheSuspendCount(), 0);
    EXPECT_EQ(doc.GetBitmapSubsampler(), nullptr);
}

} // namespace
