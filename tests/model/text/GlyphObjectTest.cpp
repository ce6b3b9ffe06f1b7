/*
 * Pins down how GlyphObject, a text glyph that carries a drawing object, behaves in a story: how
 * legacy codes, properties and archives turn into settings, and how the settings turn into
 * metrics, positions and wrap shapes. Most layout tests build a story with one frame and one
 * column, insert the glyph, and let a full layout update place it. The glyph then asks its
 * document's queue to move the object, and a recording document keeps those requests for the test
 * to look at. Fixed font metrics make the coordinates exact: at size 10000 a character is 6000
 * wide, with 8000 above the baseline and 2000 below. Ownership runs from the glyph to its object,
 * so raw pointers in the tests stay good only while the glyph lives.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "model/IDornelDoc.h"
#include "model/text/BaseLayout.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/IObjectMoveQueue.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "model/shapes/QuickShape.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/RoundTrip.h"
#include "support/TestShape.h"
#include "support/WhiteImage.h"

namespace {

// A document that records what the glyphs ask of its move queue.
class QueueDocument : public CDocument, public IDornelDoc, public IObjectMoveQueue
{
public:
    // Both notifications are swallowed, since the tests read the recorded queue calls and have no
    // views or web directories.
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    // The document is its own queue, so whatever a glyph asks for through its document ends up in
    // the vectors below.
    IObjectMoveQueue* GetMoveQueue() override { return this; }
    // Records the request without carrying it out: the object keeps its old parent and transform.
    // A test that needs the object inside a frame has to append it there itself.
    void Queue(DrawObject* object, Tree* parent, const V2DLtGeneral& transform) override
    {
        queued.push_back({object, parent, transform});
    }
    // Only recorded as well, so the object stays a child of its host after a queued removal.
    void QueueRemove(DrawObject* object) override { removed.push_back(object); }
    // Unlike the two queued calls, this one acts at once, because a glyph being destroyed deletes
    // its object next and the host must not keep a child that is gone.
    Tree* DetachNow(DrawObject* object) override
    {
        detached.push_back(object);
        // The parent is read before unlinking, as it is the return value and the link to it is
        // what Unlink takes away.
        Tree* parent = object->GetParent();
        if (parent)
            object->Tree::Unlink();
        return parent;
    }
    // One recorded request, with the transform held by value so that it can be applied to points
    // after the layout has finished.
    struct Move
    {
        DrawObject* object;
        Tree* parent;
        V2DLtGeneral transform;
    };
    std::vector<Move> queued;
    std::vector<DrawObject*> removed;
    // These pointers own nothing and may outlive their objects. After a glyph's destruction they
    // are good for comparing addresses only, not for following.
    std::vector<DrawObject*> detached;
};

// A story root that is also the owner of the layout list, so that the layout appended by a test is
// the one found through the root.
struct LayoutKeepingRoot : Story::CRoot, IStoryLayoutOwner
{
    StoryLayoutList& GetStoryLayouts() override { return layouts; }
    StoryLayoutList layouts;
};

// A box object with no wrap margins, so that its margin box is its box.
TestShape* Box(int w, int h)
{
    auto* shape = new TestShape(VCRect(0, 0, w, h));
    // Wrap style 0 and side 0. Tests that need text to wrap call this again with their own style
    // and side before the glyph is laid out.
    shape->SetWrapOutlineRect(CRect(0, 0, 0, 0), 0, 0);
    return shape;
}

// Starts from the default attributes and changes a copy, so the shared defaults stay as they are.
// A flag of -1 means that no boolean attribute is set.
Kernel::CPtr<const Story::CGlyphAtts> AttsOfSize(int size, int flag = -1)
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphInt::Size, size);
    // The test is for 0 and up because 0 is a possible attribute number; only negative values
    // stand for no flag.
    if (flag >= 0)
        delta.Add(Story::GlyphBool::Type(flag), true);
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

// One frame of one column of a story, in a root that keeps the layout, with
// a glyph standing before glyph `at` of the text.
struct TextWithObject
{
    // Takes over the glyph passed as a raw pointer and runs a complete layout before returning.
    // The glyph's settings and its object's wrap must therefore be set before construction, or the
    // first layout does not see them.
    TextWithObject(const QString& text, int at, GlyphObject* made, const CRect& column = CRect(0, 0, 72000, 500000),
                   int size = 10000, int glyphFlag = -1)
    {
        story = root.NewStory();
        story->SetText(CString(text), AttsOfSize(size));
        // The member takes its reference before the story gets one, and keeps the glyph reachable
        // for the test afterwards.
        glyph = Kernel::CPtr<GlyphObject>(made);
        // Only the glyph's own state gets the flag; the letters around it have the size alone.
        // Inserting at 2 in "abcd" puts the glyph between "b" and "c".
        story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                                 AttsOfSize(size, glyphFlag))});
        // Must come before the update below, which measures the text; with these fonts the
        // expected coordinates do not depend on installed typefaces.
        layout->SetFontProvider(&fonts);
        root.layouts.Append(story.get(), layout.get());
        frame = new Frame;
        layout->AppendFrame(frame);
        // A new frame has no columns.
        frame->SetColumnCount(1);
        // The column's box has to be known before the update, since line breaks and the anchoring
        // areas are worked out from it.
        layout->GetColumn(0)->SetFlowBox(column);
        // Composes the lines and places the glyph. Requests to the document's queue are made in
        // here, so the recorded vectors are filled once the constructor returns.
        layout->FullUpdate();
    }
    ~TextWithObject()
    {
        // The frame is in no tree: the layout deletes it.
        glyph.Reset();
    }
    Story::CLayPos Pos() const { return glyph->GetLayPos(); }
    // Refers to the composed lines of column 0 and makes no copy, so a caller must not hold it
    // across another layout update.
    const std::vector<Story::CLinePart>& Lines() const { return layout->GetColumn(0)->GetComposed()->lines; }

    // Members are destroyed in reverse order of declaration, so the glyph, the layout and the
    // story go before the fonts and the root they were set up with. Keep the root first.
    LayoutKeepingRoot root;
    Story::FixedMetricsFontProvider fonts;
    Kernel::CPtr<Story::CStory> story;
    // Created by its initializer, before the constructor's body gives it fonts and a frame.
    Kernel::CPtr<FrameLayout> layout{new FrameLayout};
    // Not owned here: the layout it was appended to deletes it.
    Frame* frame = nullptr;
    Kernel::CPtr<GlyphObject> glyph;
};

// The property tree of the glyph as XML text.
QByteArray PropertyXml(GlyphObject& glyph, bool all = false)
{
    // The round-trip test passes both values of `all`, since the short and the full form must read
    // back to the same settings.
    VCClassPropertySession session(nullptr, all, false);
    session.GetRoot()->PutObject("GlyphObject", &glyph);
    return VCPropertyXml::Write(*session.GetRoot());
}

// The glyph read back from a property tree given as XML.
Kernel::CPtr<GlyphObject> ReadXml(const QByteArray& xml)
{
    // Gives an empty pointer when the tree holds no object that can be taken as a GlyphObject, so
    // callers assert the result before they use it.
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyXml::Read(xml, *session.GetRoot());
    IPropHandler* handler = nullptr;
    if (!session.GetRoot()->TakeObject(handler, RUNTIME_CLASS(GlyphObject)))
        return {};
    // The session hands back a general handler; if it were of another class the cast would yield
    // null and the result would be empty.
    return Kernel::CPtr<GlyphObject>(dynamic_cast<GlyphObject*>(handler));
}

// Values of the glyph's property node, as the writer put them.
struct Written
{
    // Writes the glyph's values straight into the session's root with no object node around them,
    // so the lookups below find the keys at the top level.
    explicit Written(GlyphObject& glyph)
    {
        glyph.GetProperties(session.GetRoot());
    }
    // Tells a missing key from one that holds a default value, which matters because the writer
    // leaves some defaults out.
    bool Has(const char16_t* key) const
    {
        CVariant v;
        return session.GetRoot()->GetValue(key, v);
    }
    CString String(const char16_t* key) const
    {
        CVariant v;
        CString text;
        session.GetRoot()->GetValue(key, v);
        v.ToString(text);
        return text;
    }
    int Int(const char16_t* key) const
    {
        CVariant v;
        // The test calls this only after asserting that the key is there, so the starting -1 is
        // not taken for a written value.
        int n = -1;
        session.GetRoot()->GetValue(key, v);
        v.ToInt(n);
        return n;
    }
    // Mutable because the const lookups reach the tree through this session. Its initializer runs
    // before the constructor's body, which already writes into it.
    mutable VCClassPropertySession session{nullptr, false, false};
};

} // namespace

// Runs legacy codes through ApplyLegacyPlacement and checks both halves of the outcome: the
// settings of the glyph and the wrap outline of its object.
TEST(GlyphObjectTest, LegacyPlacementGivesFloatingOrInlineSettingsAndTheObjectsWrap)
{
    struct Case
    {
        int type;
        // In the order left, top, right, bottom, which decides the margin that becomes an offset.
        CRect margins;
        bool floating;
        AnchorAlign hAlign;
        int hAbs;
        int vAbs;
        CollisionRule collision;
        LONG wrapStyle;
        LONG wrapSide;
    };
    // The top margin becomes the vertical offset in each row. Horizontally, code 3 takes the left
    // margin (4500), code 5 the right one negated (-4500, so away from the right edge), code 4
    // takes 0 as it is centred, and code 6 takes the separate indent, 22500. Code 1 is inline: no
    // wrap style and no horizontal offset.
    const Case cases[] = {
        {3, CRect(4500, 900, 4500, 4500), true, AnchorAlign::InsideLeft, 4500, 900, CollisionRule::LeftToRight, 2, 3},
        {5, CRect(4500, 900, 4500, 4500), true, AnchorAlign::InsideRight, -4500, 900, CollisionRule::RightToLeft, 2,
         2},
        {4, CRect(100, 200, 300, 400), true, AnchorAlign::InsideCenter, 0, 200, CollisionRule::LeftToRight, 2, 1},
        {6, CRect(100, 200, 300, 400), true, AnchorAlign::InsideLeft, 22500, 200, CollisionRule::LeftToRight, 2, 1},
        {1, CRect(100, 200, 300, 400), false, AnchorAlign::InsideLeft, 0, 200, CollisionRule::Allow, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // With no document there is no queue, so the object only gets its wrap and is not moved
        // anywhere.
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(1000, 1000), nullptr));
        // The indent 22500 is passed for each code, yet only code 6 shows it in its offset; for
        // the others it must have no effect.
        glyph->ApplyLegacyPlacement(c.type, 22500, c.margins);
        const GlyphObjectSettings& s = glyph->GetSettings();
        EXPECT_EQ(s.isFloating, c.floating);
        // A floating record is judged by its horizontal alignment, an inline one by its inline
        // alignment, whose value is the legacy code itself: code 1 gives InlineAlign(1).
        if (c.floating)
            EXPECT_EQ(s.hAlign, c.hAlign);
        else
            EXPECT_EQ(s.inlineAlign, InlineAlign(c.type));
        EXPECT_EQ(s.hAbsOffset, c.hAbs);
        EXPECT_EQ(s.vAbsOffset, c.vAbs);
        EXPECT_EQ(s.Collision, c.collision);
        const WrapOutline& wrap = glyph->GetDrawObject()->GetWrapOutline();
        EXPECT_EQ(wrap.GetWrapStyle(), c.wrapStyle);
        EXPECT_EQ(wrap.GetWrapToSide(), c.wrapSide);
        // The margins are kept whole as wrap borders, even where the offset ignores one of them,
        // as the left margin 100 is ignored for code 4.
        EXPECT_EQ(wrap.GetBorders(), c.margins);
        // The two masks differ in one bit, 0x10000, which is set for an inline glyph and clear for
        // a floating one.
        EXPECT_EQ(glyph->GetGlyphMask(), c.floating ? 0x300001 : 0x310001);
    }
    // An unknown code changes no alignment.
    GlyphObject glyph;
    glyph.SetLegacyAlign(9);
    EXPECT_EQ(glyph.GetSettings(), GlyphObjectSettings());
}

// Equality of settings says nothing about the vertical alignment. A test that compares two records
// with EXPECT_EQ and cares about that field has to compare it separately, as the property round
// trip does.
TEST(GlyphObjectTest, VerticalAlignmentEntersNeitherHashNorEquality)
{
    GlyphObjectSettings a, b;
    b.vAlign = AnchorAlign::InsideCenter;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    // Every other field counts, doubles by value.
    for (auto change : std::vector<void (*)(GlyphObjectSettings&)>{
             [](GlyphObjectSettings& s) { s.isFloating = false; },
             [](GlyphObjectSettings& s) { s.inlineScale = 100.5; },
             [](GlyphObjectSettings& s) { s.vTextArea = AnchorArea::Page; },
             [](GlyphObjectSettings& s) { s.vRelOffset = -0.0001; },
             [](GlyphObjectSettings& s) { s.Collision = CollisionRule::BottomToTop; }}) {
        GlyphObjectSettings c;
        change(c);
        EXPECT_NE(a, c);
        // Different records may in principle share a hash, so this holds for the listed values and
        // is no rule for all records.
        EXPECT_NE(a.GetHash(), c.GetHash());
    }

    GlyphObject inlineScaled;
    GlyphObjectSettings s;
    s.isFloating = false;
    s.isInlineScale = true;
    inlineScaled.SetSettings(s);
    // The inline scaled glyph may be a drop cap. A default glyph may not: its settings are
    // floating, which is why clearing isFloating above made a record differ.
    EXPECT_TRUE(inlineScaled.CanBeDropCap());
    EXPECT_FALSE(GlyphObject().CanBeDropCap());
}

// The newer fields are written next to a legacy name and indent, so that a reader knowing only the
// old code still gets a close placement.
TEST(GlyphObjectTest, PropertyWriterGivesTheLegacyCodeForOlderReaders)
{
    struct Case
    {
        const char* name;
        void (*setup)(GlyphObjectSettings&);
        const char16_t* align; // null: the default, not written
        int indent;            // -1: not written
    };
    const Case cases[] = {
        {"inside left at 0", [](GlyphObjectSettings&) {}, u"FloatLeft", 0},
        {"inside left at 3000", [](GlyphObjectSettings& s) { s.hAbsOffset = 3000; }, u"FloatLeftIndent", 3000},
        {"inside right", [](GlyphObjectSettings& s) { s.hAlign = AnchorAlign::InsideRight; }, u"FloatRight", 0},
        {"centred", [](GlyphObjectSettings& s) { s.hAlign = AnchorAlign::InsideCenter; }, u"FloatCenter", 0},
        {"relative", [](GlyphObjectSettings& s) { s.isHOffsetRel = true; }, u"FloatLeft", -1},
        {"inline descender",
         [](GlyphObjectSettings& s) {
             s.isFloating = false;
             s.inlineAlign = InlineAlign::Descender;
         },
         nullptr, 0},
        {"inline top", [](GlyphObjectSettings& s) { s.isFloating = false; }, u"InlineTop", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlyphObjectSettings s;
        c.setup(s);
        // A new glyph for each row, so nothing set by one row can reach the keys written for the
        // next.
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(1000, 1000), nullptr));
        glyph->SetSettings(s);
        const Written written(*glyph);
        EXPECT_EQ(written.Has(u"align"), c.align != nullptr);
        if (c.align)
            EXPECT_EQ(written.String(u"align"), CString(c.align));
        // An assertion and not an expectation, because the next check reads the number and would
        // be meaningless without the key.
        ASSERT_EQ(written.Has(u"indent"), c.indent >= 0);
        if (c.indent >= 0)
            EXPECT_EQ(written.Int(u"indent"), c.indent);
        // This key is how the reader knows a newer record. Without it the settings are rebuilt
        // from the legacy name, margins and indent, as the test of older streams shows.
        EXPECT_TRUE(written.Has(u"isFloating"));
    }

    // A relative offset of 0 writes neither key and reads back as absolute 0.
    GlyphObjectSettings relative;
    relative.isHOffsetRel = true;
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(1000, 1000), nullptr));
    glyph->SetSettings(relative);
    const Written written(*glyph);
    EXPECT_FALSE(written.Has(u"isHOffsetRel"));
    EXPECT_FALSE(written.Has(u"hRelOffset"));
    Kernel::CPtr<GlyphObject> read = ReadXml(PropertyXml(*glyph));
    ASSERT_TRUE(read);
    // The flag is lost on the way, so the two records as wholes are not equal; the test compares
    // the fields that fix the position, which is the same for a relative and an absolute 0.
    EXPECT_FALSE(read->GetSettings().isHOffsetRel);
    EXPECT_EQ(read->GetSettings().hAbsOffset, 0);
}

// One floating and one inline record, each written in the short and the full form, make four round
// trips.
TEST(GlyphObjectTest, PropertyFormRoundTripsEverySettingTheObjectAndItsPlacement)
{
    GlyphObjectSettings s;
    s.hAlign = AnchorAlign::OutsideAfter;
    s.hTextArea = AnchorArea::Frame;
    s.isHKeepWithin = false;
    // The horizontal offset is relative and the vertical one absolute, so one record covers both
    // ways of storing an offset.
    s.isHOffsetRel = true;
    s.hRelOffset = 12.5;
    s.isMirrorFacingPages = true;
    s.vAlign = AnchorAlign::InsideCenter;
    s.vTextArea = AnchorArea::PageMargin;
    s.isVKeepWithin = false;
    s.vAbsOffset = -750;
    s.Collision = CollisionRule::TopToBottom;
    // The second record covers the inline fields, with a scale and a negative offset that a
    // floating record would not use.
    GlyphObjectSettings in;
    in.isFloating = false;
    in.inlineAlign = InlineAlign::Middle;
    in.isInlineScale = true;
    in.inlineScale = 150;
    in.inlineRelOffset = -20;
    // The settings and the form vary independently: a default left out by the short form must come
    // back as the same value that the full form writes.
    for (const GlyphObjectSettings& settings : {s, in}) {
        for (bool all : {false, true}) {
            SCOPED_TRACE(all);
            TestShape* box = Box(4000, 2000);
            // A transform other than the identity shows whether the object's placement travels
            // with it and whether writing disturbs the source.
            box->SetTransform(V2DLtGeneral(V2DLtTranslate(700, 900)));
            // Style 2 goes with floating and 0 with inline, the same pairing that the legacy
            // placement produces.
            box->SetWrapOutlineRect(CRect(10, 20, 30, 40), settings.isFloating ? 2 : 0, 1);
            Kernel::CPtr<GlyphObject> glyph(new GlyphObject(box, nullptr));
            glyph->SetSettings(settings);
            Kernel::CPtr<GlyphObject> read = ReadXml(PropertyXml(*glyph, all));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->GetSettings(), settings);
            // Checked apart because the comparison above ignores this field and would pass with it
            // lost.
            EXPECT_EQ(read->GetSettings().vAlign, settings.vAlign);
            ASSERT_TRUE(read->GetDrawObject());
            // The link from the object back to its glyph is not part of the settings; reading has
            // to set it to the new glyph, not to the one that was written.
            EXPECT_EQ(read->GetDrawObject()->GetInlineAnchor(), read.get());
            EXPECT_EQ(read->GetDrawObject()->GetTransform(), box->GetTransform());
            EXPECT_EQ(read->GetDrawObject()->GetWrapOutline().GetBorders(), CRect(10, 20, 30, 40));
            // The writer leaves the object where it was.
            EXPECT_EQ(box->GetTransform(), V2DLtGeneral(V2DLtTranslate(700, 900)));
        }
    }
}

// The same glyph reads three records in turn, so each reading must replace what the one before it
// left behind, in the settings as in the object's wrap.
TEST(GlyphObjectTest, OlderPropertyStreamsGoThroughTheLegacyCode)
{
    // Nothing at all: inline, bottom-aligned, margins of 4500 without wrap.
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(1000, 1000), nullptr));
    VCClassPropertySession session(nullptr, false, false);
    // An empty node is accepted and not treated as an error; the defaults of the legacy record
    // apply, which differ from those of a new settings record.
    ASSERT_TRUE(glyph->SetProperties(session.GetRoot()));
    EXPECT_FALSE(glyph->GetSettings().isFloating);
    EXPECT_EQ(glyph->GetSettings().inlineAlign, InlineAlign::Bottom);
    const WrapOutline& wrap = glyph->GetDrawObject()->GetWrapOutline();
    EXPECT_EQ(wrap.GetBorders(), CRect(4500, 4500, 4500, 4500));
    EXPECT_EQ(wrap.GetWrapStyle(), 0);
    EXPECT_EQ(wrap.GetWrapToSide(), 1);

    // An old floating record, and an unknown name that counts as missing.
    VCClassPropertySession old(nullptr, false, false);
    // With no isFloating key the name decides: FloatRight with margins 100, 200, 300, 400 gives an
    // offset of -300 from the right margin and 200 from the top one.
    old.GetRoot()->SetValue(u"align", CVariant(CString(u"FloatRight")));
    old.GetRoot()->SetValue(u"margins", CVariant(RECT{100, 200, 300, 400}));
    ASSERT_TRUE(glyph->SetProperties(old.GetRoot()));
    EXPECT_TRUE(glyph->GetSettings().isFloating);
    EXPECT_EQ(glyph->GetSettings().hAlign, AnchorAlign::InsideRight);
    EXPECT_EQ(glyph->GetSettings().hAbsOffset, -300);
    EXPECT_EQ(glyph->GetSettings().vAbsOffset, 200);

    VCClassPropertySession modern(nullptr, false, false);
    modern.GetRoot()->SetValue(u"isFloating", CVariant(true));
    // The key isFloating marks the newer form, so the legacy code stays out of it. The unknown
    // name leaves the default alignment, and the InsideRight and -300 of the previous record must
    // be gone.
    modern.GetRoot()->SetValue(u"hAlign", CVariant(CString(u"Sideways")));
    ASSERT_TRUE(glyph->SetProperties(modern.GetRoot()));
    EXPECT_EQ(glyph->GetSettings(), GlyphObjectSettings());
}

// Covers the current archive form, then streams put together by hand in the two older schemas.
TEST(GlyphObjectTest, ArchiveRoundTripsAndReadsOlderSchemas)
{
    GlyphObjectSettings s;
    s.hAlign = AnchorAlign::InsideCenter;
    s.vTextArea = AnchorArea::Column;
    s.vRelOffset = 5;
    s.isVOffsetRel = true;
    s.Collision = CollisionRule::PackIntoLines;
    TestShape* box = Box(4000, 2000);
    // Style 3 with side 4 is a pair that none of the legacy codes tried above produces, so a wrap
    // rebuilt from a code could not pass for the stored one.
    box->SetWrapOutlineRect(CRect(1, 2, 3, 4), 3, 4);
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(box, nullptr));
    glyph->SetSettings(s);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { glyph->Serialize(ar); });
    Kernel::CPtr<GlyphObject> read(new GlyphObject);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read->Serialize(ar); }), 0);
    EXPECT_EQ(read->GetSettings(), s);
    ASSERT_TRUE(read->GetDrawObject());
    EXPECT_EQ(read->GetDrawObject()->GetInlineAnchor(), read.get());
    // The object's own wrap is kept, not rebuilt from the legacy code.
    EXPECT_EQ(read->GetDrawObject()->GetWrapOutline().GetWrapStyle(), 3);
    EXPECT_EQ(read->GetDrawObject()->GetWrapOutline().GetWrapToSide(), 4);

    // Schema 0: a percentage; schema 1: the legacy triple.
    struct Case
    {
        int schema;
        // The numbers that follow the object in the stream, written in this order.
        std::vector<LONG> values;
        bool floating;
        InlineAlign align;
    };
    // In schema 0 one percentage stands for the alignment: 32 reads as top, 50 as middle and 66 as
    // bottom. In schema 1 the six numbers are the code, the indent and four margins: code 5 floats
    // at the right, so the right margin 30 becomes the offset -30.
    const Case cases[] = {
        {0, {32}, false, InlineAlign::Top},
        {0, {50}, false, InlineAlign::Middle},
        {0, {66}, false, InlineAlign::Bottom},
        {1, {5, 0, 10, 20, 30, 40}, true, InlineAlign::Top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values[0]);
        // The order of writing is the contract with the reader: schema number, placeholder part,
        // object, then the numbers. Moving one of these steps would make the reader take one field
        // for another.
        const QByteArray old = ArchiveBytes([&](CArchive& ar) {
            int schema = c.schema;
            VCFF::SerializeSchema(ar, schema);
            Story::CGlyphPlaceHolder().Serialize(ar);
            TestShape* object = Box(10, 10);
            // The stream holds the object's contents and loading creates a new object, so this one
            // belongs to the lambda and is deleted after writing.
            ar.WriteObject(object);
            delete object;
            for (LONG v : c.values)
                ar << v;
        });
        Kernel::CPtr<GlyphObject> legacy(new GlyphObject);
        EXPECT_EQ(ArchiveLoad(old, [&](CArchive& ar) { legacy->Serialize(ar); }), 0);
        EXPECT_EQ(legacy->GetSettings().isFloating, c.floating);
        // Schema 0 rows are inline and are told apart by alignment; the schema 1 row is floating,
        // where the offset shows that code and margins were read in the right order.
        if (!c.floating)
            EXPECT_EQ(legacy->GetSettings().inlineAlign, c.align);
        else
            EXPECT_EQ(legacy->GetSettings().hAbsOffset, -30);
    }
}

// Loading is all or nothing. A failed load must leave the target with its own object, its back
// link and its settings, so nothing may be attached before the last field has been read and
// checked.
TEST(GlyphObjectTest, TruncatedArchivesFailWithNothingHalfAttached)
{
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(4000, 2000), nullptr));
    GlyphObjectSettings s;
    // The saved record is inline and the target's is the floating default, so a setting applied
    // too early shows up as a difference.
    s.isFloating = false;
    glyph->SetSettings(s);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { glyph->Serialize(ar); });

    // Kept as a raw pointer to check identity: after a failure the target must still hold this
    // very object, not an equal one.
    TestShape* own = Box(10, 10);
    Kernel::CPtr<GlyphObject> target(new GlyphObject(own, nullptr));
    // Cuts the stream after each possible byte, from nothing up to one byte short; the full length
    // is left out because it would load. The target is used again throughout, so damage from one
    // cut would also show at the next.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(ArchiveLoadCause(bytes.left(n), [&](CArchive& ar) { target->Serialize(ar); }),
                  CArchiveException::none);
        EXPECT_EQ(target->GetDrawObject(), own);
        EXPECT_EQ(own->GetInlineAnchor(), target.get());
        EXPECT_EQ(target->GetSettings(), GlyphObjectSettings());
    }
    // A settings enumeration out of its table is refused.
    QByteArray bad = bytes;
    // The position is counted from the end, so the test depends on an enumeration standing there.
    // A field added to the end of the archive form moves it, and this index has to move too.
    bad[bad.size() - 4] = char(9);
    EXPECT_NE(ArchiveLoadCause(bad, [&](CArchive& ar) { target->Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(target->GetDrawObject(), own);
    // So is a scale that is not a finite number.
    GlyphObjectSettings nan;
    nan.inlineScale = std::numeric_limits<double>::quiet_NaN();
    // Neither setting nor writing the value is refused; the check sits in the reader. A NaN let
    // through would also make the record unequal to itself.
    glyph->SetSettings(nan);
    const QByteArray notANumber = ArchiveBytes([&](CArchive& ar) { glyph->Serialize(ar); });
    EXPECT_EQ(ArchiveLoadCause(notANumber, [&](CArchive& ar) { target->Serialize(ar); }),
              CArchiveException::badIndex);
    EXPECT_EQ(target->GetDrawObject(), own);
    EXPECT_EQ(target->GetSettings(), GlyphObjectSettings());
}

// Saving writes the keys that the mode uses, and loading changes the fields whose keys are found.
// A store therefore acts as a partial record laid over an existing one.
TEST(GlyphObjectTest, ApplicationDefaultsKeepOnlyTheFieldsOfTheMode)
{
    GlyphObjectSettings floating;
    // The horizontal offset is relative, so its Rel key is stored and its Abs key is not; the
    // vertical one is absolute and goes the other way round.
    floating.isHOffsetRel = true;
    floating.hRelOffset = 30;
    floating.vAbsOffset = 1500;
    floating.Collision = CollisionRule::RightToLeft;
    VCAttributesMgr store;
    floating.SaveDefaults(store);
    EXPECT_TRUE(store.Contains(u"AnchoredObject H Rel Offset"));
    EXPECT_FALSE(store.Contains(u"AnchoredObject H Abs Offset"));
    EXPECT_TRUE(store.Contains(u"AnchoredObject V Abs Offset"));
    EXPECT_FALSE(store.Contains(u"AnchoredObject Inline Align"));
    GlyphObjectSettings loaded;
    loaded.LoadDefaults(store);
    // Works from a default record because the fields left out of the store are the ones that still
    // have their defaults.
    EXPECT_EQ(loaded, floating);

    GlyphObjectSettings inlineRecord;
    inlineRecord.isFloating = false;
    inlineRecord.inlineAlign = InlineAlign::Descender;
    VCAttributesMgr inlineStore;
    inlineRecord.SaveDefaults(inlineStore);
    // The record is inline but not scaled, so the scale is left out along with the floating keys.
    EXPECT_FALSE(inlineStore.Contains(u"AnchoredObject Inline Scale"));
    EXPECT_FALSE(inlineStore.Contains(u"AnchoredObject H Align"));
    // Loading over a floating record changes only what the store holds.
    GlyphObjectSettings over = floating;
    // Mode and inline alignment come from the store, while the collision rule has no key there and
    // keeps its RightToLeft.
    over.LoadDefaults(inlineStore);
    EXPECT_FALSE(over.isFloating);
    EXPECT_EQ(over.inlineAlign, InlineAlign::Descender);
    EXPECT_EQ(over.Collision, CollisionRule::RightToLeft);
}

// Ascent, descent and the three widths are what the line layout sees of the glyph. A descent may
// be negative, when the object's lower edge stands above the baseline.
TEST(GlyphObjectTest, MetricsFollowAlignmentOffsetAndMarkers)
{
    struct Case
    {
        const char* name;
        bool floating;
        InlineAlign align;
        double relOffset;
        int size;
        int flag;
        int ascent, descent, before, width, after;
    };
    // 10-point text: ascent 8000, descent 2000 (fixed metrics); the object
    // is 5000 wide and 7200 high.
    const Case cases[] = {
        {"floating", true, InlineAlign::Top, 0, 10000, -1, 8000, 0, 0, 0, 0},
        {"bottom", false, InlineAlign::Bottom, 0, 10000, -1, 7200, 0, 0, 5000, 0},
        {"top", false, InlineAlign::Top, 0, 10000, -1, 8000, -800, 0, 5000, 0},
        {"bottom moved down", false, InlineAlign::Bottom, 10, 10000, -1, 7200, 720, 0, 5000, 0},
        {"middle", false, InlineAlign::Middle, 0, 10000, -1, 7600, -400, 0, 5000, 0},
        {"descender", false, InlineAlign::Descender, 0, 10000, -1, 5200, 2000, 0, 5000, 0},
        {"inline marker", false, InlineAlign::Bottom, 0, 18750, 21, 15000, 0, 1600, 16000, 1600},
        {"floating marker", true, InlineAlign::Top, 0, 12000, 20, 9600, 2400, 0, 12000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(5000, 7200), nullptr));
        GlyphObjectSettings s;
        s.isFloating = c.floating;
        s.inlineAlign = c.align;
        s.inlineRelOffset = c.relOffset;
        glyph->SetSettings(s);
        // The markers are switched on by attributes, not settings, and replace the object's size:
        // at 12000 the floating marker is 12000 wide with 9600 above and 2400 below, although the
        // unmarked floating glyph has no width.
        const auto atts = AttsOfSize(c.size, c.flag);
        EXPECT_EQ(glyph->GetAscent(*atts), c.ascent);
        EXPECT_EQ(glyph->GetDescent(*atts), c.descent);
        const Story::CABCWidths w = glyph->GetABCWidths(*atts);
        // The glyph's advance is the sum of the three parts, for the inline marker 1600 + 16000 +
        // 1600 = 19200.
        EXPECT_EQ(w.a, c.before);
        EXPECT_EQ(w.b, c.width);
        EXPECT_EQ(w.c, c.after);
    }
}

// Follows an inline object from the line's metrics to the move request that puts it into the
// frame.
TEST(GlyphObjectTest, InlineObjectSetsItsLineAndMovesIntoItsFrame)
{
    // Declared before the text, so it is destroyed after it. The glyph still calls the queue when
    // it is destroyed, and the document must exist then.
    QueueDocument document;
    auto* object = Box(5000, 20000);
    GlyphObjectSettings s;
    s.isFloating = false;
    s.inlineAlign = InlineAlign::Bottom;
    auto* made = new GlyphObject(object, &document);
    made->SetSettings(s);
    TextWithObject text(QStringLiteral("abcd"), 2, made);

    const auto& lines = text.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const Story::CLinePart& line = lines[0];
    // 20000 above the baseline, more than the text's 8000.
    EXPECT_EQ(line.GetAscent(), 20000);
    EXPECT_EQ(line.GetBaseline(), 20000);
    // Two letters of 6000 stand before the glyph, which gives 12000; its own 5000 puts the next
    // letter at 17000.
    EXPECT_EQ(line.GetGlyphX(2), 12000);
    EXPECT_EQ(line.GetGlyphAdvance(2), 5000);
    EXPECT_EQ(line.GetGlyphX(3), 17000);

    // The object goes into the frame with its top-left at the glyph's.
    ASSERT_FALSE(document.queued.empty());
    // The last request counts, since placing may queue more than one move for the same object.
    const QueueDocument::Move& move = document.queued.back();
    EXPECT_EQ(move.object, object);
    EXPECT_EQ(move.parent, text.frame);
    // Applying the transform to the object's origin shows where its top-left corner lands, in the
    // coordinates of the parent frame.
    CPoint origin(0, 0);
    move.transform.ApplyTo(origin);
    EXPECT_EQ(origin, CPoint(12000, 0));
    const Story::CLayPos pos = text.Pos();
    ASSERT_TRUE(pos.HasPosition());
    EXPECT_EQ(text.glyph->GetFrameObject(), text.frame);
    // The vertical 0 is the baseline at 20000 less the object's height of 20000.
    EXPECT_EQ(text.glyph->PlacedPosition(pos), CPoint(12000, 0));
    CRect box;
    // Starts from an empty box, so the result is the object's own extent at its place: 12000 +
    // 5000 = 17000 across and 20000 down.
    text.glyph->AddBBox(box, pos);
    EXPECT_EQ(box, CRect(12000, 0, 17000, 20000));
}

// A layout of the story that shows no page (the story editor's own) leaves
// the object in the frame that holds it.
TEST(GlyphObjectTest, ALayoutOfNoPageLeavesTheObjectInItsFrame)
{
    QueueDocument document;
    auto* object = Box(5000, 5000);
    TextWithObject text(QStringLiteral("abcd"), 2, new GlyphObject(object, &document));
    // The recording queue does not move the object, so the test puts it where a real queue would
    // have.
    text.frame->AppendChild(object);
    ASSERT_EQ(text.glyph->GetHostTextObject(), text.frame);

    // A second layout of the same story with a column of its own but no frame. It uses the fonts
    // and the story of `text`, so it is declared later and destroyed earlier.
    Kernel::CPtr<BaseLayout> editor(new BaseLayout);
    editor->SetFontProvider(&text.fonts);
    editor->SetStory(text.story.get());
    Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
    column->SetFlowBox(CRect(0, 0, 72000, 500000));
    editor->ClientAppend(column.get());
    // Lays the same glyph out a second time. Finding no frame here must not be taken as a reason
    // to pull the object from the frame in the first layout.
    editor->FullUpdate();
    ASSERT_FALSE(column->GetComposed()->lines.empty()) << "the other layout laid the glyph out";
    EXPECT_TRUE(document.removed.empty()) << "the frame keeps the object";
    EXPECT_EQ(text.glyph->GetHostTextObject(), text.frame);
}

// On a path the parent is the path text object, and the transform has to turn the object as well
// as move it.
TEST(GlyphObjectTest, InlineObjectInPathTextTurnsWithTheCurve)
{
    struct Case
    {
        const char* name;
        CPoint to;      // the line's end
        CPoint across;  // where the object's top edge runs, as a direction
    };
    const Case cases[] = {
        {"along a line to the right", CPoint(40000, 0), CPoint(1, 0)},
        {"down a vertical line", CPoint(0, 40000), CPoint(0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueDocument document;
        LayoutKeepingRoot root;
        Story::FixedMetricsFontProvider fonts;
        // A single straight segment has one direction all along, so the expected turn does not
        // depend on where the glyph falls on it.
        V2DCurve line;
        line.StartCurve(CPoint(0, 0));
        line.AddLine(c.to);
        V2DPolyCurve path;
        path.AddCurve(line);
        PathTextObject text(path);
        text.SetStoryRootCache(&root);
        // The curve brings its own story and layout, so TextWithObject is not used and fonts, text
        // and glyph are set up by hand.
        PathTextCurve* curve = text.CreateCurve(0);
        curve->GetFirstLayout()->SetFontProvider(&fonts);
        Story::CStory* story = curve->GetStory();
        story->SetText(CString(u"abcd"), AttsOfSize(10000));
        auto* object = Box(5000, 3000);
        GlyphObjectSettings inlined;
        inlined.isFloating = false;
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(object, &document));
        glyph->SetSettings(inlined);
        story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()), AttsOfSize(10000))});
        // Places the glyph and so queues the move; until this call the queue holds nothing to look
        // at.
        curve->ComposeText(true);
        ASSERT_FALSE(document.queued.empty());
        const QueueDocument::Move& move = document.queued.back();
        EXPECT_EQ(move.object, object);
        EXPECT_EQ(move.parent, &text);
        // The object's top edge runs along the curve.
        CPoint left(0, 0), right(5000, 0);
        // Subtracting the two transformed ends cancels the shift and leaves the direction and
        // length of the top edge.
        move.transform.ApplyTo(left);
        move.transform.ApplyTo(right);
        const CPoint edge(right.x - left.x, right.y - left.y);
        // The edge must keep its length of 5000: (5000, 0) on the level line and (0, 5000) on the
        // vertical one. The tolerance of 2 allows for rounding to whole units after the rotation.
        EXPECT_NEAR(edge.x, 5000 * c.across.x, 2);
        EXPECT_NEAR(edge.y, 5000 * c.across.y, 2);
        // The story holds a reference of its own, so the glyph has to leave it before the Reset
        // below can destroy it, while the document and the path text still exist.
        story->Delete(2, 1);
        glyph.Reset();
    }
}

// The wrap shape found through the layout, the lines and the queued move must all agree on one
// place for the object.
TEST(GlyphObjectTest, FloatingObjectIsPlacedOnceAndTextWrapsAroundIt)
{
    QueueDocument document;
    auto* object = Box(20000, 30000);
    object->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    GlyphObjectSettings s;
    // Right-aligned in a column of 60000, an object 20000 wide starts at 40000, which is the limit
    // for the lines beside it.
    s.hAlign = AnchorAlign::InsideRight;
    s.hTextArea = AnchorArea::Column;
    s.vTextArea = AnchorArea::Column;
    auto* made = new GlyphObject(object, &document);
    made->SetSettings(s);
    TextWithObject text(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"), 0, made, CRect(0, 0, 60000, 500000));

    const Story::CLayPos pos = text.Pos();
    ASSERT_TRUE(pos.HasPosition());
    // The shape is kept for each layout, so it is asked for with the layout that placed the glyph.
    const Story::CWrapShape* shape = text.glyph->GetLayoutInfo(text.layout.get());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetPolyPolygonBBox(), CRect(40000, 0, 60000, 30000));
    // Lines beside the object stop short of it; later ones use the width.
    bool wider = false;
    for (const Story::CLinePart& line : text.Lines()) {
        const int right = line.GetX() + line.GetUsedWidth();
        // Lines that start above the object's lower edge at 30000 are beside it; the others may
        // run to the column's edge.
        if (line.GetLineRect().top < 30000)
            EXPECT_LE(right, 40000);
        else
            wider = wider || right > 40000;
    }
    // Guards against an empty proof: with too little text no line would stand below the object,
    // and stopping short would show nothing about the wrap.
    EXPECT_TRUE(wider);
    ASSERT_FALSE(document.queued.empty());
    CPoint origin(0, 0);
    document.queued.back().transform.ApplyTo(origin);
    EXPECT_EQ(origin, CPoint(40000, 0));
    EXPECT_EQ(document.queued.back().parent, text.frame);
    // A second placing of the glyph in the layout does nothing.
    EXPECT_EQ(text.glyph->OnPlaced(pos), Story::OnPlacedEffect::None);
    // Without an override the shape takes style and side from the object's own outline.
    EXPECT_EQ(shape->GetWrapStyle(), Story::WrapStyle::Type(2));
    EXPECT_EQ(shape->GetWrapToSide(), Story::WrapToSide::Type(0));

    // The glyph's wrap override makes the shape a rectangle text keeps off
    // on both sides.
    auto* overridden = new GlyphObject(Box(20000, 30000), &document);
    // Style 3 and side 1 are set so that the expected 2 and 4 can come only from the override.
    overridden->GetDrawObject()->SetWrapOutlineRect(CRect(0, 0, 0, 0), 3, 1);
    overridden->SetSettings(s);
    TextWithObject flagged(QStringLiteral("aaaa bbbb"), 0, overridden, CRect(0, 0, 60000, 500000), 10000,
                           Story::GlyphBool::FloatingWrapOverride);
    const Story::CWrapShape* forced = overridden->GetLayoutInfo(flagged.layout.get());
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->GetWrapStyle(), Story::WrapStyle::Type(2));
    EXPECT_EQ(forced->GetWrapToSide(), Story::WrapToSide::Type(4));
}

namespace {

// Counts placings, and stands on a left-hand page when asked.
class CountingGlyph : public GlyphObject
{
public:
    // The glyph decides mirroring by asking which page it stands on; the answer is fixed here, so
    // the tests need no facing pages.
    CountingGlyph(DrawObject* object, IDornelDoc* document, bool left) : GlyphObject(object, document), m_left(left) {}
    // Leaves the placing to the base class and counts its result. The result is used as an index,
    // so it must lie between 0 and 2.
    int OnPlaced(const Story::CLayPos& pos) override
    {
        const int effect = GlyphObject::OnPlaced(pos);
        ++effects[effect];
        return effect;
    }
    // Indexed by the returned effect: the tests expect 1 when a newly stored wrap shape makes the
    // line start again, and 2 when the object is refused.
    int effects[3] = {0, 0, 0};

protected:
    bool IsOnLeftHandPage(const TextObject*) const override { return m_left; }

private:
    bool m_left;
};

} // namespace

// Storing the shape changes the room of the line being composed, so that line is laid again and
// the glyph is placed again. The second placing must report no new change, or the line would
// restart without end.
TEST(GlyphObjectTest, WrapShapeStoredOnceRestartsTheLineOnce)
{
    QueueDocument document;
    auto* object = Box(20000, 30000);
    object->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    auto* glyph = new CountingGlyph(object, &document, false);
    GlyphObjectSettings s;
    // Anchored to the column's top and left, the shape covers 0 to 20000 in the glyph's own line,
    // so the restart is visible in that line.
    s.vTextArea = AnchorArea::Column;
    glyph->SetSettings(s);
    TextWithObject text(QStringLiteral("aaaa bbbb cccc dddd"), 2, glyph, CRect(0, 0, 60000, 500000));
    EXPECT_EQ(glyph->effects[1], 1);
    EXPECT_EQ(glyph->effects[2], 0);
    // The glyph's line is laid again beside the shape: it starts after it.
    EXPECT_EQ(text.Lines()[0].GetX(), 20000);
}

// With the document's placement defaults (top of the glyph's line, kept
// within its column) a floating picture taller than its line stands from
// that line down and the text goes round it: no word lies under the
// picture. One too wide for text beside it leaves its line to go on below;
// one taller than its column fits no column and stands there all the same,
// drawn by its frame.
TEST(GlyphObjectTest, AFloatingObjectTallerThanItsLineStandsFromItsLineWithTheTextAroundIt)
{
    struct Case
    {
        const char* name;
        int at;
        int width;
        int lineTop;     // of the line the picture stands from
        bool glyphBelow; // the glyph's line goes on under the picture
        // The default column is far taller than the text needs; the last row alone overrides it.
        int columnHeight = 500000;
    };
    // The column is 60000 wide; a 10000 point line holds ten characters
    // and is 10000 high.
    const Case cases[] = {
        {"first line", 2, 20000, 0, false},
        {"inside a later line", 22, 20000, 20000, false},
        {"too wide for text beside it", 12, 56000, 10000, true},
        {"taller than its column", 12, 20000, 10000, false, 25000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueDocument document;
        auto* object = Box(c.width, 30000);
        object->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
        // The counting glyph reveals a refusal that the final layout alone would not explain.
        auto* glyph = new CountingGlyph(object, &document, false);
        glyph->SetSettings(GlyphObjectSettings());
        TextWithObject text(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm"), c.at,
                            glyph, CRect(0, 0, 60000, c.columnHeight));

        EXPECT_EQ(glyph->effects[2], 0) << "the picture is never refused";
        const Story::CWrapShape* shape = glyph->GetLayoutInfo(text.layout.get());
        ASSERT_TRUE(shape);
        const CRect box = shape->GetPolyPolygonBBox();
        EXPECT_EQ(box, CRect(0, c.lineTop, c.width, c.lineTop + 30000));
        const Story::CLayPos pos = text.Pos();
        ASSERT_TRUE(pos.HasPosition());
        ASSERT_TRUE(pos.GetLine());
        // The picture's top stays at the line it was anchored to, even when that line itself has
        // moved to the picture's lower edge.
        EXPECT_EQ(pos.GetLine()->GetLineRect().top, c.glyphBelow ? box.bottom : c.lineTop);
        ASSERT_FALSE(document.queued.empty()) << "the frame places the picture";
        CPoint origin(0, 0);
        document.queued.back().transform.ApplyTo(origin);
        EXPECT_EQ(origin, box.TopLeft());
        int below = 0;
        for (const Story::CLinePart& line : text.Lines()) {
            const CRect words = line.GetContentRect();
            // Lines without used width hold no words and may lie anywhere, so they are passed
            // over. The comparisons are strict: words that only touch the picture's edge do not
            // count as under it.
            if (line.GetUsedWidth() > 0)
                EXPECT_FALSE(words.left < box.right && box.left < words.right && words.top < box.bottom &&
                             box.top < words.bottom)
                    << "a line at " << words.top << " lies under the picture";
            below += words.top >= box.bottom;
        }
        // Skipped for the picture that reaches past its column, where no room is left for lines
        // below it.
        if (box.bottom < c.columnHeight)
            EXPECT_GT(below, 0) << "the text goes on under the picture";
    }
}

// Calls the two position methods directly with a given box, so the results do not depend on the
// wrap or on collisions.
TEST(GlyphObjectTest, ComputeXAndYFollowAlignmentAreaOffsetAndMirroring)
{
    struct Case
    {
        const char* name;
        AnchorAlign align;
        bool mirror;
        bool left;
        int offset;
        int x;
    };
    // Column 0 to 60000; the object is 10000 wide.
    const Case cases[] = {
        {"inside left", AnchorAlign::InsideLeft, false, false, 750, 750},
        {"inside right", AnchorAlign::InsideRight, false, false, 750, 50750},
        {"centred", AnchorAlign::InsideCenter, false, false, 0, 25000},
        {"outside before", AnchorAlign::OutsideBefore, false, false, 0, -10000},
        {"outside after", AnchorAlign::OutsideAfter, false, false, 0, 60000},
        {"mirrored on a right page", AnchorAlign::InsideLeft, true, false, 750, 750},
        {"mirrored left", AnchorAlign::InsideLeft, true, true, 750, 49250},
        {"mirrored outside before", AnchorAlign::OutsideBefore, true, true, 0, 60000},
        {"mirrored centre", AnchorAlign::InsideCenter, true, true, 1500, 23500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* glyph = new CountingGlyph(Box(10000, 4000), nullptr, c.left);
        GlyphObjectSettings s;
        s.hAlign = c.align;
        s.hAbsOffset = c.offset;
        s.isMirrorFacingPages = c.mirror;
        // Vertically this value means the bottom of the area, giving 90000 - 4000 + 1500 = 87500.
        // Mirroring leaves the vertical position alone, so the same result is expected in each
        // row.
        s.vAlign = AnchorAlign::InsideRight;
        s.vTextArea = AnchorArea::Column;
        s.vAbsOffset = 1500;
        glyph->SetSettings(s);
        TextWithObject text(QStringLiteral("abc"), 1, glyph, CRect(0, 0, 60000, 90000));
        const Story::CLayPos pos = text.Pos();
        ASSERT_TRUE(pos.HasPosition());
        const CRect bounds(0, 0, 10000, 4000);
        EXPECT_EQ(glyph->ComputeX(pos, bounds), c.x);
        EXPECT_EQ(glyph->ComputeY(pos, bounds), 90000 - 4000 + 1500);
    }
}

TEST(GlyphObjectTest, KeepWithinBoundsAndCollisionDirections)
{
    auto* glyph = new CountingGlyph(Box(10000, 4000), nullptr, false);
    GlyphObjectSettings s;
    // Only the horizontal keeping is switched off, which is why the answers about used width and
    // used height differ further down.
    s.isHKeepWithin = false;
    glyph->SetSettings(s);
    TextWithObject text(QStringLiteral("abc"), 1, glyph, CRect(0, 0, 60000, 90000));
    const Story::CLayPos pos = text.Pos();
    // Without keeping, the bounds are -2^30 to 2^30 - 1. Their width is 2^31 - 1, the largest
    // 32-bit int, so the rectangle is as good as unlimited while its width can still be computed.
    EXPECT_EQ(glyph->KeepWithinRect(pos, AnchorArea::Column, AnchorAlign::InsideLeft, false),
              CRect(-1073741824, -1073741824, 1073741823, 1073741823));
    EXPECT_EQ(glyph->KeepWithinRect(pos, AnchorArea::Column, AnchorAlign::InsideLeft, true), CRect(0, 0, 60000, 90000));
    // Outside alignments keep within the page margins: without a page, the
    // frame's box.
    EXPECT_EQ(glyph->KeepWithinRect(pos, AnchorArea::Column, AnchorAlign::OutsideAfter, true),
              CRect(text.frame->GetBBox()));
    EXPECT_TRUE(glyph->IsNormalComposition(pos));
    EXPECT_FALSE(glyph->IncludeInUsedWidth(pos));
    EXPECT_TRUE(glyph->IncludeInUsedHeight(pos));

    // The collision rule moves a shape that meets another.
    struct Case
    {
        CollisionRule rule;
        bool fits;
        // Compared only in the rows where the shape fits.
        CPoint at;
    };
    // The blocker covers 0 to 8000 both ways. The shape, 10000 by 4000, ends one width to the
    // right (10000) or two heights down (8000), as one height would still leave it over the
    // blocker. To the left the column has no room, and Allow makes no move.
    const Case cases[] = {
        {CollisionRule::Allow, false, CPoint(0, 0)},
        {CollisionRule::LeftToRight, true, CPoint(10000, 0)},
        {CollisionRule::TopToBottom, true, CPoint(0, 8000)},
        {CollisionRule::RightToLeft, false, CPoint(0, 0)},
    };
    Story::CColumn* column = text.layout->GetColumn(0);
    Kernel::CPtr<Story::CWrapShape> blocker(new Story::CWrapShape);
    blocker->SetRectangle(CRect(0, 0, 8000, 8000));
    // Puts the blocker straight into the column, so there is something to collide with that did
    // not come from the glyph.
    column->SetWrapShapes({blocker}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rule));
        // A fresh record, so horizontal keeping is on again; that is what stops a move to the left
        // of the column.
        GlyphObjectSettings kept;
        kept.Collision = c.rule;
        glyph->SetSettings(kept);
        // Made anew for each rule because TryFit moves the shape it is given.
        Story::CWrapShape shape;
        shape.SetRectangle(CRect(0, 0, 10000, 4000));
        EXPECT_EQ(glyph->TryFit(pos, shape), c.fits);
        if (c.fits)
            EXPECT_EQ(shape.GetPolyPolygonBBox().TopLeft(), c.at);
    }
}

// The scale is the smaller room-to-size ratio divided by 1.1, so a scaled object ends below the
// limit and not on it.
TEST(GlyphObjectTest, MaxScaleToFitTheKeepWithinHeight)
{
    struct Case
    {
        const char* name;
        int w, h;
        bool inlineScaled;
        double scale;
    };
    // The column is 60000 wide and 90000 high.
    const Case cases[] = {
        {"twice as tall", 1000, 180000, false, 0.5 / 1.1},
        {"exactly as tall", 1000, 90000, false, 1 / 1.1},
        {"small", 1000, 1000, false, 1.0},
        {"too wide", 120000, 1000, false, 0.5 / 1.1},
        {"inline scaled", 1000, 180000, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* glyph = new GlyphObject(Box(c.w, c.h), nullptr);
        GlyphObjectSettings s;
        s.vTextArea = AnchorArea::Column;
        s.isFloating = !c.inlineScaled;
        s.isInlineScale = c.inlineScaled;
        glyph->SetSettings(s);
        TextWithObject text(QStringLiteral("abc"), 1, glyph, CRect(0, 0, 60000, 90000));
        // An empty range at the glyph's own position asks about the place where it already stands.
        const Story::CLogPos at = glyph->GetLogPos();
        // Compares within a few units of the last place, since dividing by 1.1 has no exact binary
        // result.
        EXPECT_DOUBLE_EQ(glyph->MaxScaleToFit(Story::CLogRange(at, at)), c.scale);
    }
}

TEST(GlyphObjectTest, InitFromPositionTakesTheSideOfTheTextMargin)
{
    auto* glyph = new GlyphObject(Box(1000, 1000), nullptr);
    TextWithObject text(QStringLiteral("abc"), 1, glyph, CRect(0, 0, 60000, 90000));
    const Story::CLayPos pos = text.Pos();
    GlyphObjectSettings s;
    // The box ends at the column's right edge, 60000, so it counts as right-aligned with no
    // offset. The vertical offset comes from the top margin, 1500, and not from the box's top at
    // 100.
    s.InitFromPosition(CRect(50000, 100, 60000, 5000), CRect(0, 1500, 0, 0), pos, true);
    EXPECT_EQ(s.hAlign, AnchorAlign::InsideRight);
    EXPECT_EQ(s.hAbsOffset, 0);
    EXPECT_EQ(s.vAlign, AnchorAlign::OutsideAfter);
    EXPECT_EQ(s.vAbsOffset, 1500);
    EXPECT_EQ(s.Collision, CollisionRule::PackIntoLines);
    // The box starts 5000 left of the column; the offset becomes 0 and not -5000.
    s.InitFromPosition(CRect(-5000, 100, 1000, 5000), CRect(), pos, true);
    EXPECT_EQ(s.hAlign, AnchorAlign::InsideLeft);
    EXPECT_EQ(s.hAbsOffset, 0);
    // Wholly inside and nearer the left edge, so the distance from that edge is kept as the
    // offset.
    s.InitFromPosition(CRect(7000, 100, 9000, 5000), CRect(), pos, true);
    EXPECT_EQ(s.hAbsOffset, 7000);

    // An inline scaled object takes its scale from its margin box height.
    GlyphObjectSettings scaled;
    scaled.isFloating = false;
    scaled.isInlineScale = true;
    // The margins count towards the height: 15000 + 2500 + 2500 = 20000, set against the text's
    // 10000, is 200 per cent.
    scaled.UpdateInlineScaleFrom(pos, CRect(0, 0, 100, 15000), CRect(0, 2500, 0, 2500));
    EXPECT_DOUBLE_EQ(scaled.inlineScale, 200.0);
}

// Walks through the ownership rules: replacing an object, queued and immediate removal, copying a
// placement, and an object that dies before its glyph.
TEST(GlyphObjectTest, ObjectFollowsItsGlyph)
{
    QueueDocument document;
    // A copy of a glyph without an object has none.
    Kernel::CPtr<GlyphObject> empty(new GlyphObject);
    Kernel::CPtr<Story::CGlyph> copy = empty->BaseClone();
    EXPECT_EQ(static_cast<GlyphObject&>(*copy).GetDrawObject(), nullptr);

    auto* first = Box(10, 10);
    // Held by no reference yet; the pointer named `last` below takes the glyph over, so nothing in
    // between may take and drop one.
    auto* glyph = new GlyphObject(first, &document);
    EXPECT_EQ(first->GetInlineAnchor(), glyph);
    auto* second = Box(10, 10);
    EXPECT_EQ(glyph->SetDrawObject(second), second);
    // The replaced object loses its link and is not deleted by the glyph, so whoever replaces it
    // has to delete it, as the next line does.
    EXPECT_EQ(first->GetInlineAnchor(), nullptr);
    delete first;

    Frame host;
    host.AppendChild(second);
    // A queued detach leaves the object with its host until the queue is worked off, and here
    // nobody does that.
    glyph->QueueDetach();
    EXPECT_EQ(document.removed, std::vector<DrawObject*>{second});
    EXPECT_EQ(glyph->GetHostTextObject(), &host);
    // Destroying the glyph takes the object out at once and deletes it.
    Kernel::CPtr<GlyphObject> last(glyph);
    // Drops the only reference. The object must leave the host before it is deleted, or the host,
    // a local object destroyed later, would keep a dangling child.
    last.Reset();
    // By now the object is deleted, so its address is compared and not followed.
    EXPECT_EQ(document.detached, std::vector<DrawObject*>{second});
    EXPECT_EQ(host.GetFirstChild(), nullptr);

    // Taking over another glyph's placement takes its object's wrap too.
    Kernel::CPtr<GlyphObject> model(new GlyphObject(Box(10, 10), nullptr));
    model->ApplyLegacyPlacement(5, 0, CRect(1, 2, 3, 4));
    Kernel::CPtr<GlyphObject> follower(new GlyphObject(Box(10, 10), nullptr));
    // The follower keeps its own object and gets the model's wrap on it: code 5 gave side 2 and
    // the margins as borders.
    follower->CopyPlaceHolderSettings(*model);
    EXPECT_EQ(follower->GetSettings(), model->GetSettings());
    EXPECT_EQ(follower->GetDrawObject()->GetWrapOutline().GetBorders(), CRect(1, 2, 3, 4));
    EXPECT_EQ(follower->GetDrawObject()->GetWrapOutline().GetWrapToSide(), 2);

    // An object deleted by someone else is not deleted again.
    auto* gone = Box(10, 10);
    Kernel::CPtr<GlyphObject> owner(new GlyphObject(gone, nullptr));
    // The object tells its glyph when it is destroyed, and the glyph forgets it; otherwise the
    // glyph's own destruction would delete it a second time.
    delete gone;
    EXPECT_EQ(owner->GetDrawObject(), nullptr);
}

// Checks which objects a line area can hold: inline or unwrapped ones pass wherever they stand,
// the others must lie within the column and wrap in a simple way.
TEST(GlyphObjectTest, FitsInLineAreaForTheWebExport)
{
    struct Case
    {
        const char* name;
        bool floating;
        CRect box;
        LONG style, side;
        bool fits;
    };
    // One line of 10-point text across a column 60000 wide.
    const Case cases[] = {
        {"inline", false, CRect(-100, 0, 10000, 4000), 2, 2, true},
        {"no wrap", true, CRect(-100, 0, 10000, 4000), 0, 2, true},
        {"inside", true, CRect(0, 0, 10000, 4000), 2, 2, true},
        {"left of the column", true, CRect(-100, 0, 10000, 4000), 2, 2, false},
        {"right of the column", true, CRect(55000, 0, 60100, 4000), 2, 2, false},
        {"outline wrap", true, CRect(0, 0, 10000, 4000), 3, 2, false},
        {"both sides at the edge", true, CRect(0, 0, 10000, 4000), 2, 1, true},
        {"both sides in the middle", true, CRect(5000, 0, 15000, 4000), 2, 1, false},
        {"side out of range", true, CRect(0, 0, 10000, 4000), 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = new TestShape(VCRect(c.box.left, c.box.top, c.box.right, c.box.bottom));
        box->SetWrapOutlineRect(CRect(0, 0, 0, 0), c.style, c.side);
        auto* glyph = new GlyphObject(box, nullptr);
        GlyphObjectSettings s;
        s.isFloating = false;
        glyph->SetSettings(s);
        // Laid out inline so that the line stays where it is; measured as
        // floating, where the object stands.
        TextWithObject text(QStringLiteral("abc"), 0, glyph, CRect(0, 0, 60000, 90000));
        // Only the settings change here, with no new layout, so the line and the glyph's position
        // stay those of the inline run.
        s.isFloating = c.floating;
        glyph->SetSettings(s);
        // Clears whatever placing did to the object, so the box of the row is measured at its own
        // coordinates.
        box->SetTransform(V2DLtGeneral());
        EXPECT_EQ(glyph->FitsInLineArea(), c.fits);
    }
}

// An inline object can be drawn by its glyph or by the frame that holds it. The glyph must stay
// silent in the second case, or the object would be drawn twice.
TEST(GlyphObjectTest, AnInlineObjectIsDrawnAtItsPlaceUnlessItsFrameDrawsIt)
{
    // 10-point text: the object stands after "ab" (12000), bottom on the
    // baseline; 7500 units are 10 pixels at 96 dpi.
    auto* square = new QuickShape;
    square->SetSize(CSize(7500, 7500));
    const VorelGDI::CFillSolid fill(0x0000FF);
    square->SetBrushFill(&fill);
    square->SetWrapOutlineRect(CRect(0, 0, 0, 0), 0, 0);
    auto* glyph = new GlyphObject(square, nullptr);
    GlyphObjectSettings s;
    s.isFloating = false;
    s.inlineAlign = InlineAlign::Bottom;
    glyph->SetSettings(s);
    TextWithObject text(QStringLiteral("abcd"), 2, glyph);
    const Story::CLayPos pos = text.Pos();
    // The bounds are asked for and not assumed to be 7500, since the positions below are measured
    // from the object's real extent.
    const CRect bounds = glyph->GetObjectBounds();
    const int baseline = text.Lines()[0].GetBaseline();
    // The object must be lower than the baseline is deep, so that the text sets the line and the
    // object starts below the line's top.
    ASSERT_LT(bounds.Height(), baseline);
    const CPoint at = glyph->PlacedPosition(pos);
    ASSERT_EQ(at, CPoint(12000, baseline - bounds.Height()));
    // Converts the object's centre to pixels, 750 units each. With bounds of 7500 the horizontal
    // centre is (12000 + 3750) / 750 = 21.
    const int cx = (at.x + bounds.Width() / 2) / 750, cy = (at.y + bounds.Height() / 2) / 750;

    // Starts from a new white image on each call, so the second drawing cannot show pixels left by
    // the first.
    auto drawn = [&] {
        QImage image = WhiteImage(40, 20);
        VorelGDI::CRenderContextStack context(image, 96);
        glyph->Draw(context, pos);
        return image;
    };
    const QImage alone = drawn();
    EXPECT_NE(alone.pixel(cx, cy), qRgb(255, 255, 255));
    // Ten pixels to either side is well past the half width of about five, so both points must
    // still be white.
    EXPECT_EQ(alone.pixel(cx - 10, cy), qRgb(255, 255, 255));
    EXPECT_EQ(alone.pixel(cx + 10, cy), qRgb(255, 255, 255));

    // In its frame, the frame draws it as its child.
    text.frame->AppendChild(square);
    const QImage hosted = drawn();
    // The glyph's own Draw leaves the centre white now; the test does not ask the frame to draw.
    EXPECT_EQ(hosted.pixel(cx, cy), qRgb(255, 255, 255));
    // The glyph has no document and so no queue to detach its object. The test takes it out of the
    // frame before the glyph deletes it.
    square->Tree::Unlink();
}

// Saves a whole story root and reads it back, once through an archive and once through property
// XML, with the same checks on both.
TEST(GlyphObjectTest, GlyphsComeBackWithTheirStory)
{
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"abcd"));
    auto* glyph = new GlyphObject(Box(3000, 2000), nullptr);
    GlyphObjectSettings s;
    s.isFloating = false;
    s.inlineAlign = InlineAlign::Descender;
    s.inlineRelOffset = 12.5;
    glyph->SetSettings(s);
    // The story holds the only reference to the glyph, so the raw pointer must not be used beyond
    // the life of `root`.
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), Story::CGlyphAtts::GetDefault())});

    auto check = [&](Story::CRoot& read) {
        // An assertion that fails here leaves the lambda only; the test goes on to the second
        // form.
        ASSERT_EQ(read.GetStoryCount(), 1);
        Story::CStory& back = *read.GetStory(0);
        auto* placed = dynamic_cast<const GlyphObject*>(back.GetState(2).GetGlyph());
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->GetSettings(), s);
        ASSERT_TRUE(placed->GetDrawObject());
        // The links must lead to the glyph and the story that were read, not to the ones that were
        // written; they are rebuilt on loading.
        EXPECT_EQ(placed->GetDrawObject()->GetInlineAnchor(), placed);
        EXPECT_EQ(placed->GetOwnerStory(), &back);
        EXPECT_EQ(placed->GetLogPos(), Story::CLogPos(&back, 0, 2));
    };
    Story::CRoot archived;
    ArchiveRoundTrip([&](CArchive& ar) { root.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    check(archived);

    VCClassPropertySession write(nullptr, false, false);
    ASSERT_TRUE(root.GetProperties(write.GetRoot()));
    VCClassPropertySession read(nullptr, false, false);
    // Goes through XML text and into a second session, so nothing can be carried over by sharing
    // the tree.
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    Story::CRoot properties;
    ASSERT_TRUE(properties.SetProperties(read.GetRoot()));
    check(properties);
}

namespace {

// A shape that answers a document without a spread above it.
class ShapeInDocument : public TestShape
{
public:
    explicit ShapeInDocument(IDornelDoc* document) : TestShape(VCRect(0, 0, 10, 10)), m_pDocument(document) {}
    // The constructor that takes an anchoring kind is given no document and gets it from the
    // object, so this answer is what connects the glyph to the queue.
    IDornelDoc* GetDocument() override { return m_pDocument; }

private:
    IDornelDoc* m_pDocument;
};

} // namespace

// Covers the constructor that takes a kind of anchoring in place of a document, for new glyphs and
// for replacements of existing ones.
TEST(GlyphObjectTest, AnchoringKindConstructorTakesTheObjectsDocument)
{
    QueueDocument document;
    for (const auto kind : {GlyphObject::Anchoring::Inline, GlyphObject::Anchoring::Floating}) {
        const bool floating = kind == GlyphObject::Anchoring::Floating;
        SCOPED_TRACE(floating);
        auto* object = new ShapeInDocument(&document);
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(object, kind));
        EXPECT_EQ(glyph->GetDrawObject(), object);
        EXPECT_EQ(object->GetInlineAnchor(), glyph.get());
        EXPECT_EQ(glyph->GetDocument(), &document);
        EXPECT_EQ(glyph->GetAnchoring(), kind);
        // The mask follows from the kind alone and must agree with what GetAnchoring reports.
        EXPECT_EQ(glyph->GetGlyphMask(), floating ? GlyphObject::kFloatingMask : GlyphObject::kInlineMask);
        // Apart from the kind, the settings are the defaults.
        GlyphObjectSettings expected;
        expected.isFloating = floating;
        EXPECT_EQ(glyph->GetSettings(), expected);
        // The document's queue takes the object out when the glyph goes.
        glyph.Reset();
        // The last entry belongs to this round, as each round destroys one glyph. Only the address
        // is used, the object being gone.
        EXPECT_EQ(document.detached.back(), object);
    }
    // A replacement anchored as another glyph is, with its placement.
    Kernel::CPtr<GlyphObject> model(new GlyphObject(Box(10, 10), nullptr));
    model->ApplyLegacyPlacement(1, 0, CRect(1, 2, 3, 4));
    // The constructor settles inline or floating only; the finer placement and the wrap come with
    // the copy that follows.
    Kernel::CPtr<GlyphObject> replacement(new GlyphObject(new ShapeInDocument(&document), model->GetAnchoring()));
    EXPECT_EQ(replacement->GetAnchoring(), GlyphObject::Anchoring::Inline);
    // The replacement differs from the model in its object and document, which copying the
    // placement must leave alone.
    replacement->CopyPlaceHolderSettings(*model);
    EXPECT_EQ(replacement->GetSettings(), model->GetSettings());
    // Without an object there is no document either.
    EXPECT_EQ(GlyphObject(nullptr, GlyphObject::Anchoring::Floating).GetDocument(), nullptr);
}

// The attached object a text selection stands on: the selection of its
// placeholder alone, or a caret just before it when asked for.
TEST(GlyphObjectTest, TextSelectionFindsTheAttachedObjectItStandsOn)
{
    QueueDocument document;
    auto* made = new GlyphObject(Box(5000, 20000), &document);
    TextWithObject text(QStringLiteral("abcd"), 2, made);
    struct Row
    {
        const char* name;
        int from, to;
        bool caretToo;
        bool found;
    };
    // The placeholder takes up the range 2 to 3, in either direction. A caret at 2 stands before
    // it and counts only on request; one at 3 stands after it and does not count even then. A
    // range that takes in a letter as well, 1 to 3, finds nothing.
    const Row rows[] = {
        {"the placeholder alone", 2, 3, false, true},
        {"the placeholder selected backwards", 3, 2, false, true},
        {"a caret before it, asked for", 2, 2, true, true},
        {"a caret before it, not asked for", 2, 2, false, false},
        {"a caret after it", 3, 3, true, false},
        {"the placeholder with a letter", 1, 3, false, false},
        {"a letter", 0, 1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Story::CSelection selection(text.story->ToLogPos(row.from), text.story->ToLogPos(row.to));
        // Compares with the very glyph that was inserted, so finding some other attached object
        // would fail too.
        EXPECT_EQ(GlyphObject::FromTextSelection(&selection, row.caretToo), row.found ? made : nullptr);
    }
    EXPECT_EQ(GlyphObject::FromTextSelection(nullptr, true), nullptr);
    // A selection without positions is answered with null, like a missing one, so callers need not
    // test for either first.
    Story::CSelection nowhere;
    EXPECT_EQ(GlyphObject::FromTextSelection(&nowhere, true), nullptr);
}
