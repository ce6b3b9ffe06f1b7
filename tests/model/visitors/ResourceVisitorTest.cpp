/*
 * Checks the list of links that ResourceVisitor gathers from a document, and how ResourceTrimmer
 * uses such a walk to make equal pictures share one resource. A link ties a resource to the object
 * using it and carries a use count. The tests read the list by index and expect it in the order in
 * which the objects joined the layer, so moving an AddObject call changes which index means what.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VisitTestDocument.h"
#include "model/Hyperlink.h"
#include "model/pictures/BitmapObject.h"
#include "model/visitors/ResourceTrimmer.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/gdi/bitmaps/BitmapResource.h"

namespace {

// Each call makes a new resource, so two calls with one name give equal resources at different
// addresses.
Kernel::CPtr<VorelGDI::BitmapResource> Picture(const char16_t* fileName)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->SetFileName(CString(fileName));
    return resource;
}

// The resource is taken inside the expectation, so dropping the check would leave the object
// without its picture. The caller passes the object on to a layer or a parent.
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

    // The first argument turns on the counting across links; the plain visitor below passes false
    // and reports 1 for the same shared picture.
    ResourceVisitor counting(true, false);
    counting.VisitDocument(&doc);
    // One link for each object, not for each resource: 3 + 1 = 4. It is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(counting.GetLinks().size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(counting.GetLinks()[size_t(i)]->Resource, shared.get());
        EXPECT_EQ(counting.GetLinks()[size_t(i)]->UseCount, 3);
        EXPECT_NE(counting.GetLinks()[size_t(i)]->Object, nullptr);
    }
    EXPECT_EQ(counting.GetLinks()[3]->UseCount, 1);

    // Pointing the single link at the shared picture recounts them all.
    counting.SetLinkResource(counting.GetLinks()[3].get(), shared.get());
    // 3 + 1 = 4, on the link just moved as well as on the three that already had the picture.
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
    // Called directly and with no object, which fills the list without needing a document.
    visitor.VisitResource(nullptr, named.get());
    visitor.VisitResource(nullptr, unnamed.get());
    visitor.VisitResource(nullptr, nullptr);
    ASSERT_EQ(visitor.GetLinks().size(), 2u) << "a null resource is ignored";
    // Searches with a fresh resource of the same name, so the match can't come from the pointer.
    EXPECT_EQ(visitor.FindLinkByResource(Picture(u"a.png").get()), visitor.GetLinks()[0].get());
    EXPECT_EQ(visitor.FindLinkByResource(unnamed.get()), nullptr);
    // FindLink goes by the link itself and returns its index, so the unnamed resource's link is
    // still found, at 1; -1 means not found.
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
    // Returns its argument so that the call can stand inside AddObject.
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
    // Three candidates, two links: inside.png from the box's child, then brochure.pdf from the
    // plain object. The box's own link to brochure.pdf would make a third.
    ASSERT_EQ(visitor.GetLinks().size(), 2u);
    EXPECT_EQ(visitor.GetLinks()[0]->Resource, inside.get());
    EXPECT_EQ(visitor.GetLinks()[1]->Resource, file.get());
    EXPECT_EQ(NameOf(visitor.GetLinks()[1]->Object), "plain");
}

// Three pictures equal but apart end up sharing the first one's resource:
// the other two let theirs go, and a later walk finds one resource. A
// picture without a file name, and a different picture, keep their own.
TEST(ResourceVisitorTest, TheTrimmerLeavesOneResourceOfThreeEqualPictures)
{
    VisitTestDocument doc;
    Layer* layer = doc.AddPageSpread()->GetNextLayer();
    std::vector<BitmapObject*> equal;
    Kernel::CPtr<VorelGDI::BitmapResource> first;
    for (int i = 0; i < 3; ++i) {
        auto picture = Picture(u"logo.png");
        // Keeps the resource of the first round, the one that all three objects must show after
        // the trim.
        if (!first)
            first = picture;
        equal.push_back(Showing(picture.get()));
        layer->AddObject(equal.back(), true);
    }
    // Two of them, because a wrong merge needs a pair: noNameB would then show the resource of
    // noNameA.
    auto unnamedA = Picture(u""), unnamedB = Picture(u"");
    auto* noNameA = Showing(unnamedA.get());
    auto* noNameB = Showing(unnamedB.get());
    layer->AddObject(noNameA, true);
    layer->AddObject(noNameB, true);
    auto other = Picture(u"other.png");
    layer->AddObject(Showing(other.get()), true);

    ResourceTrimmer trimmer;
    EXPECT_FALSE(trimmer.CountUses);
    EXPECT_FALSE(trimmer.IncludeDocumentResources);
    trimmer.VisitDocument(&doc);
    for (BitmapObject* object : equal)
        EXPECT_EQ(object->GetResource(), first.get());
    EXPECT_EQ(noNameA->GetResource(), unnamedA.get());
    EXPECT_EQ(noNameB->GetResource(), unnamedB.get());
    // Six objects were placed and two of the three logo links go, so 6 - 2 = 4: one logo, the two
    // unnamed and the other picture.
    ASSERT_EQ(trimmer.GetLinks().size(), 4u) << "the two references given the first are dropped";

    ResourceVisitor after(true, false);
    after.VisitDocument(&doc);
    // The trim drops links from its own list, not objects from the document, so a new walk again
    // reports six, and the first logo link counts 3 uses.
    ASSERT_EQ(after.GetLinks().size(), 6u);
    EXPECT_EQ(after.GetLinks()[0]->UseCount, 3);
}
