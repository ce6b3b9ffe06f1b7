// What new drawables share until one of them writes: the default fills,
// transparencies and line styles, and the default HTML code items, which
// are only offered until a caller needs the items themselves.

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/NeighbourTestSupport.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CArchive.h"

using namespace NeighbourTest;
using DrawObjectKinds::Placements;

namespace {

constexpr int kOffered[] = {6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806, 6838, 6851, 9791, 5872};

// Everything a drawable's attributes show: the full property form and the
// kept pen and line, which no form writes.
std::string AttributeState(DrawObject& object)
{
    Pass pass(true);
    EXPECT_TRUE(object.GetProperties(pass.Root()));
    std::string state = VCPropertyXml::Write(*pass.Root()).toStdString();
    const DrawObject& reading = object;
    state += " saved line " + std::to_string(reading.GetSavedLineStyle()->GetWidth());
    state += *reading.GetSavedPenFill() == VorelGDI::CFillSolid(0, CString(), 255) ? " black pen" : " other pen";
    state += " extra " + std::to_string(reading.GetExtraFill()->IsNone()) +
             std::to_string(reading.GetExtraTransparency()->IsNone());
    return state;
}

struct InPlaceChange
{
    const char* name;
    std::function<void(DrawObject&)> change;
};

} // namespace

// A change made in place on one drawable's default values must stay its
// own: the next new drawable, and a copy made before, still have the
// defaults.
TEST(DrawObjectSharingTest, ChangingADefaultInPlaceLeavesEveryOtherDrawableAlone)
{
    const std::vector<InPlaceChange> changes = {
        {"brush fill through its writing accessor", [](DrawObject& o) { o.WriteBrushFill()->SetShade(40); }},
        {"scaling the attributes", [](DrawObject& o) { o.TransformAttributes(V2DLtGeneral(V2DLtScale(3, 3))); }},
        {"scaling the object", [](DrawObject& o) { o.Transform(V2DLtGeneral(V2DLtScale(0.5, 2))); }},
        {"a transform applied with a scale", [](DrawObject& o) { o.ApplyTransform(V2DLtGeneral(V2DLtScale(4, 4)), 0); }},
    };
    DrawObject fresh;
    const std::string defaults = AttributeState(fresh);
    for (const InPlaceChange& c : changes) {
        SCOPED_TRACE(c.name);
        DrawObject before;
        auto changed = std::make_unique<DrawObject>();
        DrawObject copy(*changed);
        c.change(*changed);
        EXPECT_NE(AttributeState(*changed), defaults) << "the change shows on the changed object";
        DrawObject after;
        EXPECT_EQ(AttributeState(after), defaults);
        EXPECT_EQ(AttributeState(before), defaults);
        EXPECT_EQ(AttributeState(copy), defaults);
        // And the other way round: the copy changing leaves the first alone.
        changed.reset(new DrawObject);
        DrawObject second(*changed);
        c.change(second);
        EXPECT_EQ(AttributeState(*changed), defaults);
    }
}

// A value one drawable owns alone is cloned by a copy, so writing through
// the copy never reaches the source.
TEST(DrawObjectSharingTest, ACopyOfAnOwnValueWritesItsOwn)
{
    DrawObject source;
    const VorelGDI::CFillSolid blue(0xFF0000);
    source.SetBrushFill(&blue);
    std::unique_ptr<DrawObject> copy(source.Clone());
    copy->WriteBrushFill()->SetShade(20);
    EXPECT_EQ(*static_cast<const DrawObject&>(source).GetBrushFill(), blue);
    EXPECT_EQ(static_cast<const DrawObject&>(*copy).GetBrushFill()->GetShade(), 20);
}

// Every reader of the code items answers the same whether the offered
// items were made or are still only offered.
TEST(DrawObjectSharingTest, OfferedCodeItemsReadAsMadeOnes)
{
    struct Reader
    {
        const char* name;
        std::function<std::string(DrawObject&)> read;
    };
    const std::vector<Reader> readers = {
        {"archive form of the items",
         [](DrawObject& o) {
             return ArchiveBytes([&](CArchive& ar) { o.GetAnnotationPart().SerializeAnnotations(ar); })
                 .toHex()
                 .toStdString();
         }},
        {"property form of the items",
         [](DrawObject& o) {
             Pass pass;
             o.GetAnnotationPart().WriteAnnotationProperties(pass.Root());
             return VCPropertyXml::Write(*pass.Root()).toStdString();
         }},
        {"property form of the object",
         [](DrawObject& o) {
             Pass pass(true);
             o.GetProperties(pass.Root());
             return VCPropertyXml::Write(*pass.Root()).toStdString();
         }},
        {"texts looked up read-only",
         [](DrawObject& o) {
             const DrawObject& reading = o;
             std::string texts;
             for (int placement : {6830, 9806, 9791, 5872, 1234, 0}) {
                 const CString* text = reading.GetAnnotationPart().FindAnnotation(placement);
                 texts += text ? "[" + Str(*text) + "]" : "none";
             }
             return texts + (reading.GetAnnotationPart().HasAnnotationCode() ? " code" : " no code");
         }},
        {"items of a copy and of a clone",
         [](DrawObject& o) {
             const DrawObject copy(o);
             const std::unique_ptr<DrawObject> clone(o.Clone());
             std::string owners;
             for (const DrawObject* c : {static_cast<const DrawObject*>(&copy), static_cast<const DrawObject*>(clone.get())}) {
                 for (const HTMLAnnotationElement& item : c->GetAnnotationPart().GetAnnotations())
                     owners += item.GetOwner() == &c->GetAnnotationPart() ? "." : "!";
             }
             return owners + testing::PrintToString(Placements(copy)) + testing::PrintToString(Placements(*clone));
         }},
        {"items of a loaded object",
         [](DrawObject& o) {
             // Code for an offered placement and one that is not offered.
             DrawObject source;
             *source.GetAnnotationPart().FindAnnotation(9791) = u"go();";
             source.GetAnnotationPart().AddAnnotation(7777);
             *source.GetAnnotationPart().FindAnnotation(7777) = u"<!-- -->";
             const QByteArray bytes =
                 ArchiveBytes([&](CArchive& ar) { source.GetAnnotationPart().SerializeAnnotations(ar); });
             ArchiveLoad(bytes, [&](CArchive& ar) { o.GetAnnotationPart().SerializeAnnotations(ar); });
             return testing::PrintToString(Placements(o)) + Str(*o.GetAnnotationPart().FindAnnotation(9791));
         }},
        {"writing after reading",
         [](DrawObject& o) {
             const DrawObject& reading = o;
             const CString* before = reading.GetAnnotationPart().FindAnnotation(6838);
             const bool wasEmpty = before && before->IsEmpty();
             *o.GetAnnotationPart().FindAnnotation(6838) = u"class=\"x\"";
             return std::to_string(wasEmpty) + Str(*reading.GetAnnotationPart().FindAnnotation(6838)) +
                    std::to_string(reading.GetAnnotationPart().FindAnnotationElement(6838)->GetOwner() ==
                                   &o.GetAnnotationPart());
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        DrawObject offered;
        DrawObject made;
        ASSERT_EQ(made.GetAnnotationPart().GetAnnotations().GetCount(),
                  static_cast<int>(std::size(kOffered)));
        EXPECT_EQ(r.read(offered), r.read(made));
        EXPECT_EQ(Placements(offered), Placements(made));
    }
}
