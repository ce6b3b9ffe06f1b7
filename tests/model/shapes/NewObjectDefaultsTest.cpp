// What each kind of new object takes from the application's defaults, kept
// as the property form of the new object: the values must not move when
// the way they are read changes. Two stores: every key set to a value other
// than the program's own, and one whose lines are none and whose brush keys
// are missing (the kinds that take a pen only under a line, or set no brush
// then, go the other way). And what each kind keeps as the defaults.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "DefaultsStoreSupport.h"
#include "ShapeTestSupport.h"
#include "model/pictures/CalendarObject.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "support/KeptFiles.h"

namespace {

using namespace ShapeTest;
using namespace DefaultsStore;

void SetEveryKeyOther(VCAttributesMgr& store)
{
    SetFill(store, u"DefaultBrushFill", Gradient(200));
    SetFill(store, u"DefaultBrushTransparency", VorelGDI::CTransparencyFlat(40));
    SetFill(store, u"DefaultPenFill", Gradient(120));
    SetFill(store, u"DefaultPenTransparency", VorelGDI::CTransparencyFlat(60));
    SetLineStyle(store, u"DefaultLineStyle", VorelGDI::CLineStyleSolid(2250));
    SetFill(store, u"DefaultPictureBrushFill", Gradient(90));
    SetFill(store, u"DefaultPictureBrushTransparency", VorelGDI::CTransparencyFlat(80));
    SetFill(store, u"DefaultPicturePenFill", VorelGDI::CFillSolid(VorelGDI::MakeColourWord(1, 2, 3)));
    SetFill(store, u"DefaultPicturePenTransparency", VorelGDI::CTransparencyFlat(100));
    SetLineStyle(store, u"DefaultPictureLineStyle", VorelGDI::CLineStyleSolid(3750));
    store.Set(u"DefaultFillOpenCurve", 1);
    SetEveryWrapSetOther(store);
}

void SetNoLinesNoBrushes(VCAttributesMgr& store)
{
    // Starts from the full store, so the two stores differ just in the lines, brush fills and
    // open-curve setting changed below. This call has to come first, or it would put the removed
    // brush fills back.
    SetEveryKeyOther(store);
    SetLineStyle(store, u"DefaultLineStyle", VorelGDI::CLineStyleNone());
    SetLineStyle(store, u"DefaultPictureLineStyle", VorelGDI::CLineStyleNone());
    store.RemoveKey(u"DefaultBrushFill");
    store.RemoveKey(u"DefaultPictureBrushFill");
    store.Set(u"DefaultFillOpenCurve", 0);
}

// A name and a factory. Calling make for each combination gives a new object, so no defaults carry
// over from one run to the next.
struct Kind
{
    const char* name;
    std::function<std::unique_ptr<DrawObject>()> make;
};

// The size is set here because an empty box passed to ApplyDefaultAttributes leaves the shape's
// own 9000 by 6000 box to count.
std::unique_ptr<DrawObject> Shape()
{
    auto shape = std::make_unique<QuickShape>();
    shape->SetSize(CSize(9000, 6000));
    return shape;
}

// One class gives two kinds: a closed square, and an open line that brings the
// DefaultFillOpenCurve setting into play.
std::unique_ptr<DrawObject> Curve(bool closed)
{
    auto curve = std::make_unique<PolyCurveObject>();
    curve->SetCurve(Curves({closed ? Square(0, 0, 9000) : Polyline({{0, 0}, {9000, 6000}})}));
    return curve;
}

// Uses the same two points as the open curve, so the two kinds can be compared without a
// difference in geometry.
std::unique_ptr<DrawObject> Connector()
{
    auto connector = std::make_unique<ConnectorObject>();
    connector->SetCurve(Polyline({{0, 0}, {9000, 6000}}));
    return connector;
}

// The names become part of the kept files' names, so renaming a kind or adding one needs matching
// files.
const Kind kKinds[] = {
    {"quick-shape", Shape},
    {"closed-curve", [] { return Curve(true); }},
    {"open-curve", [] { return Curve(false); }},
    {"connector", Connector},
    {"picture", [] { return std::unique_ptr<DrawObject>(new PictureObject); }},
    {"calendar", [] { return std::unique_ptr<DrawObject>(new CalendarObject); }},
};

// Writes the object under its runtime class name into a fresh property tree and returns that tree
// as XML, the form in which the tests compare objects.
QByteArray PropertyForm(DrawObject& object)
{
    VCClassPropertySession write(nullptr, true, false);
    write.GetRoot()->PutObject(object.GetRuntimeClassName(), &object);
    return VCPropertyXml::Write(*write.GetRoot());
}

// Two stores, six kinds and two boxes give 24 kept files. An open curve from the second store with
// its own box, for example, is compared with "new-objects/open-curve-no-lines-own-box.xml".
TEST(NewObjectDefaults, EachKindTakesTheValuesItAlwaysTook)
{
    const struct
    {
        const char* store;
        // A plain function pointer is enough, since both fillers are free functions that take the
        // store.
        void (*fill)(VCAttributesMgr&);
    } stores[] = {{"every-key", SetEveryKeyOther}, {"no-lines", SetNoLinesNoBrushes}};
    for (const auto& store : stores) {
        VCAttributesMgr attributes;
        store.fill(attributes);
        for (const Kind& kind : kKinds) {
            // Both with the box given and with the object's own box.
            for (const CRect& box : {CRect(0, 0, 18000, 4000), CRect()}) {
                SCOPED_TRACE(std::string(kind.name) + " " + store.store + (box.IsRectNull() ? " own box" : ""));
                // Made anew inside the innermost loop, because ApplyDefaultAttributes changes the
                // object.
                std::unique_ptr<DrawObject> object = kind.make();
                object->ApplyDefaultAttributes(&attributes, box);
                const std::string name = std::string("new-objects/") + kind.name + "-" + store.store +
                                         (box.IsRectNull() ? "-own-box" : "") + ".xml";
                ExpectSameAsKept(name.c_str(), PropertyForm(*object));
            }
        }
    }
}

// A store with every key the kinds keep registered in one order, so its
// stored form lists them in that order whichever kind writes first.
void RegisterKeptKeys(VCAttributesMgr& store)
{
    // These keys are registered with a null handler. The cast gives the null a type, so that the
    // overload for handler pointers is chosen.
    for (const char16_t* key :
         {u"DefaultBrushFill", u"DefaultBrushTransparency", u"DefaultPenFill", u"DefaultPenTransparency",
          u"DefaultLineStyle", u"DefaultPictureBrushFill", u"DefaultPictureBrushTransparency",
          u"DefaultPicturePenFill", u"DefaultPicturePenTransparency", u"DefaultPictureLineStyle"})
        store.Register(CString(key), static_cast<IPropHandler*>(nullptr));
    store.Register(CString(u"DefaultFillOpenCurve"), false);
    // Just the Shape and Inline sets are registered here, although SetEveryWrapSetOther fills
    // four.
    for (const char16_t* set : {u"Shape", u"Inline"}) {
        store.Register(CString(u"Wrap Borders ") + set, RECT{0, 0, 0, 0});
        store.Register(CString(u"Wrap Style ") + set, 0);
        store.Register(CString(u"Wrap Side ") + set, 0);
    }
}

TEST(NewObjectDefaults, EachKindKeepsWhatItShowsAsTheDefaults)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<DrawObject> object = kind.make();
        object->SetSize(CSize(9000, 6000));
        // Brush and pen get different gradients, 70 and 150, so a kind that stored one under the
        // other's key would no longer match its file.
        const VorelGDI::CFillLinear brush = Gradient(70);
        object->SetBrushFill(&brush);
        // Brush and pen share this transparency, so the kept files cannot tell those two apart by
        // value.
        const VorelGDI::CTransparencyFlat clear(90);
        object->SetBrushTransparency(&clear);
        object->SetPenTransparency(&clear);
        const VorelGDI::CLineStyleSolid line(1800);
        object->SetLineStyle(&line);
        const VorelGDI::CFillLinear pen = Gradient(150);
        object->SetPenFill(&pen);
        VCAttributesMgr store;
        // Has to run before the object stores its values, because the order of registration fixes
        // the order of the keys in the XML. Keys that a kind does not write stay at their
        // registered values.
        RegisterKeptKeys(store);
        object->StoreDefaultAttributes(&store);
        VCClassPropertySession write(nullptr, true, false);
        ASSERT_TRUE(store.GetProperties(write.GetRoot()));
        ExpectSameAsKept((std::string("new-objects/kept-") + kind.name + ".xml").c_str(),
                         VCPropertyXml::Write(*write.GetRoot()));
    }
}

TEST(NewObjectDefaults, WithoutAStoreNothingChanges)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<DrawObject> object = kind.make();
        // A second object from the same factory serves as the reference, so this test needs no
        // kept file.
        std::unique_ptr<DrawObject> fresh = kind.make();
        // The box is not empty, so the comparison would also show an object that took over its
        // size despite the null store.
        object->ApplyDefaultAttributes(nullptr, CRect(0, 0, 100, 100));
        EXPECT_EQ(PropertyForm(*object), PropertyForm(*fresh));
    }
}

} // namespace
