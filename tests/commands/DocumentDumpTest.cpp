/*
 * Checks that the text dump of an object tree or document can stand in for its state: equal while
 * nothing changes, different once a covered setting does. Most of the tree tests dump a small
 * tree, change it through the model's own setters and dump it again. The guide and resource tests
 * dump a whole document and look for exact text. Where two dumps are compared, the first has to be
 * taken before the change, because it is a string and does not follow the objects.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/DornelDoc.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/connect/Link.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/SoundResource.h"
#include "model/shapes/DecorationObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// A root with a box and a nested container holding a second box.
struct SmallTree
{
    // The order of the AppendChild calls fixes the paths the tests look for: first becomes [0.0],
    // group [0.1] and second, inside group, [0.1.0]. The two boxes differ in size.
    SmallTree()
    {
        root = std::make_unique<DrawObject>();
        first = new FixtureBox(72000, 36000);
        group = new DrawObject;
        second = new FixtureBox(10000, 20000);
        root->AppendChild(first);
        root->AppendChild(group);
        group->AppendChild(second);
    }

    // The one smart pointer here. The other three point into the tree hanging from root and are
    // not deleted by this struct.
    std::unique_ptr<DrawObject> root;
    FixtureBox* first;
    DrawObject* group;
    FixtureBox* second;
};

// One rectangular curve from 0,0 to side,side, returned by value; Square(100) spans 100 units each
// way. The clip and wrap cases use it as an outline.
V2DPolyCurve Square(int side)
{
    V2DCurve curve;
    curve.AddRect(RECT{0, 0, side, side});
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

} // namespace

TEST(DocumentDumpTest, IsStableAndNamesEveryNodeByItsPlace)
{
    SmallTree tree;
    const std::string dump = DocumentDump::DumpTree(*tree.root);
    // Two dumps of an untouched tree must match. If anything varied from call to call, the before
    // and after comparisons in the tests below would pass without any real change.
    EXPECT_EQ(dump, DocumentDump::DumpTree(*tree.root));
    EXPECT_NE(dump.find("[0] DrawObject\n"), std::string::npos);
    EXPECT_NE(dump.find("[0.0] FixtureBox\n"), std::string::npos);
    EXPECT_NE(dump.find("[0.1] DrawObject\n"), std::string::npos);
    // The path lists child indexes from the root down, so this is child 0 of child 1. The newline
    // in the searched text makes sure that the class name ends its line.
    EXPECT_NE(dump.find("[0.1.0] FixtureBox\n"), std::string::npos);
}

// Every persistent field the dump covers must show in it: a change that the
// dump missed would let a broken Undo pass unseen.
TEST(DocumentDumpTest, ChangesWhenAnyCoveredFieldChanges)
{
    // The name labels a failure; change receives a tree fresh from its constructor and edits it in
    // place.
    struct Case
    {
        const char* name;
        std::function<void(SmallTree&)> change;
    };
    const std::vector<Case> cases = {
        {"transform", [](SmallTree& t) { t.second->SetTransform(V2DLtTranslate(1, 0)); }},
        {"size", [](SmallTree& t) { t.second->SetSize(CSize(10001, 20000)); }},
        {"scale", [](SmallTree& t) { t.first->SetScale(V2DLtScale(1, 2)); }},
        {"lock", [](SmallTree& t) { t.second->SetLocked(true); }},
        {"label", [](SmallTree& t) { t.first->SetLabel(u"Logo"); }},
        {"object id", [](SmallTree& t) { t.first->SetObjectID(u"obj_7"); }},
        {"clip area", [](SmallTree& t) { t.second->SetClipArea(Square(100), false); }},
        {"clip feather", [](SmallTree& t) { t.second->SetClipFeather(3); }},
        {"crop to wrap", [](SmallTree& t) { t.second->SetCropToWrap(true); }},
        {"wrap outline",
         [](SmallTree& t) {
             // Works on a copy of the box's present wrap, so just the outline differs when it is
             // handed back through the setter.
             WrapOutline wrap = t.second->GetWrapOutline();
             wrap.SetOutline(Square(50));
             t.second->SetCustomWrapOutline(wrap);
         }},
        {"brush fill",
         [](SmallTree& t) {
             VorelGDI::CFillSolid red(0x0000FFu);
             t.first->SetBrushFill(&red);
         }},
        {"line style",
         [](SmallTree& t) {
             VorelGDI::CLineStyleSolid line(1500);
             t.first->SetLineStyle(&line);
         }},
        {"border",
         [](SmallTree& t) {
             Border border(u"Rope", 9000);
             t.first->SetBorder(&border);
         }},
        {"anchor name", [](SmallTree& t) { t.first->SetAnchorName(u"top"); }},
        {"merge field", [](SmallTree& t) { t.first->SetMergeField(u"Name"); }},
        {"fit flag", [](SmallTree& t) { t.first->SetStretchToFit(true); }},
        {"frame alignment", [](SmallTree& t) { t.first->SetFrameAlignment(1); }},
        {"outline sides", [](SmallTree& t) { t.second->SetOutlineApply(5); }},
        {"stickiness", [](SmallTree& t) { t.second->SetStickiness(2); }},
        {"rotation centre", [](SmallTree& t) { t.second->SetRotationCentre(CPoint(5, 6)); }},
        {"bottom attachment", [](SmallTree& t) { t.second->SetAttachedToBottom(true); }},
        {"form number", [](SmallTree& t) { t.second->SetFormNumber(2); }},
        {"effect resolution", [](SmallTree& t) { t.second->SetResolution(300); }},
        {"annotation",
         [](SmallTree& t) {
             // The entry has to be added first, because the next line writes the text straight
             // through the pointer that the lookup returns.
             t.first->GetAnnotationPart().AddAnnotation(1);
             *t.first->GetAnnotationPart().FindAnnotation(1) = u"<b>";
         }},
        {"link", [](SmallTree& t) { t.first->AddLink(new Link(t.first, 0, t.second, 1, CPoint(3, 4))); }},
        {"tree order", [](SmallTree& t) { t.first->InsertBefore(t.group); }},
        {"tree parent", [](SmallTree& t) { t.group->AppendChild(t.first); }},
    };
    // Each case builds its own tree, so an earlier change cannot hide or cause a difference in a
    // later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallTree tree;
        const std::string before = DocumentDump::DumpTree(*tree.root);
        c.change(tree);
        // Written as a plain truth test so that a failure prints the short message; EXPECT_NE
        // would print both dumps in full.
        EXPECT_TRUE(before != DocumentDump::DumpTree(*tree.root)) << "the dump missed the change";
    }
}

// A decoration's own settings, which the decoration commands change alone.
TEST(DocumentDumpTest, ShowsTheSettingsOfDecorations)
{
    // Each pair differs from the starting values 0x4003 and 5 in one setting: the first changes
    // the flags alone, the second the weight alone. A dump that showed just one of the two would
    // fail on the other row.
    const std::vector<std::pair<DWORD, int>> changes = {{0x0003, 5}, {0x4003, 6}};
    for (const auto& [flags, weight] : changes) {
        SCOPED_TRACE(flags);
        SmallTree tree;
        DecorationObject decoration;
        decoration.SetBorderFlags(0x4003);
        decoration.SetWeight(5);
        tree.first->SetFrontDecoration(&decoration);
        const std::string before = DocumentDump::DumpTree(*tree.root);
        decoration.SetBorderFlags(flags);
        decoration.SetWeight(weight);
        // Set again after the change, so the test holds whether the object keeps a copy of the
        // decoration or refers to the one passed in.
        tree.first->SetFrontDecoration(&decoration);
        EXPECT_TRUE(before != DocumentDump::DumpTree(*tree.root)) << "the dump missed the change";
    }
}

// A picture's transparent colour, and whether it has any attributes at all.
TEST(DocumentDumpTest, ShowsThePicturesTransparencyAttributes)
{
    SmallTree tree;
    auto* picture = new PictureObject;
    tree.group->AppendChild(picture);
    const std::string none = DocumentDump::DumpTree(*tree.root);
    // Default attributes, with no colour chosen, must already alter the dump: having attributes is
    // shown apart from what they contain.
    picture->SetTransparencyAttributes(VorelGDI::CTransparencyAttributes());
    const std::string plain = DocumentDump::DumpTree(*tree.root);
    EXPECT_TRUE(none != plain);
    VorelGDI::CTransparencyAttributes keyed;
    keyed.SetTransparencyColour(0x00FF00);
    picture->SetTransparencyAttributes(keyed);
    // Compared with the plain dump and not with the first one, so the colour itself has to make
    // the difference.
    EXPECT_TRUE(plain != DocumentDump::DumpTree(*tree.root));
}

TEST(DocumentDumpTest, ShowsEachLayersGuidesWithTheirDirectionAndVisibility)
{
    DocumentFixture fixture;
    Layer* layer = fixture.GetDocument().GetSpread(0)->GetNextLayer();
    ASSERT_NE(layer, nullptr);
    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    // With no guides in a direction, the dump still prints the field, with a placeholder for the
    // empty list.
    EXPECT_NE(before.find("layerVerticalGuides=<none>"), std::string::npos);

    // The first argument is the direction, 1 for vertical and 0 for horizontal, and the second the
    // position. Both guides are expected to start visible.
    ASSERT_TRUE(layer->AddGuide(1, 36000));
    ASSERT_TRUE(layer->AddGuide(0, 72000));
    const std::string added = DocumentDump::DumpDocument(fixture.GetDocument());
    EXPECT_NE(added.find("layerVerticalGuides=vertical at 36000 visible; "), std::string::npos);
    EXPECT_NE(added.find("layerHorizontalGuides=horizontal at 72000 visible; "), std::string::npos);

    // The guide is picked out by its direction and position together; its entry stays in the list
    // and just its last word changes.
    ASSERT_TRUE(layer->SetGuideVisible(1, 36000, false));
    const std::string hidden = DocumentDump::DumpDocument(fixture.GetDocument());
    EXPECT_NE(hidden.find("layerVerticalGuides=vertical at 36000 hidden; "), std::string::npos);
}

TEST(DocumentDumpTest, ShowsTheResourceStoreInListOrder)
{
    // A bare document rather than the fixture's, so that the store starts with no resources and
    // the counts below are exact.
    DornelDoc document;
    const std::string empty = DocumentDump::DumpDocument(document);
    EXPECT_NE(empty.find("resources 0\n"), std::string::npos);

    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    sound->SetFileName(u"ring.wav");
    // Five bytes of data, which the dump must report as size 5. The picture below gets no data and
    // so shows size 0.
    sound->SetResourceData(new Kernel::RefRawData(QByteArray("12345")));
    Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
    picture->SetFileName(u"/pictures/sky.png");
    picture->SetEmbedding(false);
    document.GetResourceManager()->AddResource(sound.get());
    document.GetResourceManager()->AddResource(picture.get());
    const std::string dump = DocumentDump::DumpDocument(document);
    const std::size_t at = dump.find("resources 2\n");
    ASSERT_NE(at, std::string::npos);
    // Takes everything from the heading to the end of the dump, so an extra line after the two
    // resources would fail too. The sound comes first because it was added first.
    EXPECT_EQ(dump.substr(at), "resources 2\n"
                               "  SoundResource file \"ring.wav\" embedded true size 5\n"
                               "  BitmapResource file \"/pictures/sky.png\" embedded false size 0\n");
    // What came before the store is as it was.
    EXPECT_EQ(dump.substr(0, at), empty.substr(0, empty.find("resources 0\n")));
}
