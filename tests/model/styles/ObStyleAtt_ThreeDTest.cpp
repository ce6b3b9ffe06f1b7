#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/Selection.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/threed/Parameters.h"
#include "support/RoundTrip.h"

using namespace NeighbourTest;

namespace {

// Lengths are given in units of which 72000 make an inch: this value is shown as "1.00 in." and an
// eighth of it, 9000, as "0.13 in.".
constexpr int kInch = 72000;

// Parameters unlike the defaults in every value a style can carry.
V3dApplet::Parameters StyleParameters()
{
    V3dApplet::Parameters p;
    // Index 0 is the depth, id 902. Indexes 1 and 2 are read by ids 927 and 926, in that crossed
    // order, so the two need different values for a mix-up to show.
    p.SetLength(0, kInch);
    p.SetLength(1, kInch / 8);
    p.SetLength(2, kInch / 4);
    p.SetLength(3, kInch * 5);
    p.SetBevelKind(V3dApplet::Parameters::BevelRound);
    p.SetRotation(10, -45, 90);
    // The arguments are not in the order of the component ids: the first, 0.5, is shown by 956,
    // while 1.5, 0.4 and 64 are shown by 953, 954 and 955.
    p.SetMaterial(0.5, 1.5, 0.4, 64);
    p.SetQuality(4);
    // A local copy is changed and handed back with SetLight below; without that call the edits
    // would stay in the copy. Starting from GetLight keeps whatever fields are not set here.
    V3dApplet::Parameters::Light light = p.GetLight(0);
    light.enabled = true;
    light.colour = VorelGDI::MakeColourWord(255, 0, 0);
    // From the upper right, 35.26 degrees above the page (exact values, so
    // that both stored forms give them back unchanged).
    light.x = 1;
    // With y pointing down the page, (1, -1) lies at 45 degrees. The length within the page is the
    // square root of 2, so z = -1 gives an elevation of atan(1 / 1.414), shown as 35.3.
    light.y = -1;
    light.z = -1;
    p.SetLight(0, light);
    return p;
}

// A closed shape inside a 3-D object of default parameters.
struct Wrapped
{
    Wrapped()
    {
        content = new QuickShape;
        content->FitToRect(CRect(0, 0, kInch, kInch), false);
        // The low byte of the colour word is red and the high one blue, so 0xFF0000 is blue here,
        // not red.
        const VorelGDI::CFillSolid blue(DWORD(0xFF0000));
        content->SetBrushFill(&blue);
        threeD.AppendChild(content);
    }
    ThreeDObject threeD;
    QuickShape* content;
};

// The style is given the new attribute, and the returned pointer is just for the test to call
// methods on; callers must not delete it. Null parameters make an attribute that has no effect to
// apply.
ObStyleAtt_ThreeD* AddThreeD(ObStyle& style, const V3dApplet::Parameters* parameters)
{
    auto* attribute = new ObStyleAtt_ThreeD(parameters);
    attribute->SetReferenceRect(CRect(0, 0, kInch, kInch));
    style.AddAttribute(attribute);
    return attribute;
}

// What the 3-D command maker was given, for the tests that build one.
std::vector<V3dApplet::Parameters> g_made;

// The null result means that what CreateSelectionCommand returns cannot tell whether the maker
// ran. Tests that need to know look at the size of g_made.
SelectionCmd* RecordThreeD(const V3dApplet::Parameters& parameters)
{
    g_made.push_back(parameters);
    return nullptr;
}

// Keeps the recording maker installed for the length of one test. The destructor sets the entry to
// null and does not restore an earlier maker, so two of these must not be nested: the end of the
// inner one would also switch off the outer.
struct RecordedMaker
{
    RecordedMaker()
    {
        g_made.clear();
        ObStyleAttCommandMakers::Get().threeD = &RecordThreeD;
    }
    ~RecordedMaker() { ObStyleAttCommandMakers::Get().threeD = nullptr; }
};

// Searches by id because ids do not follow the list positions: index 20 holds 1008 and index 22
// holds 951. The result is null when the id is not listed, as well as when the components have not
// been built yet.
const ObStyleAtt_3DComponent* ComponentWithId(const ObStyleAtt_ThreeD& attribute, int id)
{
    for (int i = 0; i < attribute.GetComponentCount(); ++i)
        if (attribute.GetComponent(i)->GetKindId() == id)
            return attribute.GetComponent(i);
    return nullptr;
}

// Records the rows added, each with its parent's text.
class RecordingTree : public ObStyleEditTree
{
public:
    struct Row
    {
        CString text;
        Row* parent;
        bool checked;
    };
    Item AddItem(const CString& text, Item parent, bool checked, ObStyleAtt*) override
    {
        // Each row has its own allocation because its address is handed out as the item and stored
        // as the parent of later rows. Rows held by value would move when the vector grows,
        // leaving those pointers dangling.
        rows.push_back(std::make_unique<Row>(Row{text, static_cast<Row*>(parent), checked}));
        return rows.back().get();
    }
    Item GetParentItem(Item item) const override { return static_cast<Row*>(item)->parent; }
    // Reports no match whatever is asked, so a caller looking for an existing row to reuse is told
    // there is none.
    Item FindChild(Item, const CString&) const override { return nullptr; }
    bool IsItemChecked(Item item) const override { return static_cast<Row*>(item)->checked; }
    // Changes the recorded row in place, so a parent added unchecked and ticked later appears as
    // checked in the results.
    void SetItemChecked(Item item, bool checked) override { static_cast<Row*>(item)->checked = checked; }
    void ExpandItem(Item) override {}

    // "parent/text", with "+" when checked, of every row under the parent.
    std::vector<std::string> Under(const char16_t* parent) const
    {
        // Parents are matched by text and not by address, so the children of several rows with the
        // same text would come back in one list, in the order they were added. Top-level rows have
        // no parent and are skipped.
        std::vector<std::string> names;
        for (const auto& row : rows)
            if (row->parent && row->parent->text == CString(parent))
                names.push_back(Str(row->text) + (row->checked ? "+" : ""));
        return names;
    }
    // Gives the first row with the text, or null. Labels such as "Enabled" occur under each light,
    // so this suits texts that are unique in the tree, such as "Light 2".
    const Row* Find(const char16_t* text) const
    {
        for (const auto& row : rows)
            if (row->text == CString(text))
                return row.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<Row>> rows;
};

} // namespace

TEST(ObStyleAtt_ThreeDTest, SixtyComponentsInTheirOrderWithLabelsAndGroups)
{
    ObStyleAtt_ThreeD attribute(nullptr);
    EXPECT_EQ(attribute.GetKindId(), 900);
    // Made from null parameters, the attribute starts with no components; BuildComponents has to
    // be called before they can be listed.
    EXPECT_EQ(attribute.GetComponentCount(), 0);
    attribute.BuildComponents();
    ASSERT_EQ(attribute.GetComponentCount(), 60);
    struct Row
    {
        int index;
        int id;
        const char* group;
        const char* label;
    };
    // Twenty components, 0 to 19, come before the lights, and each of the eight lights has five,
    // which gives 20 + 8 * 5 = 60. Light n starts at 20 + 5 * (n - 1), so Light 8 begins at 55 and
    // ends at 59.
    const Row rows[] = {
        {0, 902, "3D Effects", "Extrusion"}, {4, 906, "3D Effects", "Z Rotation"}, {8, 929, "Bevel", "Type"},
        {9, 953, "Material", "Base"},        {17, 980, "Texture", "Flip"},          {19, 1002, "Render", "Quality"},
        {20, 1008, "Light 1", "Enabled"},    {21, 1007, "Light 1", "Color"},        {22, 951, "Light 1", "Angle"},
        {23, 952, "Light 1", "Elevation"},   {24, 1009, "Light 1", "Inverted"},     {25, 1015, "Light 2", "Enabled"},
        {27, 1012, "Light 2", "Angle"},      {55, 1057, "Light 8", "Enabled"},      {59, 1058, "Light 8", "Inverted"},
    };
    for (const Row& row : rows) {
        const ObStyleAtt_3DComponent* component = attribute.GetComponent(row.index);
        ASSERT_NE(component, nullptr) << row.index;
        EXPECT_EQ(component->GetKindId(), row.id) << row.index;
        EXPECT_EQ(Str(component->GetGroup()), row.group) << row.id;
        EXPECT_EQ(Str(component->GetLabel()), row.label) << row.id;
        EXPECT_EQ(component->GetParent(), &attribute);
    }
}

// Each value reads from the parent's parameters; what the effects have no
// counterpart for is listed disabled and shows nothing, and nothing shows
// without parameters.
TEST(ObStyleAtt_ThreeDTest, ComponentsShowTheParametersValues)
{
    const V3dApplet::Parameters parameters = StyleParameters();
    ObStyleAtt_ThreeD attribute(&parameters);
    attribute.SetReferenceRect(CRect(0, 0, kInch, kInch));
    struct Row
    {
        int id;
        const char* text;
        bool enabled;
    };
    // An empty text does not by itself mean disabled: the light colour, 1007, is enabled but has
    // no text. Quality, 1002, is disabled and empty even though the parameters carry a quality of
    // 4.
    const Row rows[] = {
        {902, "1.00 in.", true}, {903, "5.0", true},     {904, "10.0", true},      {905, "-45.0", true},
        {906, "90.0", true},     {926, "0.25 in.", true}, {927, "0.13 in.", true}, {928, "", false},
        {929, "Round", true},    {953, "1.5", true},     {954, "0.4", true},       {955, "64.0", true},
        {956, "0.5", true},      {976, "", false},       {980, "", false},         {1001, "100%", true},
        {1002, "", false},       {951, "45.0", true},    {952, "35.3", true},      {1008, "True", true},
        {1009, "False", true},   {1007, "", true},       {1019, "", false},        {1021, "", false},
    };
    for (const Row& row : rows) {
        const ObStyleAtt_3DComponent* component = ComponentWithId(attribute, row.id);
        ASSERT_NE(component, nullptr) << row.id;
        EXPECT_EQ(Str(component->GetValueText()), row.text) << row.id;
        EXPECT_EQ(component->IsEnabled(), row.enabled) << row.id;
    }
    ObStyleAtt_ThreeD empty(nullptr);
    empty.BuildComponents();
    EXPECT_EQ(Str(empty.GetComponent(0)->GetValueText()), "");
}

// A style that defines only the Y rotation keeps every other value of the
// object's own effect; defining a light's angle keeps its elevation.
TEST(ObStyleAtt_ThreeDTest, AppliedToA3DObjectOnlyTheDefinedValuesChange)
{
    const V3dApplet::Parameters theirs = StyleParameters();
    V3dApplet::Parameters own;
    // Three different angles, none of them equal to the style's 10, -45 and 90, so each axis in
    // the merged result shows which side it came from.
    own.SetRotation(5, 6, 7);
    ObStyle style;
    ObStyleAtt_ThreeD* attribute = AddThreeD(style, &theirs);
    style.GetDefinedIds().Add(905);
    V3dApplet::Parameters merged = attribute->MergedParameters(style, &own);
    V3dApplet::Parameters expected = own;
    expected.SetRotation(5, -45, 7);
    EXPECT_TRUE(merged == expected);

    // With 905 withdrawn, the second merge must give back the object's own Y angle of 6, which
    // also shows that the first merge left nothing behind in the attribute or in own.
    style.GetDefinedIds().Remove(905);
    for (int id : {902, 929, 951, 1007})
        style.GetDefinedIds().Add(id);
    merged = attribute->MergedParameters(style, &own);
    EXPECT_EQ(merged.GetDepth(), kInch);
    EXPECT_EQ(merged.GetBevelKind(), V3dApplet::Parameters::BevelRound);
    EXPECT_EQ(merged.GetBevelWidth(), own.GetBevelWidth());
    EXPECT_EQ(merged.GetRotationY(), own.GetRotationY());
    EXPECT_EQ(merged.GetLight(0).colour, theirs.GetLight(0).colour);
    EXPECT_EQ(merged.GetLight(0).enabled, own.GetLight(0).enabled);
    // A light stores a direction, not angles. Taking over the angle alone therefore means
    // splitting both directions into angle and elevation and building a new direction from the
    // style's 45 degrees and the object's elevation, hence the tolerance below.
    double angle = 0, elevation = 0, ownAngle = 0, ownElevation = 0;
    merged.GetLight(0).GetAngles(angle, elevation);
    own.GetLight(0).GetAngles(ownAngle, ownElevation);
    EXPECT_NEAR(angle, 45, 1e-6);
    EXPECT_NEAR(elevation, ownElevation, 1e-6);

    // An object without a 3-D effect takes the style's whole set.
    EXPECT_TRUE(attribute->MergedParameters(style, nullptr) == theirs);
}

// The command acts on the 3-D object around a selected object, which takes
// its place in the selection; nothing is built without parameters, when
// the style defines no 3-D id, or for an object that cannot take the effect.
TEST(ObStyleAtt_ThreeDTest, TheCommandActsOnTheWrapperOfASelectedObject)
{
    // Declared first, so it is destroyed last and the maker stays installed while the other
    // objects of the test exist.
    RecordedMaker maker;
    Wrapped wrapped;
    V3dApplet::Parameters own;
    own.SetRotation(1, 2, 3);
    wrapped.threeD.SetParameters(own);
    const V3dApplet::Parameters theirs = StyleParameters();
    ObStyle style;
    ObStyleAtt_ThreeD* attribute = AddThreeD(style, &theirs);

    // The selection starts with the inner shape, not with the 3-D object around it, so the
    // exchange checked below is visible.
    Selection selection(nullptr, wrapped.content);
    EXPECT_EQ(attribute->CreateSelectionCommand(style, &selection), nullptr);
    EXPECT_TRUE(g_made.empty()) << "the style defines no 3-D id";

    style.GetDefinedIds().Add(904);
    attribute->CreateSelectionCommand(style, &selection);
    ASSERT_EQ(g_made.size(), 1u);
    EXPECT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection.GetAt(0), &wrapped.threeD);
    // Id 904 is the X rotation: the style's 10 replaces the object's 1, while Y stays at the
    // object's 2.
    EXPECT_EQ(g_made[0].GetRotationX(), 10);
    EXPECT_EQ(g_made[0].GetRotationY(), own.GetRotationY());

    ObStyle none;
    ObStyleAtt_ThreeD* empty = AddThreeD(none, nullptr);
    // The id is defined here, so the null parameters are the one reason left for building nothing.
    none.GetDefinedIds().Add(904);
    EXPECT_EQ(empty->CreateSelectionCommand(none, &selection), nullptr);

    QuickShape plain;
    plain.FitToRect(CRect(0, 0, kInch, kInch), false);
    Selection other(nullptr, &plain);
    // Emptied so that the count of one below belongs to the next call alone.
    g_made.clear();
    // A plain closed shape takes the style's set whole.
    attribute->CreateSelectionCommand(style, &other);
    ASSERT_EQ(g_made.size(), 1u);
    EXPECT_TRUE(g_made[0] == theirs);
}

// Captured from a 3-D object the style defines every component; from any
// other object it carries no parameters and defines none.
TEST(ObStyleAtt_ThreeDTest, CapturingTakesTheObjectsParametersAndDefinesThem)
{
    Wrapped wrapped;
    const V3dApplet::Parameters theirs = StyleParameters();
    wrapped.threeD.SetParameters(theirs);
    Selection solid(nullptr, &wrapped.threeD);
    ObStyle captured(&solid, true);
    const auto* attribute = dynamic_cast<const ObStyleAtt_ThreeD*>(captured.FindAttribute(900));
    ASSERT_NE(attribute, nullptr);
    ASSERT_NE(attribute->GetParameters(), nullptr);
    EXPECT_TRUE(*attribute->GetParameters() == wrapped.threeD.GetParameters());
    EXPECT_EQ(attribute->GetComponentCount(), 60);
    // Capturing defines the ids itself, unlike AddThreeD, after which a style defines none.
    for (int id : ObStyleAtt_ThreeD::ComponentIds())
        EXPECT_TRUE(captured.Defines(id)) << id;

    QuickShape plain;
    plain.FitToRect(CRect(0, 0, kInch, kInch), false);
    Selection flat(nullptr, &plain);
    ObStyle fromPlain(&flat, true);
    const auto* none = dynamic_cast<const ObStyleAtt_ThreeD*>(fromPlain.FindAttribute(900));
    // The attribute is present even for a flat object; its null parameters are what tell that
    // there was no effect to capture.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetParameters(), nullptr);
    // Covers the whole number range around the component ids, including numbers that no component
    // uses. ASSERT stops at the first defined id instead of reporting up to 160 failures.
    for (int id = 901; id <= 1060; ++id)
        ASSERT_FALSE(fromPlain.Defines(id)) << id;
}

TEST(ObStyleAtt_ThreeDTest, BothStoredFormsKeepTheParametersAndComponents)
{
    const V3dApplet::Parameters theirs = StyleParameters();
    ObStyle style;
    AddThreeD(style, &theirs);
    style.GetDefinedIds().Add(905);

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { style.Serialize(ar); });
    ObStyle loaded;
    ASSERT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    EXPECT_TRUE(loaded.IsEqual(style));
    const auto* fromArchive = dynamic_cast<const ObStyleAtt_ThreeD*>(loaded.FindAttribute(900));
    ASSERT_NE(fromArchive, nullptr);
    ASSERT_NE(fromArchive->GetParameters(), nullptr);
    EXPECT_TRUE(*fromArchive->GetParameters() == theirs);
    EXPECT_EQ(fromArchive->GetReferenceRect(), CRect(0, 0, kInch, kInch));
    // The link to the parent is an address and must be set anew on loading. A component still tied
    // to another attribute would read its values from the wrong parameters.
    EXPECT_EQ(fromArchive->GetComponent(10)->GetParent(), fromArchive);

    Pass pass;
    ASSERT_TRUE(style.GetProperties(pass.Root()));
    ObStyle fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(pass.Root()));
    EXPECT_TRUE(fromProperties.IsEqual(style));
    const auto* read = dynamic_cast<const ObStyleAtt_ThreeD*>(fromProperties.FindAttribute(900));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetParameters(), nullptr);
    EXPECT_TRUE(*read->GetParameters() == theirs);
    EXPECT_EQ(read->GetComponentCount(), 60);
    // Index 59 is the last component, so the links are shown to reach the end of the list in this
    // form too.
    EXPECT_EQ(read->GetComponent(59)->GetParent(), read);

    // Other parameters make another attribute.
    V3dApplet::Parameters other = theirs;
    other.SetRotation(0, 0, 0);
    ObStyleAtt_ThreeD changed(&other);
    changed.SetReferenceRect(CRect());
    EXPECT_FALSE(changed.IsEqual(fromArchive));
    // Clone hands over a raw pointer that the caller must delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<ObStyleAtt> clone(fromArchive->Clone());
    EXPECT_TRUE(clone->IsEqual(fromArchive));
}

// "Instant3D" holds the five groups and the eight lights; a group with a
// defined component is checked, with "Instant3D" and "Lights" above it.
TEST(ObStyleAtt_ThreeDTest, TheEditorTreeGroupsTheComponents)
{
    const V3dApplet::Parameters theirs = StyleParameters();
    ObStyle style;
    AddThreeD(style, &theirs);
    // 953 is Base in the Material group and 1012 is the Angle of Light 2, so one tick has to climb
    // through a plain group and the other through a light and then "Lights".
    style.GetDefinedIds().Add(953);
    style.GetDefinedIds().Add(1012);
    RecordingTree tree;
    style.FillEditTree(tree);
    EXPECT_EQ(tree.Under(u"Filter Effects"), (std::vector<std::string>{"Instant3D+"}));
    EXPECT_EQ(tree.Under(u"Instant3D"), (std::vector<std::string>{"3D Effects", "Bevel", "Material+", "Texture",
                                                                  "Render", "Lights+"}));
    EXPECT_EQ(tree.Under(u"Material"), (std::vector<std::string>{"Base+", "Highlight", "Shininess", "Ambient"}));
    EXPECT_EQ(tree.Under(u"Lights").size(), 8u);
    EXPECT_EQ(tree.Under(u"Light 2"),
              (std::vector<std::string>{"Enabled", "Color", "Angle+", "Elevation", "Inverted"}));
    EXPECT_FALSE(tree.Find(u"Light 1")->checked);
    EXPECT_TRUE(tree.Find(u"Light 2")->checked);
    EXPECT_TRUE(tree.Find(u"Filter Effects")->checked);

    // Carries the same parameters but defines no id: the branch is still listed, without its tick,
    // so ticks follow the defined ids and not the presence of an effect.
    ObStyle undefined;
    AddThreeD(undefined, &theirs);
    RecordingTree plain;
    undefined.FillEditTree(plain);
    EXPECT_EQ(plain.Under(u"Filter Effects"), (std::vector<std::string>{"Instant3D"}));
}

TEST(ObStyleAtt_ThreeDTest, TheEditSampleIsTheGreyRoundedSquareInsideA3DObjectOfTheStylesParameters)
{
    const V3dApplet::Parameters parameters = StyleParameters();
    // The caller owns the object returned, and the sample shape is reached through it as its first
    // child.
    const std::unique_ptr<ThreeDObject> wrapper(ObStyleAtt_ThreeD::CreateEditObject(&parameters));
    ASSERT_TRUE(wrapper);
    EXPECT_TRUE(wrapper->GetParameters() == parameters);
    auto* sample = dynamic_cast<QuickShape*>(wrapper->GetFirstChild());
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->GetNextSibling(), nullptr);
    EXPECT_EQ(sample->GetShapeType(), 15);
    // Of the values 3, 615, 400 and 30 the rounded rectangle takes what
    // its parameters hold: its first, the corner.
    EXPECT_EQ(sample->GetParam(0).GetValue(), 3);
    EXPECT_EQ(sample->GetSize(), CSize(100000, 100000));
    ASSERT_TRUE(sample->GetLineStyle());
    EXPECT_EQ(sample->GetLineStyle()->GetWidth(), 1000);
    EXPECT_TRUE(*sample->GetPenFill() == VorelGDI::CFillSolid(0x000000u, CString(), 255));
    EXPECT_TRUE(*sample->GetBrushFill() == VorelGDI::CFillSolid(0xEBEBEBu, CString(), 255));

    // Null parameters are accepted and give a wrapper with the default effect, not a null result.
    const std::unique_ptr<ThreeDObject> plain(ObStyleAtt_ThreeD::CreateEditObject(nullptr));
    EXPECT_TRUE(plain->GetParameters() == V3dApplet::Parameters());
}

// Until the 3-D dialog's library installs it, nothing edits the effect.
TEST(ObStyleAtt_ThreeDTest, WithoutTheDialogEditAnswersFalseAndKeepsTheParameters)
{
    ObStyle style;
    const V3dApplet::Parameters parameters = StyleParameters();
    ObStyleAtt_ThreeD* attribute = AddThreeD(style, &parameters);
    // No test here installs a dialog, so both calls answer false, and the attribute must come out
    // of the refused edit with its parameters unchanged.
    EXPECT_FALSE(attribute->IsEditable());
    EXPECT_FALSE(attribute->Edit(style));
    ASSERT_TRUE(attribute->GetParameters());
    EXPECT_TRUE(*attribute->GetParameters() == parameters);
}
