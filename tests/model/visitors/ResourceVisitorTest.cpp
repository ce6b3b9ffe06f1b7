#include <gtest/gtest.h>

#include "VisitTestDocument.h"
#include "model/Hyperlink.h"
#include "model/pictures/BitmapObject.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/gdi/bitmaps/BitmapResource.h"

namespace {

Kernel::CPtr<VorelGDI::BitmapResource> Picture(const char16_t* fileName)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->SetFileName(CString(fileName));
    return resource;
}

BitmapObject* Showing(VorelGDI::DocResource* resource)
{
    auto* object = new BitmapObject;
    EXPECT_TRUE(object->TakeResource(resource));
    return object;
}

} // namespace

// Three objects showing one picture count three uses each; another picture
// counts one.
TEST(ResourceVisitorTest, UseCountsFollowTheLinksSharingAResource)
{
    VisitTestDocument doc;
    Layer* layer = doc.AddPageSpread()->GetNextLayer();
    auto shared = Picture(u"shared.png");
    auto single = Picture(u"single.png");
    for (int i = 0; i < 3; ++i)
        layer->AddObject(Showing(shared.get()), true);
    layer->AddObject(Showing(single.get()), true);

    ResourceVisitor counting(true, false);
    counting.VisitDocument(&doc);
    ASSERT_EQ(counting.GetLinks().size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(counting.GetLinks()[size_t(i)]->Resource, shared.get());
        EXPECT_EQ(counting.GetLinks()[size_t(i)]->UseCount, 3);
        EXPECT_NE(counting.GetLinks()[size_t(i)]->Object, nullptr);
    }
    EXPECT_EQ(counting.GetLinks()[3]->UseCount, 1);

    // Pointing the single link at the shared picture recounts them all.
    counting.SetLinkResource(counting.GetLinks()[3].get(), shared.get());
    for (const auto& link : counting.GetLinks())
        EXPECT_EQ(link->UseCount, 4);

    ResourceVisitor plain(false, false);
    plain.VisitDocument(&doc);
    EXPECT_EQ(plain.GetLinks()[0]->UseCount, 1);
    plain.ClearLinks();
    EXPECT_TRUE(plain.GetLinks().empty());
}

// Equal resources are found; one without a file name never is.
TEST(ResourceVisitorTest, AResourceWithoutAFileNameMatchesNoLink)
{
    auto named = Picture(u"a.png");
    auto unnamed = Picture(u"");
    ResourceVisitor visitor(false, false);
    visitor.VisitResource(nullptr, named.get());
    visitor.VisitResource(nullptr, unnamed.get());
    visitor.VisitResource(nullptr, nullptr);
    ASSERT_EQ(visitor.GetLinks().size(), 2u) << "a null resource is ignored";
    EXPECT_EQ(visitor.FindLinkByResource(Picture(u"a.png").get()), visitor.GetLinks()[0].get());
    EXPECT_EQ(visitor.FindLinkByResource(unnamed.get()), nullptr);
    EXPECT_EQ(visitor.FindLink(visitor.GetLinks()[1].get()), 1);
    EXPECT_EQ(visitor.FindLink(nullptr), -1);
}

// A 3-D object's own link to a file is not reported; the objects inside it
// are. An ordinary object's is.
TEST(ResourceVisitorTest, A3DObjectsOwnLinkIsNotReportedButItsContentsAre)
{
    VisitTestDocument doc;
    Layer* layer = doc.AddPageSpread()->GetNextLayer();
    auto file = Picture(u"brochure.pdf");
    auto inside = Picture(u"inside.png");
    auto linkTo = [&](DrawObject* object) {
        auto* link = new Hyperlink;
        link->SetFile(file.get(), CString());
        object->SetHyperlink(link);
        return object;
    };
    auto* box = new TestThreeD("box");
    linkTo(box);
    box->AppendChild(Showing(inside.get()));
    layer->AddObject(box, true);
    layer->AddObject(linkTo(new NamedObject("plain")), true);

    ResourceVisitor visitor(false, false);
    visitor.VisitDocument(&doc);
    ASSERT_EQ(visitor.GetLinks().size(), 2u);
    EXPECT_EQ(visitor.GetLinks()[0]->Resource, inside.get());
    EXPECT_EQ(visitor.GetLinks()[1]->Resource, file.get());
    EXPECT_EQ(NameOf(visitor.GetLinks()[1]->Object), "plain");
}
