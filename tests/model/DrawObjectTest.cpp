#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/commands/Connection.h"
#include "model/connect/Port.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/settings/ObjectPosition.h"
#include "model/styles/ObStyle.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/BitmapResource.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/CTransparencyNone.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/EPSResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace {

using VorelGDI::CFillNone;
using VorelGDI::CFillSolid;
using VorelGDI::CLineStyleNone;
using VorelGDI::CLineStyleSolid;

// Stand-ins for drawable kinds that later parts of the model bring. They
// carry the run-time class names the base looks for, and are registered
// nowhere, so the real kinds are not disturbed.

// Counts destructions per id, so tests can see that each object goes once.
std::map<int, int> g_destroyed;

class CountedObject : public DrawObject
{
    DECLARE_DYNAMIC(CountedObject)

public:
    explicit CountedObject(int id) : m_id(id) {}
    // A copy's id is the original's plus 1000.
    CountedObject(const CountedObject& other) : DrawObject(other), m_id(other.m_id + 1000) {}
    ~CountedObject() override { ++g_destroyed[m_id]; }
    DrawObject* Clone() const override { return new CountedObject(*this); }

    int m_id;
};
IMPLEMENT_DYNAMIC(CountedObject, DrawObject)

class GroupObject : public DrawObject
{
    DECLARE_DYNAMIC(GroupObject)

public:
    bool IsGroup() const override { return true; }
    bool IsEmpty() const override
    {
        for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
            if (child->IsKindOf(RUNTIME_CLASS(DrawObject)))
                return false;
        }
        return true;
    }
};
IMPLEMENT_DYNAMIC(GroupObject, DrawObject)

class EmptyText : public DrawObject
{
    DECLARE_DYNAMIC(EmptyText)

public:
    bool IsEmpty() const override { return true; }
};
IMPLEMENT_DYNAMIC(EmptyText, DrawObject)

class PictureObject : public DrawObject
{
    DECLARE_DYNAMIC(PictureObject)
};
IMPLEMENT_DYNAMIC(PictureObject, DrawObject)

class BitmapObject : public PictureObject
{
    DECLARE_DYNAMIC(BitmapObject)
};
IMPLEMENT_DYNAMIC(BitmapObject, PictureObject)

class AnimatedGIFObject : public BitmapObject
{
    DECLARE_DYNAMIC(AnimatedGIFObject)
};
IMPLEMENT_DYNAMIC(AnimatedGIFObject, BitmapObject)

class EPSObject : public PictureObject
{
    DECLARE_DYNAMIC(EPSObject)
};
IMPLEMENT_DYNAMIC(EPSObject, PictureObject)

// A resource kind of the web objects, not a bitmap resource.
class AnimatedGIFResource : public VorelGDI::DocResource
{
    DECLARE_DYNAMIC(AnimatedGIFResource)
};
IMPLEMENT_DYNAMIC(AnimatedGIFResource, VorelGDI::DocResource)

// A text frame; CapabilityO of a frame is its HTML-frame flag.
class Frame : public DrawObject
{
    DECLARE_DYNAMIC(Frame)

public:
    bool CapabilityO() const override { return m_html; }
    bool m_html = false;
};
IMPLEMENT_DYNAMIC(Frame, DrawObject)

class TestDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG hint, CObject*) override { m_hints.push_back(hint); }
    void RepairWebDirectories(DrawObject* object) override { m_repaired.push_back(object); }

    std::vector<LONG> m_hints;
    std::vector<DrawObject*> m_repaired;
};

class TestSpread : public DrawObject
{
    DECLARE_DYNAMIC(TestSpread)

public:
    explicit TestSpread(IDornelDoc* document = nullptr) : m_pDocument(document) {}
    DrawObject* GetSpread() override { return this; }
    const DrawObject* GetSpread() const override { return this; }
    IDornelDoc* GetDocument() override { return m_pDocument; }
    const IDornelDoc* GetDocument() const override { return m_pDocument; }
    DrawObject* GetLayer() override { return nullptr; }

    IDornelDoc* m_pDocument;
};
IMPLEMENT_DYNAMIC(TestSpread, DrawObject)

class InnerSpread : public TestSpread
{
    DECLARE_DYNAMIC(InnerSpread)

public:
    DrawObject* GetInnerSpread() override { return this; }
    const DrawObject* GetInnerSpread() const override { return this; }
};
IMPLEMENT_DYNAMIC(InnerSpread, TestSpread)

class Layer : public DrawObject
{
    DECLARE_DYNAMIC(Layer)

public:
    DrawObject* GetLayer() override { return this; }
    const DrawObject* GetLayer() const override { return this; }
};
IMPLEMENT_DYNAMIC(Layer, DrawObject)

class WebFormObject : public DrawObject
{
    DECLARE_DYNAMIC(WebFormObject)

public:
    DrawObject* GetWebFormObject() override { return this; }
    const DrawObject* GetWebFormObject() const override { return this; }
};
IMPLEMENT_DYNAMIC(WebFormObject, DrawObject)

class ECommMergeForm : public DrawObject
{
    DECLARE_DYNAMIC(ECommMergeForm)

public:
    DrawObject* GetMergeArea() override { return this; }
    const DrawObject* GetMergeArea() const override { return this; }
};
IMPLEMENT_DYNAMIC(ECommMergeForm, DrawObject)

// A kind that records the document hooks into a shared log.
class HookRecorder : public DrawObject
{
    DECLARE_DYNAMIC(HookRecorder)

public:
    HookRecorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnReturnedToDocument() override { m_log.push_back("returned " + m_name); }
    void OnRemovedFromDocument() override { m_log.push_back("removed " + m_name); }
    void OnDetachedFromDocument() override { m_log.push_back("detached " + m_name); }
    Tree* RelinkChildren() override
    {
        m_log.push_back("relink " + m_name);
        return DrawObject::RelinkChildren();
    }
    void FixWebDirectories() override
    {
        m_log.push_back("fix " + m_name);
        DrawObject::FixWebDirectories();
    }

    std::string m_name;
    std::vector<std::string>& m_log;
};
IMPLEMENT_DYNAMIC(HookRecorder, DrawObject)

// A kind with geometry of its own: fixed boxes.
class BoxObject : public DrawObject
{
    DECLARE_DYNAMIC(BoxObject)

public:
    BoxObject(const VCRect& box, const VCRect& visible) : m_box(box), m_visible(visible) {}
    void RecalcBoundingBoxes() override
    {
        m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_box;
        m_rcVisibleBBox = m_visible;
        m_bBoundsValid = true;
    }

    VCRect m_box;
    VCRect m_visible;
};
IMPLEMENT_DYNAMIC(BoxObject, DrawObject)

// A kind with the standard four ports.
class PortedObject : public DrawObject
{
    DECLARE_DYNAMIC(PortedObject)

public:
    void CreatePorts(PortArray& ports) override { AddDefaultPorts(ports); }
};
IMPLEMENT_DYNAMIC(PortedObject, DrawObject)

// A creatable kind that does not override Clone.
class PlainKind : public DrawObject
{
    DECLARE_SERIAL(PlainKind)

public:
    void CopyFrom(const DrawObject* other) override
    {
        DrawObject::CopyFrom(other);
        ++m_copies;
    }
    int m_copies = 0;
};
IMPLEMENT_SERIAL(PlainKind, DrawObject, VERSIONABLE_SCHEMA | 10)

class TestStory : public Story::IPlaceHolderStory
{
public:
    void RemovePlaceHolder(Story::CGlyphPlaceHolder&) override { ++m_removed; }
    int m_removed = 0;
};

V2DLtGeneral Rotation(double hundredths)
{
    return V2DLtGeneral(V2DLtRotate(hundredths * 3.14159265358979323846 / 18000.0));
}

std::vector<int> Placements(const DrawObject& object)
{
    std::vector<int> ids;
    for (const HTMLAnnotationElement& item : object.GetAnnotations())
        ids.push_back(item.GetPlacementId());
    return ids;
}

const VorelGDI::CFillSolid* AsSolid(const VorelGDI::CFill* fill)
{
    return dynamic_cast<const VorelGDI::CFillSolid*>(fill);
}

} // namespace

// ---------------------------------------------------------------------------
// A fresh object

TEST(DrawObjectTest, AFreshObjectHasTheDefaults)
{
    DrawObject object;

    EXPECT_EQ(object.GetLabel(), CString(u"Unnamed"));
    EXPECT_TRUE(object.GetAnchorName().IsEmpty());
    EXPECT_TRUE(object.GetObjectID().IsEmpty());
    EXPECT_EQ(object.GetTypeName(), CString(u"Object"));
    EXPECT_EQ(object.GetClassLabel(), CString(u"Unknown Object"));
    EXPECT_EQ(object.GetExportPrefixId(), 3235u);

    ASSERT_NE(object.GetLineStyle(), nullptr);
    EXPECT_TRUE(dynamic_cast<const CLineStyleSolid*>(object.GetLineStyle()));
    EXPECT_EQ(object.GetLineStyle()->GetWidth(), 750);
    ASSERT_NE(object.GetSavedLineStyle(), nullptr);
    EXPECT_EQ(object.GetSavedLineStyle()->GetWidth(), 750);
    EXPECT_FALSE(object.GetSavedLineStyle()->IsNone());
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetBrushFill()->IsNone());
    EXPECT_FALSE(object.GetBrushFill()->IsTransparency());
    EXPECT_TRUE(object.GetBrushTransparency()->IsTransparency());
    EXPECT_TRUE(object.GetPenTransparency()->IsTransparency());
    EXPECT_TRUE(object.GetExtraFill()->IsNone());
    EXPECT_TRUE(object.GetExtraTransparency()->IsTransparency());
    const VorelGDI::CFillSolid* saved = AsSolid(object.GetSavedPenFill());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(*saved, CFillSolid(0, CString(), 255));

    EXPECT_EQ(object.GetBorder(), nullptr);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(object.GetBackDecoration(), nullptr);
    EXPECT_EQ(object.GetHyperlink(), nullptr);
    EXPECT_EQ(object.GetAnchorInfo(), nullptr);
    EXPECT_EQ(object.GetWebExportInfo(false), nullptr);
    EXPECT_EQ(object.GetWebFormObjectInfo(false), nullptr);
    EXPECT_EQ(object.GetHiddenObject(), nullptr);
    EXPECT_EQ(object.GetObjectStyle(), nullptr);

    EXPECT_EQ(Placements(object), (std::vector<int>{6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806,
                                                    6838, 6851, 9791, 5872}));
    EXPECT_FALSE(object.HasAnnotationCode());

    EXPECT_FALSE(object.GetNoScale());
    EXPECT_FALSE(object.GetStretchToFit());
    EXPECT_FALSE(object.GetScaleToFitMin());
    EXPECT_TRUE(object.GetScaleToFitMax());
    EXPECT_EQ(object.GetFrameAlignment(), 4);
    EXPECT_EQ(object.GetOutlineApply(), 15);
    EXPECT_EQ(object.GetPossStickiness(), 0);
    EXPECT_EQ(object.GetStickiness(), 0);
    EXPECT_FALSE(object.IsLocked());
    EXPECT_FALSE(object.AreBoundsValid());
    EXPECT_FALSE(object.IsPreviewUpToDate());
    EXPECT_EQ(object.GetPreviewNotBefore(), 0u);
    EXPECT_FALSE(object.HasClipArea());
    EXPECT_TRUE(object.GetTransform().IsIdentity());
    EXPECT_TRUE(object.GetScale().IsIdentity());
    EXPECT_TRUE(object.GetWrapOutline().IsNoWrap());
    EXPECT_EQ(object.GetWrapOutline().GetBorders(), CRect(5000, 5000, 5000, 5000));

    EXPECT_EQ(object.GetDefaultSize(), CSize(144000, 144000));
    EXPECT_EQ(object.GetNaturalSize(), CSize(144000, 144000));
    EXPECT_EQ(&object.GetMargins(), &VorelGDI::CMargins::GetNull());
    EXPECT_EQ(object.GetEditToolClass(), CRuntimeClass::FromName("SelectTool"));
    EXPECT_EQ(object.GetContentObject(), &object);
    EXPECT_FALSE(object.HasLayerEffectsObject());
    EXPECT_FALSE(object.HasEnabledEffects());
    EXPECT_EQ(object.GetResolution(), 96);
    // The line is on but the pen is off: nothing visible yet.
    EXPECT_FALSE(object.HasVisibleAttributes());
    CSize extent(7, 7);
    EXPECT_FALSE(object.GetPenExtent(extent));
    EXPECT_EQ(extent, CSize(7, 7));
}

TEST(DrawObjectTest, ItIsCreatableByName)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName("DrawObject");
    ASSERT_EQ(cls, RUNTIME_CLASS(DrawObject));
    EXPECT_TRUE(cls->IsVersionable());
    EXPECT_EQ(cls->GetSchema(), 10u);
    std::unique_ptr<CObject> made(cls->CreateObject());
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(DrawObject));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Tree)));
    EXPECT_NE(CRuntimeClass::FromName("WrapOutline"), nullptr);
}

// ---------------------------------------------------------------------------
// Pen fill and line style

class PenAndLineTest : public ::testing::Test
{
protected:
    // Valid bounds make each invalidation visible.
    void Validate() { object.SetBounds(VCRect(0, 0, 10, 10), VCRect(0, 0, 10, 10), VCRect(0, 0, 10, 10)); }

    DrawObject object;
    const CFillSolid red{0x0000FF, CString(), 255};
    const CFillSolid blue{0xFF0000, CString(u"Blue"), 255};
};

TEST_F(PenAndLineTest, TurningTheLineOffTurnsThePenOffAndBothComeBack)
{
    object.SetPenFill(&red);
    const CLineStyleSolid wide(3000);
    object.SetLineStyle(&wide);
    ASSERT_EQ(*object.GetPenFill(), red);

    const CLineStyleNone noLine;
    object.SetLineStyle(&noLine);
    EXPECT_TRUE(object.GetLineStyle()->IsNone());
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_EQ(*object.GetSavedPenFill(), red);
    EXPECT_EQ(*object.GetSavedLineStyle(), wide);

    const CLineStyleSolid thin(500);
    object.SetLineStyle(&thin);
    EXPECT_EQ(*object.GetLineStyle(), thin);
    EXPECT_EQ(*object.GetPenFill(), red);
}

TEST_F(PenAndLineTest, TurningThePenOffTurnsTheLineOffAndBothComeBack)
{
    const CLineStyleSolid wide(3000);
    object.SetLineStyle(&wide);
    object.SetPenFill(&red);

    const CFillNone none;
    object.SetPenFill(&none);
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetLineStyle()->IsNone());
    EXPECT_EQ(*object.GetSavedLineStyle(), wide);
    EXPECT_EQ(*object.GetSavedPenFill(), red);

    object.SetPenFill(&blue);
    EXPECT_EQ(*object.GetPenFill(), blue);
    EXPECT_EQ(*object.GetLineStyle(), wide);
    // Only visible values are saved.
    EXPECT_EQ(*object.GetSavedPenFill(), red);
}

TEST_F(PenAndLineTest, AnEqualValueChangesNothingAndDoesNotInvalidate)
{
    object.SetPenFill(&red);
    const VorelGDI::CFill* held = object.GetPenFill();
    Validate();
    const CFillSolid sameRed(0x0000FF, CString(), 255);
    object.SetPenFill(&sameRed);
    EXPECT_EQ(object.GetPenFill(), held);
    EXPECT_TRUE(object.AreBoundsValid());

    const CLineStyleSolid sameLine(750);
    object.SetLineStyle(&sameLine);
    EXPECT_TRUE(object.AreBoundsValid());

    object.SetPenFill(&blue);
    EXPECT_FALSE(object.AreBoundsValid());
}

TEST_F(PenAndLineTest, TheSavedValueItselfCanBeSetAgain)
{
    // The argument is the object's own saved fill, which a careless setter
    // would release before copying.
    object.SetPenFill(&red);
    object.SetPenFill(&blue);
    ASSERT_EQ(*object.GetSavedPenFill(), red);
    object.SetPenFill(object.GetSavedPenFill());
    EXPECT_EQ(*object.GetPenFill(), red);
    EXPECT_EQ(*object.GetSavedPenFill(), blue);

    object.SetLineStyle(object.GetSavedLineStyle());
    EXPECT_EQ(object.GetLineStyle()->GetWidth(), 750);
}

TEST_F(PenAndLineTest, NullMeansNoneAndTheOtherSettersCopy)
{
    object.SetPenFill(&red);
    object.SetPenFill(nullptr);
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetLineStyle()->IsNone());

    object.SetBrushFill(&blue);
    EXPECT_EQ(*object.GetBrushFill(), blue);
    EXPECT_NE(object.GetBrushFill(), &blue);
    object.SetBrushFill(object.GetBrushFill());
    EXPECT_EQ(*object.GetBrushFill(), blue);
    object.SetBrushTransparency(nullptr);
    EXPECT_TRUE(object.GetBrushTransparency()->IsTransparency());
    EXPECT_EQ(object.GetVisibleBrushTransparency(), nullptr);
    object.SetExtraFill(nullptr);
    EXPECT_TRUE(object.GetExtraFill()->IsNone());

    // These leave invalidation to their callers.
    Validate();
    object.SetBrushFill(&red);
    object.SetPenTransparency(nullptr);
    EXPECT_TRUE(object.AreBoundsValid());
}

TEST_F(PenAndLineTest, EffectiveLineAttributesNeedBothHalves)
{
    EXPECT_EQ(&object.GetEffectiveLineStyle(), &VorelGDI::CLineStyle::GetNull());
    EXPECT_EQ(*object.GetPenFill(), object.GetEffectiveLineFill());

    object.SetPenFill(&red);
    EXPECT_EQ(object.GetEffectiveLineFill(), red);
    EXPECT_EQ(object.GetEffectiveLineStyle().GetWidth(), 750);
    EXPECT_TRUE(object.HasVisibleAttributes());
    CSize extent;
    EXPECT_TRUE(object.GetPenExtent(extent));
    EXPECT_EQ(extent, CSize(1500, 1500));
}

TEST(DrawObjectTest, VisibleAttributes)
{
    const CFillSolid red(0x0000FF, CString(), 255);
    struct Case
    {
        const char* name;
        void (*set)(DrawObject&, const CFillSolid&);
        bool visible;
    };
    const Case cases[] = {
        {"nothing", [](DrawObject&, const CFillSolid&) {}, false},
        {"brush", [](DrawObject& o, const CFillSolid& f) { o.SetBrushFill(&f); }, true},
        {"pen", [](DrawObject& o, const CFillSolid& f) { o.SetPenFill(&f); }, true},
        {"zero-width line",
         [](DrawObject& o, const CFillSolid& f) {
             o.SetPenFill(&f);
             const CLineStyleSolid hairless(0);
             o.SetLineStyle(&hairless);
         },
         false},
        {"border",
         [](DrawObject& o, const CFillSolid&) { o.SetBorder(std::make_unique<Border>(u"Art", 9000).get()); },
         true},
        {"hidden border",
         [](DrawObject& o, const CFillSolid&) {
             Border border(u"Art", 9000);
             border.SetStyle(Border::AllEdgesHidden);
             o.SetBorder(&border);
         },
         false},
        {"decoration",
         [](DrawObject& o, const CFillSolid&) {
             DrawObject decoration;
             o.SetBackDecoration(&decoration);
         },
         true},
    };
    for (const Case& c : cases) {
        DrawObject object;
        c.set(object, red);
        EXPECT_EQ(object.HasVisibleAttributes(), c.visible) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Border and decorations

TEST(DrawObjectTest, SetBorderKeepsACopyAndSkipsAnEqualOne)
{
    DrawObject object;
    Border border(u"Art", 9000);
    object.SetBorder(&border);
    ASSERT_NE(object.GetBorder(), nullptr);
    EXPECT_NE(object.GetBorder(), &border);
    EXPECT_TRUE(object.GetBorder()->IsEqual(border));

    Border* held = object.GetBorder();
    object.SetBounds(VCRect(0, 0, 1, 1), VCRect(0, 0, 1, 1), VCRect(0, 0, 1, 1));
    const Border same(u"Art", 9000);
    object.SetBorder(&same);
    EXPECT_EQ(object.GetBorder(), held);
    EXPECT_TRUE(object.AreBoundsValid());

    object.SetBorder(nullptr);
    EXPECT_EQ(object.GetBorder(), nullptr);
    EXPECT_FALSE(object.AreBoundsValid());
}

TEST(DrawObjectTest, DecorationsAreDuplicatesOwnedByTheObject)
{
    g_destroyed.clear();
    DrawObject object;
    {
        CountedObject given(1);
        object.SetFrontDecoration(&given);
    }
    auto* front = dynamic_cast<CountedObject*>(object.GetFrontDecoration());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->m_id, 1001);

    // The same pointer again is no change; the object's own decoration is
    // not lost to its own replacement.
    object.SetFrontDecoration(front);
    EXPECT_EQ(object.GetFrontDecoration(), front);

    object.SetBackDecoration(front);
    auto* back = dynamic_cast<CountedObject*>(object.GetBackDecoration());
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, front);

    object.SetFrontDecoration(nullptr);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(g_destroyed[1001], 1);
}

TEST(DrawObjectTest, DecorationsMoveOutAndBackWithoutLoss)
{
    g_destroyed.clear();
    DrawObject object;
    {
        CountedObject front(1);
        CountedObject back(2);
        object.SetFrontDecoration(&front);
        object.SetBackDecoration(&back);
    }

    DrawObject* front = nullptr;
    DrawObject* back = nullptr;
    object.DetachDecorations(front, back);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(object.GetBackDecoration(), nullptr);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    object.AttachDecorations(front, back);
    EXPECT_EQ(object.GetFrontDecoration(), front);
    EXPECT_EQ(object.GetBackDecoration(), back);

    DrawObject* frontCopy = nullptr;
    DrawObject* backCopy = nullptr;
    object.ExtractDecorationCopies(frontCopy, backCopy);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    ASSERT_NE(frontCopy, nullptr);
    ASSERT_NE(backCopy, nullptr);
    object.RestoreDecorations(frontCopy, backCopy);
    ASSERT_NE(object.GetFrontDecoration(), nullptr);
    ASSERT_NE(object.GetBackDecoration(), nullptr);
    EXPECT_NE(object.GetFrontDecoration(), frontCopy);
}

// ---------------------------------------------------------------------------
// Fit flags

TEST(DrawObjectTest, FitFlagsAreExclusive)
{
    using Setter = void (DrawObject::*)(bool);
    struct Case
    {
        Setter set;
        bool on;
        // no scale, stretch, min, max after the change on a fresh object
        bool expected[4];
    };
    const Case cases[] = {
        {&DrawObject::SetStretchToFit, true, {false, true, false, false}},
        {&DrawObject::SetNoScale, true, {true, false, false, false}},
        {&DrawObject::SetScaleToFitMin, true, {false, false, true, false}},
        {&DrawObject::SetScaleToFitMax, false, {false, false, false, false}},
        {&DrawObject::SetStretchToFit, false, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        DrawObject object;
        (object.*c.set)(c.on);
        const bool got[4] = {object.GetNoScale(), object.GetStretchToFit(), object.GetScaleToFitMin(),
                             object.GetScaleToFitMax()};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.expected[i]) << "case " << (&c - cases) << " flag " << i;
    }

    DrawObject object;
    object.SetStretchToFit(true);
    object.SetStretchToFit(false);
    EXPECT_FALSE(object.GetNoScale() || object.GetStretchToFit() || object.GetScaleToFitMin() ||
                 object.GetScaleToFitMax());
}

// ---------------------------------------------------------------------------
// Stickiness

TEST(DrawObjectTest, StickinessFollowsTheWorldRotation)
{
    // Bits 1 and 16 stored: a quarter turn moves 1 to 8 and swaps 16 and 32.
    struct Case
    {
        double hundredths;
        BYTE stored;
        BYTE expected;
    };
    const Case cases[] = {
        {0, 0x11, 0x11},
        {9000, 0x11, 0x28},
        {18000, 0x11, 0x12},
        {27000, 0x11, 0x24},
        {-9000, 0x11, 0x24},
        {36000, 0x11, 0x11},
        {4500, 0x11, 0},
        {9000.1, 0x11, 0},
        // Within the tolerance of an exact angle.
        {9000 + 1e-6, 0x11, 0x28},
        {-1e-6, 0x11, 0x11},
        // 180 degrees is the quarter turn twice: 1 and 2 swap, 4 and 8 swap.
        {18000, 0x0F, 0x0F},
        {18000, 0x05, 0x0A},
        {18000, 0x22, 0x21},
        {9000, 0x04, 0x01},
        {27000, 0x08, 0x01},
    };
    for (const Case& c : cases) {
        DrawObject object;
        object.SetTransform(Rotation(c.hundredths));
        object.SetStickiness(c.stored);
        object.SetPossStickiness(c.stored);
        EXPECT_EQ(object.GetWorldStickiness(), c.expected) << c.hundredths << " of " << int(c.stored);
        EXPECT_EQ(object.GetWorldPossStickiness(), c.expected) << c.hundredths;
        EXPECT_EQ(object.GetStickiness(), c.stored);
    }
}

TEST(DrawObjectTest, StickinessAddsTheAncestorsRotations)
{
    auto* outer = new DrawObject;
    Tree root;
    root.AppendChild(outer);
    auto* inner = new DrawObject;
    outer->AppendChild(inner);
    outer->SetTransform(Rotation(9000));
    inner->SetTransform(Rotation(9000));
    inner->SetStickiness(0x01);
    EXPECT_EQ(inner->GetWorldStickiness(), 0x02);
    EXPECT_EQ(outer->GetStickiness(), 0);
}

// ---------------------------------------------------------------------------
// Resources

TEST(DrawObjectTest, CanAcceptResourceFollowsTheRegisteredKinds)
{
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(BitmapObject), RUNTIME_CLASS(VorelGDI::BitmapResource));
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(EPSObject), RUNTIME_CLASS(VorelGDI::EPSResource));
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(AnimatedGIFObject), RUNTIME_CLASS(AnimatedGIFResource));
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(AnimatedGIFObject), RUNTIME_CLASS(AnimatedGIFResource));
    DrawObject::RegisterResourceKind(nullptr, RUNTIME_CLASS(AnimatedGIFResource));

    Kernel::CPtr<VorelGDI::DocResource> bitmap(new VorelGDI::BitmapResource);
    Kernel::CPtr<VorelGDI::DocResource> eps(new VorelGDI::EPSResource);
    Kernel::CPtr<VorelGDI::DocResource> gif(new AnimatedGIFResource);

    DrawObject plain;
    PictureObject picture;
    BitmapObject bitmapObject;
    EPSObject epsObject;
    AnimatedGIFObject gifObject;
    struct Case
    {
        const DrawObject* object;
        const VorelGDI::DocResource* resource;
        bool accepted;
    };
    const Case cases[] = {
        {&plain, bitmap.get(), false},     {&plain, gif.get(), false},
        {&picture, bitmap.get(), false},   {&bitmapObject, bitmap.get(), true},
        {&bitmapObject, eps.get(), false}, {&bitmapObject, gif.get(), false},
        {&epsObject, eps.get(), true},     {&epsObject, gif.get(), false},
        {&gifObject, gif.get(), true},     {&gifObject, bitmap.get(), true},
        {&gifObject, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->CanAcceptResource(c.resource), c.accepted)
            << c.object->GetRuntimeClass()->m_lpszClassName << " "
            << (c.resource ? c.resource->GetRuntimeClass()->m_lpszClassName : "null");
    }
    EXPECT_FALSE(plain.TakeResource(bitmap.get()));
}

// ---------------------------------------------------------------------------
// Ownership of hidden chains and children

class HiddenChainTest : public ::testing::Test
{
protected:
    void SetUp() override { g_destroyed.clear(); }

    // A detached sibling chain of objects with the given ids.
    static CountedObject* Chain(std::initializer_list<int> ids)
    {
        CountedObject* first = nullptr;
        CountedObject* last = nullptr;
        for (int id : ids) {
            auto* node = new CountedObject(id);
            if (last)
                last->InsertAfter(node);
            else
                first = node;
            last = node;
        }
        return first;
    }
};

TEST_F(HiddenChainTest, DeletingTheOwnerDeletesEveryNodeOnce)
{
    auto* owner = new CountedObject(0);
    CountedObject* chain = Chain({1, 2, 3});
    chain->AppendChild(new CountedObject(4));
    owner->SetHiddenObject(chain);
    EXPECT_EQ(owner->GetHiddenObject(), chain);
    delete owner;
    EXPECT_EQ(g_destroyed, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(HiddenChainTest, ANewChainReplacesTheOldAndStartsAtItsHead)
{
    CountedObject owner(0);
    owner.SetHiddenObject(Chain({1, 2}));
    CountedObject* second = Chain({3, 4});
    owner.SetHiddenObject(static_cast<CountedObject*>(second->GetNextSibling()));
    EXPECT_EQ(owner.GetHiddenObject(), second);
    EXPECT_EQ(g_destroyed, (std::map<int, int>{{1, 1}, {2, 1}}));
    owner.SetHiddenObject(nullptr);
    EXPECT_EQ(g_destroyed, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(HiddenChainTest, CopiesDuplicateTheChainInOrder)
{
    CountedObject original(0);
    original.SetHiddenObject(Chain({1, 2}));
    std::unique_ptr<DrawObject> copy(original.Clone());
    auto* first = dynamic_cast<CountedObject*>(copy->GetHiddenObject());
    ASSERT_NE(first, nullptr);
    auto* second = dynamic_cast<CountedObject*>(first->GetNextSibling());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_id, 1001);
    EXPECT_EQ(second->m_id, 1002);
    EXPECT_EQ(second->GetNextSibling(), nullptr);
    EXPECT_EQ(first->GetParent(), nullptr);
}

TEST(DrawObjectTest, RemoveEmptyChildrenRemovesWhatBecomesEmpty)
{
    g_destroyed.clear();
    DrawObject root;
    auto* group = new GroupObject;
    root.AppendChild(group);
    group->AppendChild(new EmptyText);
    auto* kept = new CountedObject(1);
    root.AppendChild(kept);
    root.AppendChild(new EmptyText);
    root.AppendChild(new EmptyText);
    auto* nested = new GroupObject;
    root.AppendChild(nested);
    nested->AppendChild(new CountedObject(2));
    nested->AppendChild(new EmptyText);
    root.AppendChild(new Tree);

    root.RemoveEmptyChildren();

    std::vector<const CRuntimeClass*> left;
    for (Tree* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        left.push_back(child->GetRuntimeClass());
    EXPECT_EQ(left, (std::vector<const CRuntimeClass*>{RUNTIME_CLASS(CountedObject),
                                                       RUNTIME_CLASS(GroupObject), RUNTIME_CLASS(Tree)}));
    ASSERT_NE(nested->GetFirstChild(), nullptr);
    EXPECT_EQ(nested->GetFirstChild()->GetNextSibling(), nullptr);
    EXPECT_TRUE(g_destroyed.empty());
}

// ---------------------------------------------------------------------------
// Lookups through the parent chain

TEST(DrawObjectTest, AskTheParentLookups)
{
    TestDocument document;
    TestSpread spread(&document);
    auto* layer = new Layer;
    spread.AppendChild(layer);
    auto* form = new WebFormObject;
    layer->AppendChild(form);
    auto* group = new GroupObject;
    form->AppendChild(group);
    auto* inner = new GroupObject;
    group->AppendChild(inner);
    auto* object = new DrawObject;
    inner->AppendChild(object);

    EXPECT_EQ(object->GetSpread(), &spread);
    EXPECT_EQ(object->GetLayer(), layer);
    EXPECT_EQ(spread.GetLayer(), nullptr);
    EXPECT_EQ(object->GetWebFormObject(), form);
    EXPECT_EQ(object->GetMergeArea(), nullptr);
    EXPECT_EQ(object->GetInnerSpread(), nullptr);
    EXPECT_EQ(object->GetMergeObject(), nullptr);
    EXPECT_EQ(object->GetDocument(), &document);
    EXPECT_EQ(static_cast<const DrawObject*>(object)->GetDocument(), &document);

    EXPECT_EQ(object->GetParentGroup(), inner);
    EXPECT_EQ(object->GetOutermostGroup(nullptr), group);
    EXPECT_EQ(object->GetOutermostGroup(group), inner);
    EXPECT_EQ(object->GetOutermostGroup(inner), nullptr);
    EXPECT_EQ(group->GetParentGroup(), nullptr);

    // A drawable below a plain node asks nobody.
    Tree plain;
    auto* orphan = new DrawObject;
    plain.AppendChild(orphan);
    EXPECT_EQ(orphan->GetSpread(), nullptr);
    EXPECT_EQ(orphan->GetDocument(), nullptr);
}

TEST(DrawObjectTest, TheAnchorGlyphIsFoundOnTheNearestAncestor)
{
    DrawObject outer;
    auto* middle = new DrawObject;
    outer.AppendChild(middle);
    auto* object = new DrawObject;
    middle->AppendChild(object);
    EXPECT_EQ(object->GetAnchorPlaceHolder(), nullptr);

    Story::CGlyphPlaceHolder outerGlyph;
    Story::CGlyphPlaceHolder middleGlyph;
    outer.SetInlineAnchor(&outerGlyph);
    EXPECT_EQ(object->GetAnchorPlaceHolder(), &outerGlyph);
    middle->SetInlineAnchor(&middleGlyph);
    EXPECT_EQ(object->GetAnchorPlaceHolder(), &middleGlyph);
}

TEST(DrawObjectTest, BottomOffsetMovesObjectsOnPageLayersOnly)
{
    struct Case
    {
        bool inInnerSpread;
        bool attached;
        double expectedDy;
    };
    const Case cases[] = {{false, true, 3000}, {true, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        std::unique_ptr<TestSpread> spread(c.inInnerSpread ? new InnerSpread : new TestSpread);
        auto* layer = new Layer;
        spread->AppendChild(layer);
        auto* object = new DrawObject;
        layer->AppendChild(object);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(10, 20)));
        object->SetAttachedToBottom(c.attached);
        object->SetBottomOffset(3000);
        EXPECT_EQ(object->GetLocalTransform().GetDy(), 20 + c.expectedDy) << c.inInnerSpread << c.attached;
        EXPECT_EQ(object->GetTransform().GetDy(), 20);
    }
}

// ---------------------------------------------------------------------------
// Taking objects out and the document notifications

TEST(DrawObjectTest, DisconnectKeepsTheGlyphAndUnlinkTakesItOutOfTheStory)
{
    DrawObject parent;
    auto* first = new DrawObject;
    auto* object = new DrawObject;
    parent.AppendChild(first);
    parent.AppendChild(object);
    TestStory story;
    Story::CGlyphPlaceHolder glyph;
    glyph.SetStory(&story);
    object->SetInlineAnchor(&glyph);

    std::unique_ptr<TreeConnection> record(object->Disconnect());
    auto* connection = dynamic_cast<Connection*>(record.get());
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->GetObject(), object);
    EXPECT_EQ(connection->GetInlineAnchor(), &glyph);
    EXPECT_TRUE(connection->IsDisconnected());
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_EQ(story.m_removed, 1);

    connection->Reconnect();
    EXPECT_EQ(first->GetNextSibling(), object);
    // Unlinking an object that is in no story asks nobody.
    object->Unlink();
    EXPECT_EQ(story.m_removed, 1);
    parent.AppendChild(object);
}

TEST(DrawObjectTest, NotifyWalksVisitEveryDrawableDepthFirst)
{
    std::vector<std::string> log;
    TestDocument document;
    TestSpread spread(&document);
    auto* a = new HookRecorder("a", log);
    spread.AppendChild(a);
    a->AppendChild(new HookRecorder("a1", log));
    a->AppendChild(new Tree);
    a->AppendChild(new HookRecorder("a2", log));

    a->NotifyRemovedFromDocument();
    EXPECT_EQ(log, (std::vector<std::string>{"removed a", "removed a1", "removed a2"}));
    log.clear();
    a->NotifyDetachedFromDocument();
    EXPECT_EQ(log, (std::vector<std::string>{"detached a", "detached a1", "detached a2"}));
    log.clear();
    a->NotifyReturnedToDocument();
    // Relinking a node relinks its subtree, and the walk then relinks each
    // child drawable again before the web folders are repaired.
    EXPECT_EQ(log,
              (std::vector<std::string>{"returned a", "returned a1", "returned a2", "relink a", "relink a1",
                                        "relink a2", "relink a1", "fix a1", "relink a2", "fix a2", "fix a"}));
    ASSERT_EQ(document.m_repaired.size(), 3u);
    EXPECT_EQ(document.m_repaired.back(), a);
}

// ---------------------------------------------------------------------------
// Boxes, ports, wrap outline and clip area

TEST(DrawObjectTest, BoxesAreTheUnionOfTheChildrenMappedByTheirTransforms)
{
    DrawObject parent;
    auto* left = new BoxObject(VCRect(0, 0, 100, 50), VCRect(-10, -10, 110, 60));
    auto* right = new BoxObject(VCRect(0, 0, 40, 40), VCRect(0, 0, 40, 40));
    parent.AppendChild(left);
    parent.AppendChild(right);
    parent.AppendChild(new Tree);
    right->SetTransform(V2DLtGeneral(V2DLtTranslate(200, 100)));

    EXPECT_EQ(parent.GetBBox(), VCRect(0, 0, 240, 140));
    EXPECT_TRUE(parent.AreBoundsValid());
    EXPECT_EQ(parent.GetPathBBox(), VCRect(0, 0, 240, 140));
    EXPECT_EQ(parent.GetBaseBBox(), VCRect(0, 0, 240, 140));
    EXPECT_EQ(parent.GetVisibleBBox(), VCRect(-10, -10, 240, 140));
    EXPECT_EQ(parent.GetSymmetricVisibleBBox(), VCRect(-10, -10, 250, 150));
    EXPECT_EQ(parent.GetWorldBBox(), CRect(0, 0, 240, 140));
    EXPECT_TRUE(parent.HasWidth());
    EXPECT_EQ(parent.GetRotationCentre(), CPoint(120, 70));
    EXPECT_EQ(parent.GetScaleFromDefaultSize(), V2DLtScale(240.0 / 144000, 140.0 / 144000));

    // A change below invalidates the whole chain up.
    right->SetBottomOffset(5);
    EXPECT_FALSE(parent.AreBoundsValid());
    EXPECT_FALSE(parent.IsPreviewUpToDate());
    EXPECT_NE(parent.GetPreviewNotBefore(), 0u);
}

TEST(DrawObjectTest, AnObjectWithoutChildrenHasEmptyBoxes)
{
    DrawObject object;
    EXPECT_EQ(object.GetBBox(), VCRect(0, 0, 0, 0));
    EXPECT_EQ(object.GetPathBBox(), VCRect(0, 0, 0, 0));
    EXPECT_EQ(object.GetBaseBBox(), VCRect(0, 0, 0, 0));
    EXPECT_EQ(object.GetVisibleBBox(), VCRect(0, 0, 0, 0));
    EXPECT_FALSE(object.HasWidth());
    EXPECT_FALSE(object.HasHeight());
    EXPECT_EQ(object.GetScaleFromDefaultSize(), V2DLtScale(0, 0));
    V2DPolyCurve curves;
    curves.AddCurve(V2DCurve());
    curves.AddCurve(V2DCurve());
    object.GetCurves(curves);
    ASSERT_EQ(curves.GetCount(), 1);
    EXPECT_EQ(curves.GetCurve(0).GetPointCount(), 5);
}

TEST(DrawObjectTest, RecomputedBoxesGiveTheStandardPorts)
{
    PortedObject parent;
    parent.AppendChild(new BoxObject(VCRect(0, 0, 100, 40), VCRect(0, 0, 100, 40)));
    parent.AddUserPort(new Port(&parent, CPoint(7, 7)));
    parent.GetBBox();
    // Rebuilding again replaces the default ports and keeps the user's.
    parent.RebuildPorts();

    ASSERT_EQ(parent.GetDefaultPortCount(), 4);
    ASSERT_EQ(parent.GetPortCount(), 5);
    const CPoint expected[] = {CPoint(50, 0), CPoint(50, 40), CPoint(0, 20), CPoint(100, 20), CPoint(7, 7)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(parent.GetPort(i)->GetPosition(), expected[i]) << i;
        EXPECT_EQ(parent.GetPort(i)->GetOwner(), &parent);
    }
}

TEST(DrawObjectTest, WrapOutlineFollowsTheObjectUnlessCustom)
{
    DrawObject object;
    object.SetBounds(VCRect(10, 20, 110, 220), VCRect(10, 20, 110, 220), VCRect(10, 20, 110, 220));
    V2DCurve box;
    box.AddRect(CRect(10, 20, 110, 220));

    object.SetWrapOutlineRect(CRect(1, 2, 3, 4), 1, 2);
    EXPECT_EQ(object.GetWrapOutline().GetBorders(), CRect(1, 2, 3, 4));
    EXPECT_EQ(object.GetWrapOutline().GetWrapToSide(), 2);
    ASSERT_EQ(object.GetWrapOutline().GetOutline().GetCount(), 1);
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCurve(0), box);

    WrapOutline custom;
    custom.SetWrapStyle(3);
    V2DCurve triangle;
    const POINT points[] = {{0, 0}, {5, 0}, {0, 5}};
    triangle.AddPolyline(points, 3);
    custom.GetOutline().AddCurve(triangle);
    object.SetCustomWrapOutline(custom);
    EXPECT_TRUE(object.IsCustomWrapOutline());
    object.RecalcWrapOutline();
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCurve(0), triangle);
    object.SetWrapOutlineRect(CRect(0, 0, 0, 0), 1, 0);
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCurve(0), triangle);

    // Style 0 drops the custom outline and wrapping stops.
    object.SetWrapOutlineRect(CRect(0, 0, 0, 0), 0, 0);
    EXPECT_FALSE(object.IsCustomWrapOutline());
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCount(), 0);
}

TEST(DrawObjectTest, CropToWrapTakesTheWrapOutlineAsClipArea)
{
    DrawObject object;
    object.SetBounds(VCRect(0, 0, 50, 50), VCRect(0, 0, 50, 50), VCRect(0, 0, 50, 50));
    object.SetCropToWrap(true);
    EXPECT_TRUE(object.IsCropToWrap());
    EXPECT_FALSE(object.HasClipArea());

    object.SetWrapOutlineRect(CRect(0, 0, 0, 0), 1, 0);
    object.SetCropToWrap(true);
    EXPECT_TRUE(object.HasClipArea());
    EXPECT_TRUE(object.IsClipFromWrap());
    EXPECT_EQ(object.GetClipArea(), object.GetWrapOutline().GetOutline());
    EXPECT_FALSE(object.AreBoundsValid());

    V2DPolyCurve none;
    none.AddCurve(V2DCurve());
    object.SetClipArea(none, false);
    EXPECT_FALSE(object.HasClipArea());
    EXPECT_FALSE(object.IsClipFromWrap());
}

// ---------------------------------------------------------------------------
// Web export settings

TEST(DrawObjectTest, OwnedRecordsAreReplacedOrHandedBack)
{
    DrawObject object;
    WebExportInfo* made = object.GetWebExportInfo(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(object.GetWebExportInfo(true), made);
    EXPECT_EQ(object.SetWebExportInfo(made, true), nullptr);
    EXPECT_EQ(object.GetWebExportInfo(false), made);

    std::unique_ptr<WebExportInfo> old(object.SetWebExportInfo(new WebExportInfo, false));
    EXPECT_EQ(old.get(), made);
    EXPECT_EQ(object.SetWebExportInfo(nullptr, true), nullptr);
    EXPECT_EQ(object.GetWebExportInfo(false), nullptr);

    AnchorInfo* anchor = object.GetAnchorInfo(true);
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->GetIncludeAnchorInNav());
    std::unique_ptr<AnchorInfo> oldAnchor(
        object.SetAnchorInfo(new AnchorInfo(true, u"T", false, false, u""), false));
    EXPECT_EQ(oldAnchor.get(), anchor);
    EXPECT_TRUE(object.GetAnchorInfo()->GetIncludeAnchorInNav());

    object.SetAnchorName(u"top");
    object.ClearAnchorName();
    EXPECT_TRUE(object.GetAnchorName().IsEmpty());
}

TEST(DrawObjectTest, TheObjectStyleIsSharedUnlessItIsTheNoStyleRecord)
{
    DrawObject object;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    object.SetObjectStyle(style.get());
    EXPECT_EQ(object.GetObjectStyle(), style.get());
    EXPECT_EQ(style->GetRefCount(), 2);

    Kernel::CPtr<ObStyle> noStyle(new ObStyle);
    noStyle->SetNoStyle(true);
    object.SetObjectStyle(noStyle.get());
    EXPECT_EQ(object.GetObjectStyle(), nullptr);
    EXPECT_EQ(style->GetRefCount(), 1);
    object.SetObjectStyle(style.get());
    object.SetObjectStyle(nullptr);
    EXPECT_EQ(object.GetObjectStyle(), nullptr);
}

TEST(DrawObjectTest, HtmlCodeItemOwnerTexts)
{
    WebFormObject form;
    form.SetObjectID(u"form1");
    auto* object = new DrawObject;
    form.AppendChild(object);

    CString text;
    object->GetAnnotationOwnerDescription(text);
    EXPECT_TRUE(text.IsEmpty());
    CString id(u"x");
    EXPECT_FALSE(object->GetAnnotationOwnerId(id));
    EXPECT_TRUE(id.IsEmpty());

    object->SetObjectID(u"obj7");
    object->GetAnnotationOwnerDescription(text);
    EXPECT_EQ(text, CString(u" obj7"));
    EXPECT_TRUE(object->GetAnnotationOwnerId(id));
    EXPECT_EQ(id, CString(u"obj7"));
    EXPECT_TRUE(object->GetAnnotationParentId(id));
    EXPECT_EQ(id, CString(u"form1"));

    DrawObject alone;
    EXPECT_FALSE(alone.GetAnnotationParentId(id));
    EXPECT_TRUE(id.IsEmpty());
}

TEST(DrawObjectTest, FormLabelsAndImageButtons)
{
    struct Case
    {
        const char* name;
        std::function<DrawObject*()> make;
        const char* container; // "form", "merge" or none
        int linkType;          // -1 for no link
        bool label;
        bool button;
    };
    auto group = [](int exportType) {
        return [exportType]() -> DrawObject* {
            auto* g = new GroupObject;
            if (exportType >= 0)
                g->GetWebExportInfo(true)->SetTreeOutputType(exportType);
            return g;
        };
    };
    auto frame = [](bool html) {
        return [html]() -> DrawObject* {
            auto* f = new Frame;
            f->m_html = html;
            return f;
        };
    };
    const Case cases[] = {
        {"picture in form", [] { return new PictureObject; }, "form", -1, true, true},
        {"picture in shop form", [] { return new PictureObject; }, "merge", -1, true, true},
        {"picture alone", [] { return new PictureObject; }, nullptr, -1, false, true},
        {"picture with empty link", [] { return new PictureObject; }, "form", 0, true, true},
        {"picture with link", [] { return new PictureObject; }, "form", 2, false, true},
        {"bitmap in form", [] { return new BitmapObject; }, "form", -1, true, true},
        {"frame", frame(false), "form", -1, true, true},
        {"html frame", frame(true), "form", -1, true, false},
        {"group as graphic", group(2), "form", -1, true, true},
        {"group as objects", group(0), "form", -1, false, false},
        {"group without info", group(-1), "form", -1, false, false},
        {"plain object", [] { return new DrawObject; }, "form", -1, false, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DrawObject> container;
        if (c.container && std::string(c.container) == "form")
            container = std::make_unique<WebFormObject>();
        else if (c.container)
            container = std::make_unique<ECommMergeForm>();
        else
            container = std::make_unique<DrawObject>();
        DrawObject* object = c.make();
        container->AppendChild(object);
        std::unique_ptr<Hyperlink> link;
        if (c.linkType >= 0) {
            link = std::make_unique<Hyperlink>();
            link->SetType(c.linkType);
            object->SetHyperlink(link.get());
        }
        EXPECT_EQ(object->CanBeFormLabel(), c.label) << c.name;
        EXPECT_EQ(object->CanBeImageButton(), c.button) << c.name;
        // The link is the test's: SetHyperlink does not take it over.
        object->SetHyperlink(nullptr);
    }
}

TEST(DrawObjectTest, FormImageSubmitAndCopiedFormSettings)
{
    DrawObject object;
    EXPECT_FALSE(object.IsFormImageSubmit());
    object.GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    EXPECT_FALSE(object.IsFormImageSubmit());
    Hyperlink link;
    link.SetType(Hyperlink::ECommerce);
    object.SetHyperlink(&link);
    EXPECT_TRUE(object.IsFormImageSubmit());
    link.SetType(Hyperlink::SitePage);
    EXPECT_FALSE(object.IsFormImageSubmit());
    object.SetHyperlink(nullptr);

    DrawObject source;
    source.GetWebFormObjectInfo(true)->SetLabelNextWebFormItem(true);
    source.GetWebFormObjectInfo(true)->SetImageButton(true);
    *source.FindAnnotation(9791) = u"<label>";

    DrawObject labelOnly;
    labelOnly.CopyWebFormSettingsFrom(&source, true, false);
    EXPECT_TRUE(labelOnly.GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    EXPECT_FALSE(labelOnly.GetWebFormObjectInfo(false)->GetImageButton());
    EXPECT_EQ(*labelOnly.FindAnnotation(9791), CString(u"<label>"));

    DrawObject buttonOnly;
    buttonOnly.CopyWebFormSettingsFrom(&source, false, true);
    EXPECT_FALSE(buttonOnly.GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    EXPECT_TRUE(buttonOnly.GetWebFormObjectInfo(false)->GetImageButton());
    EXPECT_TRUE(buttonOnly.FindAnnotation(9791)->IsEmpty());

    // Copying from an object without form settings clears them.
    labelOnly.CopyWebFormSettingsFrom(&buttonOnly, true, true);
    DrawObject bare;
    labelOnly.CopyWebFormSettingsFrom(&bare, true, true);
    EXPECT_TRUE(labelOnly.GetWebFormObjectInfo(false)->IsEmpty());
}

// ---------------------------------------------------------------------------
// Copies

TEST(DrawObjectTest, DuplicateKeepsTheClassOfKindsWithoutClone)
{
    PlainKind original;
    original.SetLabel(u"Logo");
    original.SetStickiness(3);
    std::unique_ptr<DrawObject> copy(DrawObject::Duplicate(&original));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(PlainKind));
    EXPECT_EQ(static_cast<PlainKind*>(copy.get())->m_copies, 1);
    EXPECT_EQ(copy->GetLabel(), CString(u"Logo"));
    EXPECT_EQ(copy->GetStickiness(), 3);
    EXPECT_EQ(DrawObject::Duplicate(nullptr), nullptr);
}

TEST(DrawObjectTest, ACloneCopiesTheStateButNotTheLinks)
{
    DrawObject parent;
    auto* original = new DrawObject;
    parent.AppendChild(original);
    original->AppendChild(new DrawObject);
    const CFillSolid red(0x0000FF, CString(), 255);
    original->SetPenFill(&red);
    Border border(u"Art", 9000);
    original->SetBorder(&border);
    original->SetObjectID(u"id1");
    original->SetAnchorName(u"here");
    original->GetAnchorInfo(true)->SetAnchorTitle(u"Here");
    original->GetWebFormObjectInfo(true)->SetOption(4);
    original->SetRotationCentre(CPoint(5, 6));
    *original->FindAnnotation(6830) = u"<b>";
    const CFillSolid extra(0x00FF00, CString(), 255);
    original->SetExtraFill(&extra);

    std::unique_ptr<DrawObject> copy(original->Clone());
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetFirstChild(), nullptr);
    EXPECT_EQ(*copy->GetPenFill(), red);
    EXPECT_NE(copy->GetPenFill(), original->GetPenFill());
    ASSERT_NE(copy->GetBorder(), nullptr);
    EXPECT_NE(copy->GetBorder(), original->GetBorder());
    EXPECT_EQ(copy->GetObjectID(), CString(u"id1"));
    EXPECT_EQ(copy->GetAnchorName(), CString(u"here"));
    ASSERT_NE(copy->GetAnchorInfo(), nullptr);
    EXPECT_EQ(copy->GetAnchorInfo()->GetAnchorTitle(), CString(u"Here"));
    EXPECT_EQ(copy->GetWebFormObjectInfo(false)->GetOption(), 4);
    EXPECT_EQ(copy->GetRotationCentre(), CPoint(5, 6));
    EXPECT_EQ(*copy->FindAnnotation(6830), CString(u"<b>"));
    EXPECT_EQ(Placements(*copy), Placements(*original));
    // The extra fill is not copied.
    EXPECT_TRUE(copy->GetExtraFill()->IsNone());
}

TEST(DrawObjectTest, CreatePositionSnapshotsTheObject)
{
    DrawObject object;
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(5, 6)));
    const std::unique_ptr<ObjectPosition> full(object.CreatePosition(1));
    const std::unique_ptr<ObjectPosition> plain(object.CreatePosition(0));
    EXPECT_EQ(full->GetObject(), &object);
    EXPECT_TRUE(full->IsFull());
    EXPECT_FALSE(plain->IsFull());
    EXPECT_EQ(plain->GetTransform(), object.GetTransform());
}

// ---------------------------------------------------------------------------
// Merge pictures

namespace {

class TestFilters : public IFilterManager
{
public:
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*,
                                                       bool embed) override
    {
        m_paths.push_back(path.ToQString());
        m_embed.push_back(embed);
        return m_answer;
    }
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray& data,
                                                                 ResourceManager*) override
    {
        m_data.push_back(data);
        return m_answer;
    }

    Kernel::CPtr<VorelGDI::DocResource> m_answer{new VorelGDI::BitmapResource};
    std::vector<QString> m_paths;
    std::vector<bool> m_embed;
    std::vector<QByteArray> m_data;
};

class TestSource : public Story::CMailMergeProvider
{
public:
    TestSource() : CMailMergeProvider(u"/data/merge/list.csv") {}
    bool IsOpen() const override { return m_open; }
    CString GetFieldValue(const CString&) override { return m_value; }
    DWORD GetFieldType(const CString&) override { return m_type; }
    QByteArray GetFieldData(const CString&) override { return m_data; }

    bool m_open = true;
    CString m_value;
    DWORD m_type = FieldTypeText;
    QByteArray m_data;
};

class MergePictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        ModelServices::SetAppAttributes(&attributes);
        object.SetIsMergeField(true);
        object.SetMergeField(u"Photo");
    }
    void TearDown() override
    {
        ModelServices::SetFilterManager(nullptr);
        ModelServices::SetAppAttributes(nullptr);
    }

    TestFilters filters;
    VCAttributesMgr attributes;
    TestSource source;
    DrawObject object;
};

} // namespace

TEST_F(MergePictureTest, FileNamesAreTakenInTheDataSourceFolder)
{
    struct Case
    {
        const char16_t* value;
        const char* expected; // null: nothing imported
    };
    const Case cases[] = {
        {u"/pictures/a.png", "/pictures/a.png"}, {u"b.png", "/data/merge/b.png"},
        {u"sub/../c.png", "/data/merge/c.png"},  {u"../secret.png", nullptr},
        {u"sub/../../secret.png", nullptr},      {u"", nullptr},
    };
    for (const Case& c : cases) {
        filters.m_paths.clear();
        source.m_value = c.value;
        Kernel::CPtr<VorelGDI::DocResource> got = object.ImportMergeFieldPicture(nullptr, &source);
        if (c.expected) {
            ASSERT_EQ(filters.m_paths.size(), 1u) << c.expected;
            EXPECT_EQ(filters.m_paths[0], QString::fromUtf8(c.expected));
            EXPECT_EQ(got, filters.m_answer);
        } else {
            EXPECT_TRUE(filters.m_paths.empty()) << filters.m_paths[0].toStdString();
            EXPECT_EQ(got, nullptr);
        }
    }
}

TEST_F(MergePictureTest, TheEmbedSettingDecides)
{
    source.m_value = u"/p/a.png";
    object.ImportMergeFieldPicture(nullptr, &source);
    attributes.Set(u"Picture Import Embed", true);
    object.ImportMergeFieldPicture(nullptr, &source);
    EXPECT_EQ(filters.m_embed, (std::vector<bool>{false, true}));
}

TEST_F(MergePictureTest, EmbeddedDataLosesItsHeader)
{
    const QByteArray picture("\x89PNG-bytes", 10);
    QByteArray withHeader("\x15\x1c\x06\x00xx", 6);
    withHeader += picture;
    QByteArray badHeader("\x15\x1c\xff\x00xx", 6);

    struct Case
    {
        QByteArray data;
        DWORD type;
        bool imported;
        QByteArray expected;
    };
    const Case cases[] = {
        {picture, Story::CMailMergeProvider::FieldTypeBinary, true, picture},
        {withHeader,
         Story::CMailMergeProvider::FieldTypeBinary | Story::CMailMergeProvider::FieldTypeByReference, true,
         picture},
        {badHeader, Story::CMailMergeProvider::FieldTypeBinary, false, {}},
        {QByteArray(), Story::CMailMergeProvider::FieldTypeBinary, false, {}},
    };
    for (const Case& c : cases) {
        filters.m_data.clear();
        source.m_type = c.type;
        source.m_data = c.data;
        Kernel::CPtr<VorelGDI::DocResource> got = object.ImportMergeFieldPicture(nullptr, &source);
        ASSERT_EQ(filters.m_data.size(), c.imported ? 1u : 0u) << (&c - cases);
        if (c.imported) {
            EXPECT_EQ(filters.m_data[0], c.expected);
        }
        EXPECT_EQ(got != nullptr, c.imported);
    }
    EXPECT_TRUE(filters.m_paths.empty());
}

TEST_F(MergePictureTest, NothingWithoutAnOpenSourceOrFilters)
{
    source.m_value = u"/p/a.png";
    source.m_open = false;
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, &source), nullptr);
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, nullptr), nullptr);
    source.m_open = true;
    ModelServices::SetFilterManager(nullptr);
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, &source), nullptr);
    EXPECT_TRUE(filters.m_paths.empty());
}

// Copies carry the enabled effects; copying from an object without enabled
// effects clears them but keeps the effects object.
TEST(DrawObjectTest, CopiesCarryTheLayerEffects)
{
    DrawObject shadowed;
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadowed.GetEffects(true)->SetEffect(shadow);
    ASSERT_TRUE(shadowed.HasEnabledEffects());

    std::unique_ptr<DrawObject> copy(shadowed.Clone());
    ASSERT_TRUE(copy->HasEnabledEffects());
    EXPECT_TRUE(*copy->GetEffects() == *shadowed.GetEffects());
    EXPECT_NE(copy->GetEffects(), shadowed.GetEffects());

    DrawObject plain;
    copy->CopyFrom(&plain);
    EXPECT_TRUE(copy->HasEffectsObject());
    EXPECT_FALSE(copy->HasEnabledEffects());
}
