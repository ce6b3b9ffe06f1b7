// What each kind of text object (frames plain and HTML, curve and shaped
// frames, their outline preview, tables plain and HTML, artistic and path
// text) takes from the application's defaults, kept as a description of the
// new object: its property form, its columns' flow boxes and the formatting
// its story starts with. The values must not move when the way they are
// read changes. Three stores: every key another value than the program's
// own, every number outside its range with the lines none, and none at all.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../model/shapes/DefaultsStoreSupport.h"
#include "../model/text/FrameTestSupport.h"
#include "model/shapes/ShapedFramePreviewObject.h"
#include "model/tables/TableObject.h"
#include "model/text/StoryDefaults.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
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
#include "platform/gdi/CMargins.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/text/CStory.h"
#include "settings/AppAttributesMgr.h"
#include "support/KeptFiles.h"
#include "support/RoundTrip.h"

namespace {

using namespace DefaultsStore;

// Each family's drawing keys, told apart by their colours and widths.
void SetDrawingKeys(VCAttributesMgr& store, const char16_t* family, BYTE red, int width)
{
    const CString f(family);
    SetFill(store, CString(u"Default") + f + u"BrushFill", Gradient(red));
    SetFill(store, CString(u"Default") + f + u"BrushTransparency", VorelGDI::CTransparencyFlat(red / 4));
    SetFill(store, CString(u"Default") + f + u"PenFill", Gradient(BYTE(red + 7)));
    SetFill(store, CString(u"Default") + f + u"PenTransparency", VorelGDI::CTransparencyFlat(red / 3));
    SetLineStyle(store, CString(u"Default") + f + u"LineStyle", VorelGDI::CLineStyleSolid(width));
}

// Formatting of a story key, different for each key.
void SetTextKey(VCAttributesMgr& store, const char16_t* key, int size, int alignment)
{
    Story::CGlyphAttsDelta glyph;
    glyph.Add(Story::GlyphBool::Italic, true);
    glyph.Add(Story::GlyphInt::Size, size);
    const Kernel::CPtr<Story::CParaAttsDelta> para = Story::Delta(Story::ParaInt::Alignment, alignment);
    AppAttributesMgr::SetStoryDefaults(store, CString(key), para.get(), &glyph);
}

void SetEveryKeyOther(VCAttributesMgr& store)
{
    SetDrawingKeys(store, u"Frame", 200, 2250);
    SetDrawingKeys(store, u"HtmlFrame", 150, 3000);
    SetFill(store, u"DefaultShapedFramePenFill", Gradient(60));
    SetLineStyle(store, u"DefaultShapedFrameLineStyle", VorelGDI::CLineStyleSolid(1500));
    SetDrawingKeys(store, u"", 90, 3750);
    store.Set(CString(u"DefaultFrameAutoFit"), 1);
    store.Set(CString(u"DefaultFrameVerticalAlign"), 2);
    store.Set(CString(u"DefaultFrameNumColumns"), 3);
    store.Set(CString(u"DefaultFrameColumnGap"), 1800);
    store.Set(CString(u"DefaultFrameLeftMargin"), 700);
    store.Set(CString(u"DefaultFrameRightMargin"), 900);
    store.Set(CString(u"DefaultFrameTopMargin"), 1100);
    store.Set(CString(u"DefaultFrameBottomMargin"), 1300);
    store.Set(CString(u"DefaultHtmlOverflowOption"), 2);
    store.Set(CString(u"DefaultShapedFrameAutoFit"), 2);
    store.Set(CString(u"DefaultShapedFrameVerticalAlign"), 3);
    store.Set(CString(u"DefaultArtisticTextVerticalAlign"), 1);
    store.Set(CString(u"DefaultPathTextAutoFit"), 2);
    const VorelGDI::CMargins margins(400, 500, 600, 800);
    store.Set(CString(u"DefaultFrameMargins"), &margins);
    const VorelGDI::CMargins html(1400, 1500, 1600, 1800);
    store.Set(CString(u"DefaultHTMLFrameMargins"), &html);
    SetTextKey(store, u"DefaultFrameTextAtts", 20000, 1);
    SetTextKey(store, u"DefaultShapedFrameTextAtts", 22000, 2);
    SetTextKey(store, u"DefaultArtisticTextTextAtts", 26000, 3);
    SetTextKey(store, u"DefaultTableTextAtts", 28000, 1);
    SetEveryWrapSetOther(store);
}

// Numbers past either end of what they may be, and no lines: the kinds that
// take a pen only under a line go the other way.
void SetOutOfRange(VCAttributesMgr& store)
{
    SetEveryKeyOther(store);
    for (const char16_t* key : {u"DefaultFrameLineStyle", u"DefaultHtmlFrameLineStyle",
                                u"DefaultShapedFrameLineStyle", u"DefaultLineStyle"})
        SetLineStyle(store, key, VorelGDI::CLineStyleNone());
    store.Set(CString(u"DefaultFrameNumColumns"), 99);
    store.Set(CString(u"DefaultFrameVerticalAlign"), 9);
    store.Set(CString(u"DefaultFrameAutoFit"), -4);
    store.Set(CString(u"DefaultShapedFrameAutoFit"), 9);
    store.Set(CString(u"DefaultShapedFrameVerticalAlign"), -1);
    store.Set(CString(u"DefaultArtisticTextVerticalAlign"), 4);
    store.Set(CString(u"DefaultPathTextAutoFit"), 7);
}

void SetNothing(VCAttributesMgr&) {}

// A new object of a kind with what it needs about it (a story root whose
// layout list keeps frames' layouts).
struct Made
{
    Story::FixedMetricsFontProvider fonts;
    FrameTests::LayoutKeepingRoot root;
    std::unique_ptr<DrawObject> owned;
    DrawObject* object = nullptr;
    Story::CStory* story = nullptr;
};

constexpr CSize kSize(90000, 60000);

V2DPolyCurve Path()
{
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(60000, 20000));
    V2DPolyCurve path;
    path.AddCurve(line);
    return path;
}

V2DPolyCurve Outline()
{
    V2DCurve curve;
    curve.AddRect(CRect(0, 0, kSize.cx, kSize.cy));
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// A frame first in its chain, its story holding a line of text.
template <typename F> void InStory(Made& made, F* frame, bool html = false)
{
    frame->SetSize(kSize);
    frame->AttachStoryLayout(&made.root, nullptr);
    frame->GetFrameLayout()->SetFontProvider(&made.fonts);
    if (html)
        frame->SetStoryProxyFlag(true);
    made.story = frame->GetFrameLayout()->GetStory();
    made.story->SetText(CString(u"Words of the story"));
    made.object = frame;
}

void MakeTable(Made& made, bool html)
{
    auto* table = new TableObject;
    made.owned.reset(table);
    table->SetSize(kSize);
    table->InitTable(nullptr, 2, 2, false);
    table->SetHtmlTable(html);
    made.object = table;
    made.story = table->GetStory(0);
}

struct Kind
{
    const char* name;
    std::function<void(Made&)> make;
};

const Kind kKinds[] = {
    {"frame", [](Made& m) { InStory(m, new Frame); }},
    {"html-frame", [](Made& m) { InStory(m, new Frame, true); }},
    {"curve-frame",
     [](Made& m) {
         auto* frame = new CurveFrame;
         const V2DPolyCurve outline = Outline();
         frame->SetCurve(&outline, false);
         InStory(m, frame);
     }},
    {"shaped-frame", [](Made& m) { InStory(m, new ShapedFrame); }},
    {"shaped-frame-preview",
     [](Made& m) {
         auto* preview = new ShapedFramePreviewObject;
         preview->SetSize(kSize);
         m.owned.reset(preview);
         m.object = preview;
     }},
    {"table", [](Made& m) { MakeTable(m, false); }},
    {"html-table", [](Made& m) { MakeTable(m, true); }},
    {"artistic-text",
     [](Made& m) {
         auto* text = new ArtTextObject;
         m.owned.reset(text);
         text->CreateStory(&m.root);
         text->GetArtStory()->SetText(CString(u"Words of the story"));
         m.object = text;
         m.story = text->GetArtStory();
     }},
    {"path-text",
     [](Made& m) {
         auto* text = new PathTextObject(Path());
         m.owned.reset(text);
         text->SetStoryRootCache(&m.root);
         text->CreateCurve(0);
         m.story = text->GetStory(0);
         m.story->SetText(CString(u"Words of the story"));
         m.object = text;
     }},
};

QByteArray Describe(Made& made)
{
    VCClassPropertySession write(nullptr, true, false);
    write.GetRoot()->PutObject(made.object->GetRuntimeClassName(), made.object);
    QByteArray text = VCPropertyXml::Write(*write.GetRoot());
    if (auto* frame = dynamic_cast<Frame*>(made.object)) {
        text += QByteArrayLiteral("columns ") + QByteArray::number(qsizetype(frame->GetTextColumns().size()));
        for (const auto& column : frame->GetTextColumns()) {
            const CRect flow = column->GetFlowBox();
            text += QStringLiteral(" [%1 %2 %3 %4]").arg(flow.left).arg(flow.top).arg(flow.right).arg(flow.bottom).toUtf8();
        }
        text += QByteArrayLiteral(" gap ") + QByteArray::number(frame->GetColumnGap()) + " valign " +
                QByteArray::number(frame->GetVAlignment()) + " fit " + QByteArray::number(frame->GetTextAutoFit()) +
                " overflow " + QByteArray::number(frame->GetHtmlTextOverflowOption()) + "\n";
    }
    if (made.story) {
        // The formatting the story starts with, as the defaults it would keep.
        VCAttributesMgr start;
        StoryDefaults::StoreFromPosition(start, CString(u"Start"), made.story->ToLogPos(0));
        VCClassPropertySession kept(nullptr, true, false);
        start.GetProperties(kept.GetRoot());
        text += VCPropertyXml::Write(*kept.GetRoot());
    }
    return text;
}

TEST(TextKindsNewObjectDefaults, EachKindTakesTheValuesItAlwaysTook)
{
    const struct
    {
        const char* name;
        void (*fill)(VCAttributesMgr&);
    } stores[] = {{"every-key", SetEveryKeyOther}, {"out-of-range", SetOutOfRange}, {"empty", SetNothing}};
    for (const auto& store : stores) {
        VCAttributesMgr attributes;
        store.fill(attributes);
        for (const Kind& kind : kKinds) {
            for (const CRect& box : {CRect(0, 0, 180000, 40000), CRect()}) {
                const std::string name = std::string("new-text-objects/") + kind.name + "-" + store.name +
                                         (box.IsRectNull() ? "-own-box" : "") + ".txt";
                SCOPED_TRACE(name);
                Made made;
                kind.make(made);
                made.object->ApplyDefaultAttributes(&attributes, box);
                ExpectSameAsKept(name.c_str(), Describe(made));
            }
        }
    }
}

// What each kind keeps as the defaults of the next, after taking every key.
TEST(TextKindsNewObjectDefaults, EachKindKeepsWhatItTook)
{
    VCAttributesMgr attributes;
    SetEveryKeyOther(attributes);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Made made;
        kind.make(made);
        made.object->ApplyDefaultAttributes(&attributes, CRect());
        // The program's store, whose keys are listed in one order whoever writes.
        AppAttributesMgr kept;
        kept.SetDefaults();
        made.object->StoreDefaultAttributes(&kept);
        VCClassPropertySession write(nullptr, true, false);
        ASSERT_TRUE(kept.GetProperties(write.GetRoot()));
        ExpectSameAsKept((std::string("new-text-objects/kept-") + kind.name + ".xml").c_str(),
                         VCPropertyXml::Write(*write.GetRoot()));
    }
}

// Defaults outside what a frame may hold (a settings file edited by hand)
// must not make frames that are saved but refused when the site is opened.
TEST(TextKindsNewObjectDefaults, AFrameFromDefaultsOutOfRangeIsSavedAndReadBack)
{
    VCAttributesMgr attributes;
    SetOutOfRange(attributes);
    attributes.Set(CString(u"DefaultHtmlOverflowOption"), 8);
    for (const bool html : {false, true}) {
        SCOPED_TRACE(html ? "html" : "plain");
        Frame frame;
        frame.SetSize(kSize);
        frame.SetStoryProxyFlag(html);
        frame.ApplyDefaultAttributes(&attributes, CRect());
        std::unique_ptr<Frame> read = ArchiveObjectRoundTrip<Frame>(frame);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetVAlignment(), frame.GetVAlignment());
        EXPECT_EQ(read->GetTextAutoFit(), frame.GetTextAutoFit());
        EXPECT_EQ(read->GetHtmlTextOverflowOption(), frame.GetHtmlTextOverflowOption());
    }
}

} // namespace
