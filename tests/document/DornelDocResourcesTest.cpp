// The document answers its resource store to property passes, so that
// pictures read from property data share the document's equal resources.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "document/DornelDoc.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/visitors/ResourceVisitor.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/IResManager.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

Kernel::CPtr<VorelGDI::DocResource> EmbeddedPicture(const TempDir& dir, const char* name, QRgb colour)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.File(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, "PNG"));
    Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
    EXPECT_TRUE(picture->Create(CString(path), true, nullptr));
    return picture;
}

// The background written to property XML and read back in a pass over the
// document.
std::unique_ptr<WebBackgroundInfo> ReadInto(DornelDoc& document, const Kernel::CPtr<VorelGDI::DocResource>& picture)
{
    WebBackgroundInfo info;
    info.SetImage(picture);
    return PropertyRoundTrip<WebBackgroundInfo>(info, false, &document);
}

} // namespace

TEST(DornelDocResourcesTest, PicturesReadFromPropertiesJoinTheDocumentsStore)
{
    DornelDoc document;
    ResourceManager& store = *document.GetResourceManager();
    EXPECT_EQ(document.QueryService(IDocument::ResourceRegistry),
              static_cast<VorelGDI::IResManager*>(&store));
    EXPECT_EQ(document.QueryService(IDocument::ExportNameRegistry), document.GetHtmlIds());

    TempDir dir;
    // The document already holds a picture; an equal one read is that one.
    Kernel::CPtr<VorelGDI::DocResource> held = EmbeddedPicture(dir, "held.png", qRgb(200, 10, 10));
    ASSERT_TRUE(store.AddResource(held.get()));
    const auto first = ReadInto(document, held);
    ASSERT_TRUE(first && first->GetImage());
    EXPECT_EQ(first->GetImage().get(), held.get());
    EXPECT_EQ(store.GetCount(), 1);

    // Another picture joins the store, and the next reading shares it.
    Kernel::CPtr<VorelGDI::DocResource> other = EmbeddedPicture(dir, "other.png", qRgb(10, 10, 200));
    const auto second = ReadInto(document, other);
    ASSERT_TRUE(second && second->GetImage());
    EXPECT_NE(second->GetImage().get(), other.get());
    EXPECT_TRUE(store.Contains(second->GetImage().get()));
    EXPECT_EQ(store.GetCount(), 2);
    const auto third = ReadInto(document, other);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetImage().get(), second->GetImage().get());
    EXPECT_EQ(store.GetCount(), 2);
}

// The site's icon and the files of its resource list are the document's
// own references: the resource walk reports them, without an object, only
// when it is asked for the document's resources.
TEST(DornelDocResourcesTest, TheSitesIconAndResourceListAreDocumentResources)
{
    DornelDoc doc;
    const auto file = [](const char16_t* name) {
        Kernel::CPtr<FileResource> resource(new FileResource());
        resource->SetFileName(name);
        return resource;
    };
    doc.SetFavIcon(ResourceOutputPair(file(u"favicon.ico"), nullptr));
    doc.GetSiteResources()->Add(new ResourceOutputPair(file(u"robots-extra.txt"), nullptr));
    doc.GetSiteResources()->Add(new ResourceOutputPair(file(u"fonts.css"), nullptr));
    const auto names = [&doc](bool includeDocument) {
        ResourceVisitor visitor(false, includeDocument);
        visitor.VisitDocument(&doc);
        std::string out;
        for (const auto& link : visitor.GetLinks())
            if (!link->Object && link->Resource)
                out += link->Resource->GetFileName().ToQString().toStdString() + " ";
        return out;
    };
    EXPECT_EQ(names(true), "favicon.ico robots-extra.txt fonts.css ");
    EXPECT_EQ(names(false), "");
}
