/*
 * Builds styles from drawn objects and checks what the attributes capture, how they compare, copy
 * and store themselves, and what the editor shows for them. A selection hands an object to a
 * style, which fills a list of attributes and a separate set of defined ids; the tests then fetch
 * an attribute by kind id and cast it to its class. Because the two are separate, a style can hold
 * an attribute it does not define, and several tests change just the ids to see masks and ticks
 * follow. A recording tree takes the place of the editor's widget.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Border.h"
#include "model/NeighbourTestSupport.h"
#include "model/Selection.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/WarpObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_LineTransparency.h"
#include "model/styles/ObStyleAtt_Warp.h"
#include "model/styles/ObStyleEditTree.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DLtGeneral.h"
#include "support/RoundTrip.h"

using namespace NeighbourTest;

namespace {

// The caller owns the shape and keeps it alive while a selection made from its raw pointer is in
// use. Fill, pen and line are all set, so a style captured from it has a value for each.
std::unique_ptr<QuickShape> Shape()
{
    auto shape = std::make_unique<QuickShape>();
    shape->FitToRect(CRect(0, 0, 36000, 18000), false);
    VorelGDI::CFillLinear gradient;
    // The controls span the shape's own rectangle. The capture test relies on this differing from
    // the default control rectangle.
    gradient.SetDefaultControls(CRect(0, 0, 36000, 18000));
    shape->SetBrushFill(&gradient);
    // Colours have red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    const VorelGDI::CFillSolid red(0x0000FF);
    shape->SetPenFill(&red);
    const VorelGDI::CLineStyleSolid line(2000);
    shape->SetLineStyle(&line);
    return shape;
}

// True at the first id the style defines, and false for an empty list. Expecting false therefore
// checks that none of the listed ids is defined.
bool DefinesAny(const ObStyle& style, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (style.Defines(id))
            return true;
    return false;
}

// Records the rows the kinds add, as "parent/text" with a tick.
class RecordingTree : public ObStyleEditTree
{
public:
    // One recorded row. The attribute pointer is kept as passed in and is not owned.
    struct Row
    {
        CString text;
        Item parent;
        bool checked;
        ObStyleAtt* attribute;
    };
    Item AddItem(const CString& text, Item parent, bool checked, ObStyleAtt* attribute) override
    {
        // The address of the row serves as its item handle. Rows are allocated one by one because
        // a growing vector would move them and leave earlier handles and parent pointers dangling.
        rows.push_back(std::make_unique<Row>(Row{text, parent, checked, attribute}));
        return rows.back().get();
    }
    Item GetParentItem(Item item) const override { return static_cast<Row*>(item)->parent; }
    // Looks at direct children only, in the order they were added, and gives null when no text
    // matches.
    Item FindChild(Item parent, const CString& text) const override
    {
        for (const auto& row : rows)
            if (row->parent == parent && row->text == text)
                return row.get();
        return nullptr;
    }
    bool IsItemChecked(Item item) const override { return static_cast<Row*>(item)->checked; }
    void SetItemChecked(Item item, bool checked) override { static_cast<Row*>(item)->checked = checked; }
    void ExpandItem(Item) override {}

    // Names the children of the first row with this text, whatever its depth, in the order they
    // were added, with "+" after the ticked ones. An unknown text gives an empty list.
    std::vector<std::string> ChildrenOf(const char16_t* text) const
    {
        std::vector<std::string> names;
        const Row* parent = nullptr;
        // Testing for a null parent keeps the first match, so a later row with the same text
        // cannot replace it.
        for (const auto& row : rows)
            if (!parent && row->text == CString(text))
                parent = row.get();
        for (const auto& row : rows)
            if (parent && row->parent == parent)
                names.push_back(Str(row->text) + (row->checked ? "+" : ""));
        return names;
    }

    std::vector<std::unique_ptr<Row>> rows;
};

} // namespace

TEST(ObStyleAttKindsTest, CapturingDefinesWhatTheObjectShowsAndOnlyThat)
{
    std::unique_ptr<QuickShape> shape = Shape();
    Selection one(nullptr, shape.get());
    ObStyle style(&one, true);
    for (int id : {1, 2, 3, 52, 53, 54, 55, 56, 57, 58, 60, 61, 63})
        EXPECT_TRUE(style.Defines(id)) << id;
    // 6 is the warp, which this shape lacks. 51, 59 and 62 add nothing to the line style mask
    // either, as the mask test shows.
    for (int id : {51, 59, 62, 6, 7})
        EXPECT_FALSE(style.Defines(id)) << id;
    // The gradient is kept relative to the control rectangle: over a shape
    // of another size it lands on that shape's box.
    const auto* fill = dynamic_cast<const ObStyleAtt_Fill*>(style.FindAttribute(1));
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(fill->GetFill(), nullptr);
    std::unique_ptr<VorelGDI::CFill> expected(shape->GetBrushFill()->Clone());
    expected->Transform(V2DLtGeneral(VorelGDI::CFill::GetDefaultControlRect(), CRect(shape->GetBBox(true))));
    EXPECT_TRUE(*fill->GetFill() == *expected);
    // Guards the comparison above: had the transform changed nothing, a fill captured unconverted
    // would pass as well.
    EXPECT_FALSE(*fill->GetFill() == *shape->GetBrushFill());
    const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(style.FindAttribute(50));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetReferenceRect(), CRect(shape->GetBBox(true)));
    // One component for each of the ids 52 to 58, 60, 61 and 63.
    EXPECT_EQ(line->GetComponentCount(), 10);
    // Without a warp the style holds none, undefined.
    const auto* warp = dynamic_cast<const ObStyleAtt_Warp*>(style.FindAttribute(6));
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->GetMesh(), nullptr);

    ArtTextObject art;
    art.FitToRect(CRect(0, 0, 20000, 10000), false);
    Selection text(nullptr, &art);
    ObStyle fromText(&text, true);
    // Holding an attribute and defining it are different things: the style taken from art text has
    // a fill attribute, yet none of the ids below is defined.
    EXPECT_TRUE(fromText.HasAttribute(1));
    EXPECT_FALSE(DefinesAny(fromText, {1, 2, 3, 52, 53, 63}));

    // A selection without an object gives a style with neither attributes nor ids, not a set of
    // undefined defaults.
    Selection none;
    ObStyle empty(&none, true);
    EXPECT_EQ(empty.GetAttributeCount(), 0);
    EXPECT_EQ(empty.GetDefinedIds().GetSize(), 0);
}

TEST(ObStyleAttKindsTest, AWarpedObjectGivesItsMeshAndDefinesTheWarp)
{
    WarpObject warp;
    warp.CreateMesh(2, 3);
    Selection one(nullptr, &warp);
    ObStyle style(&one, true);
    EXPECT_TRUE(style.Defines(6));
    const auto* attribute = dynamic_cast<const ObStyleAtt_Warp*>(style.FindAttribute(6));
    ASSERT_NE(attribute, nullptr);
    ASSERT_NE(attribute->GetMesh(), nullptr);
    // Compared by value, so the mesh in the style may be a separate object from the one in the
    // warp.
    EXPECT_TRUE(*attribute->GetMesh() == *warp.GetMesh());
}

TEST(ObStyleAttKindsTest, TheLineStyleMaskFollowsTheDefinedComponents)
{
    struct Case
    {
        std::vector<int> ids;
        unsigned mask;
    };
    // A single id gives its own bit plus 0x020: 52 yields 0x001 | 0x020 and 63 yields 0x800 |
    // 0x020. The ten component ids together give 0xBFF, leaving 0x400 clear, and ids that are not
    // components give 0.
    const Case cases[] = {
        {{52}, 0x021},
        {{63}, 0x820},
        {{}, 0},
        {{51, 59, 62}, 0},
        {{52, 53, 54, 55, 56, 57, 58, 60, 61, 63}, 0xFFF & ~0x400u},
    };
    const VorelGDI::CLineStyleSolid solid(1000);
    ObStyleAtt_LineStyle attribute(&solid);
    for (const Case& c : cases) {
        // A fresh style for each case, since the mask is worked out from the style's ids and those
        // of an earlier case would add their bits.
        ObStyle style;
        for (int id : c.ids)
            style.GetDefinedIds().Add(id);
        EXPECT_EQ(attribute.GetComponentMask(style), c.mask);
    }
    // Clearing the mask takes every component id away and leaves 59, 62.
    ObStyle style;
    for (int id : {52, 59, 62, 63})
        style.GetDefinedIds().Add(id);
    attribute.SetComponentMask(style, 0);
    EXPECT_FALSE(DefinesAny(style, {52, 53, 54, 55, 56, 57, 58, 60, 61, 63}));
    EXPECT_TRUE(style.Defines(59));
    EXPECT_TRUE(style.Defines(62));
    // 0x801 holds the bits of 52 and 63, so both come back. The bit 0x020, which reading a mask
    // adds by itself, is not in it, and 56 stays undefined.
    attribute.SetComponentMask(style, 0x801);
    EXPECT_TRUE(style.Defines(52));
    EXPECT_TRUE(style.Defines(63));
    EXPECT_FALSE(style.Defines(56));
}

TEST(ObStyleAttKindsTest, ComponentsAndCellsShowTheValues)
{
    // The settings give texts that are easy to predict: 1500 is 1.5pt at 1000 units to the point,
    // and equal inner and outer scalars of 0.5 put the stroke in the centre.
    VorelGDI::CLineStyleSolid line(1500);
    line.SetLineEndScale(100);
    line.SetInnerWidthScalar(0.5);
    line.SetOuterWidthScalar(0.5);
    line.SetCorner(1, 0);
    ObStyleAtt_LineStyle attribute(&line);
    attribute.SetReferenceRect(CRect(0, 0, 10, 10));
    struct Case
    {
        int id;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {52, "Weight", "1.5pt"},
        {60, "Line end scale", "100%"},
        {63, "Stroke Alignment", "Center"},
        {56, "Join Style", "Round"},
        {54, "Start End", "None"},
        {61, "Internal line ends", "False"},
    };
    for (const Case& c : cases) {
        // Finds the component by kind id, because its place in the list does not follow from the
        // id.
        for (int i = 0; i < attribute.GetComponentCount(); ++i) {
            const ObStyleAtt_LineStyleComponent* component = attribute.GetComponent(i);
            if (component->GetKindId() != c.id)
                continue;
            EXPECT_EQ(Str(component->GetLabel()), c.label);
            EXPECT_EQ(Str(component->GetValueText()), c.value);
            EXPECT_TRUE(component->IsEnabled());
        }
    }
    // Without a line the components are disabled and empty.
    ObStyleAtt_LineStyle none(nullptr);
    // An empty rectangle is enough here: the component list exists even when there is no line to
    // describe.
    none.SetReferenceRect(CRect());
    EXPECT_FALSE(none.GetComponent(0)->IsEnabled());
    EXPECT_EQ(Str(none.GetComponent(0)->GetValueText()), "");

    // The fill cells.
    const VorelGDI::CFillSolid unnamed(0x123456);
    const VorelGDI::CFillSolid named(0xFFCC88, CString(u"Sky"));
    VorelGDI::CFillLinear gradient;
    // "None" and an empty text differ in meaning: the first is no fill at all, the second a solid
    // fill without a name. A named solid shows its name, and a gradient shows its kind.
    EXPECT_EQ(Str(ObStyleAtt_Fill::FillValueText(nullptr)), "None");
    EXPECT_EQ(Str(ObStyleAtt_Fill::FillValueText(&unnamed)), "");
    EXPECT_EQ(Str(ObStyleAtt_Fill::FillValueText(&named)), "Sky");
    EXPECT_EQ(Str(ObStyleAtt_Fill::FillValueText(&gradient)), "Gradient");
}

TEST(ObStyleAttKindsTest, CopiesCompareEqualAndValuesTellKindsApart)
{
    const VorelGDI::CFillSolid red(0x0000FF);
    // A second object with the same colour, so equality has to come from the value and not from a
    // shared pointer.
    const VorelGDI::CFillSolid alsoRed(0x0000FF);
    const VorelGDI::CFillSolid blue(0xFF0000);
    ObStyleAtt_BrushFill a(&red);
    const ObStyleAtt_BrushFill same(&alsoRed);
    const ObStyleAtt_BrushFill other(&blue);
    const ObStyleAtt_BrushFill none(nullptr);
    const ObStyleAtt_LineFill lineColour(&red);
    EXPECT_TRUE(a.IsEqual(&same));
    EXPECT_FALSE(a.IsEqual(&other));
    // A missing fill is tried on both sides, since either operand may be the one without a value.
    EXPECT_FALSE(a.IsEqual(&none));
    EXPECT_FALSE(none.IsEqual(&a));
    // The same fill as a line colour is another kind.
    EXPECT_FALSE(a.IsEqual(&lineColour));

    VorelGDI::CWarpMesh mesh;
    mesh.Create(2, 2, CRect(0, 0, 100, 100), true);
    ObStyleAtt_Warp warp;
    warp.SetMesh(&mesh);
    const VorelGDI::CLineStyleSolid line(700);
    ObStyleAtt_LineStyle lineStyle(&line);
    lineStyle.SetReferenceRect(CRect(0, 0, 5, 5));
    // The first three entries point to local objects and the others are allocated here. The
    // clean-up loop starts at index 3 for that reason, so a new local entry has to go before the
    // allocated ones and move that start.
    const std::vector<const ObStyleAtt*> kinds = {
        &a, &warp, &lineStyle, new ObStyleAtt_BrushTransparency(nullptr), new ObStyleAtt_LineTransparency(&red),
        new ObStyleAtt_Border(nullptr), new ObStyleAtt_Decoration(nullptr)};
    for (const ObStyleAtt* kind : kinds) {
        std::unique_ptr<ObStyleAtt> clone(kind->Clone());
        ASSERT_NE(clone, nullptr);
        // The clone has to be of the same derived class; a plain base object with the same kind id
        // would have lost the value.
        EXPECT_EQ(clone->GetRuntimeClass(), kind->GetRuntimeClass());
        EXPECT_TRUE(clone->IsEqual(kind)) << kind->GetRuntimeClass()->m_lpszClassName;
    }
    for (std::size_t i = 3; i < kinds.size(); ++i)
        delete kinds[i];
}

// The style file carries every kind; a style without a warp comes back
// without one, so applying it still takes a warp away.
TEST(ObStyleAttKindsTest, BothStoredFormsGiveTheStyleBack)
{
    std::unique_ptr<QuickShape> shape = Shape();
    Selection one(nullptr, shape.get());
    ObStylePtr style(new ObStyle(&one, true));
    style->SetLabel(u"Boxed");
    // Capturing leaves 6 undefined for a shape without a warp, so it is defined by hand. The
    // stored style then carries a defined warp attribute whose mesh is null, and both facts have
    // to survive loading.
    style->GetDefinedIds().Add(6);

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { style->Serialize(ar); });
    ObStyle loaded;
    ASSERT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    EXPECT_TRUE(loaded.IsEqual(*style));
    EXPECT_EQ(loaded.GetAttributeCount(), style->GetAttributeCount());
    const auto* warp = dynamic_cast<const ObStyleAtt_Warp*>(loaded.FindAttribute(6));
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->GetMesh(), nullptr);
    const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(loaded.FindAttribute(50));
    ASSERT_NE(line, nullptr);
    // A component refers to its owner by pointer, so after loading it has to point at the
    // attribute read with it.
    EXPECT_EQ(line->GetComponent(0)->GetParent(), line);
    const auto* fill = dynamic_cast<const ObStyleAtt_Fill*>(loaded.FindAttribute(1));
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(fill->GetFill(), nullptr);
    EXPECT_TRUE(*fill->GetFill() == *dynamic_cast<const ObStyleAtt_Fill*>(style->FindAttribute(1))->GetFill());

    // The property form has its own reader and writer, so the same checks are made again, the null
    // mesh included.
    Pass pass;
    ASSERT_TRUE(style->GetProperties(pass.Root()));
    ObStyle fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(pass.Root()));
    EXPECT_TRUE(fromProperties.IsEqual(*style));
    EXPECT_EQ(dynamic_cast<const ObStyleAtt_Warp*>(fromProperties.FindAttribute(6))->GetMesh(), nullptr);
    // Written twice, the same form.
    Pass again;
    ASSERT_TRUE(fromProperties.GetProperties(again.Root()));
    ObStyle third;
    ASSERT_TRUE(third.SetProperties(again.Root()));
    EXPECT_TRUE(third.IsEqual(fromProperties));
}

TEST(ObStyleAttKindsTest, TheEditorsGeneralRootListsTheKinds)
{
    std::unique_ptr<QuickShape> shape = Shape();
    Selection one(nullptr, shape.get());
    ObStyle style(&one, false);
    // 2 is the transparency and 52 the line weight. Their rows have to stay in the tree and just
    // lose their ticks.
    style.GetDefinedIds().Remove(2);
    style.GetDefinedIds().Remove(52);
    RecordingTree tree;
    style.FillEditTree(tree);
    // "Line Style" keeps its tick although its weight is no longer defined, so the parent row does
    // not need all of its components.
    EXPECT_EQ(tree.ChildrenOf(u"General"),
              (std::vector<std::string>{"Fill+", "Transparency", "Line Fill+", "Line Style+", "Border"}));
    const std::vector<std::string> line = tree.ChildrenOf(u"Line Style");
    ASSERT_EQ(line.size(), 10u);
    EXPECT_EQ(line[0], "Weight");
    EXPECT_EQ(line[1], "Join Style+");
    // The warp is listed under the filter effects and not under "General", although it is a kind
    // of its own.
    EXPECT_EQ(tree.ChildrenOf(u"Filter Effects").front(), "Warp");
}

// A border or decoration attribute takes another's kind id and a copy of
// its value, its own from then on; copying one without a value leaves none.
TEST(ObStyleAttKindsTest, BorderValuesAreCopiedNotShared)
{
    Border beads;
    beads.SetSideName(u"Beads");
    beads.SetWidth(9000);
    const ObStyleAtt_Border source(&beads);
    // Starts with kind 77 and no value, so a kind id and a value found afterwards can only have
    // come from the copy.
    ObStyleAtt_Border target(nullptr, 77);
    target.CopyValuesFrom(source);
    EXPECT_EQ(target.GetKindId(), source.GetKindId());
    ASSERT_NE(target.GetValue(), nullptr);
    EXPECT_NE(target.GetValue(), source.GetValue()) << "a copy, not the other's value";
    EXPECT_TRUE(target.GetValue()->IsEqual(*source.GetValue()));
    EXPECT_TRUE(target.IsEqual(&source));

    const ObStyleAtt_Border empty(nullptr);
    // The target holds a border by now, so this shows that copying from an empty source drops the
    // old value and does not keep it.
    target.CopyValuesFrom(empty);
    EXPECT_EQ(target.GetValue(), nullptr);
    // Copying an attribute onto itself has to work as well, here with no value to copy.
    target.CopyValuesFrom(target);
    EXPECT_EQ(target.GetValue(), nullptr);

    ObStyleAtt_Decoration decoration(nullptr, 78);
    // The source is a temporary that ends with this statement. Its default kind id replaces 78,
    // and its missing value stays missing.
    decoration.CopyValuesFrom(ObStyleAtt_Decoration(nullptr));
    EXPECT_EQ(decoration.GetKindId(), ObStyleKind::Decoration);
    EXPECT_EQ(decoration.GetValue(), nullptr);
}
