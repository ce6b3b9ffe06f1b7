/*
 * Keeps a style's 3-D parameters and the components naming the properties a style can define, and
 * turns them into a command on the selection. CreateSelectionCommand checks the selection, puts
 * enclosing 3-D objects in place of their contents and hands MergedParameters' result to an
 * installed maker. The components carry ids and a link to their parent, while the values stay in
 * m_pParameters, which may be null. Copying and reading therefore have to end with components that
 * point to this object. The archive and property forms share one attribute table, and the 3-D
 * dialog is reached through an installed function.
 */
#include "model/styles/ObStyleAtt_ThreeD.h"

#include <algorithm>
#include <set>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/shapes/CanApply3D.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleComponentList.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/threed/Parameters.h"

IMPLEMENT_SERIAL(ObStyleAtt_ThreeD, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {

// Null until SetThreeDEditor installs a function; as long as it is null, Edit answers false.
ObStyleAtt_ThreeD::ThreeDEditor g_editThreeD = nullptr;

using LightPart = ObStyleAtt_3DComponent::LightPart;

// The schema written now; records of schema 1 have their component list rebuilt in
// SerializeComponents.
constexpr int kSchema = 2;
constexpr const char16_t* kReferenceKey = u"ScalableSource";
constexpr const char16_t* kParametersKey = u"Params";
constexpr const char16_t* kComponentsKey = u"Components";

// The ids a style may define for the 3-D effect.
constexpr int kFirstId = 901;
// The range is wider than the component list, whose ids run from 902 to 1058.
constexpr int kLastId = 1060;

// The groups of the editor tree, in their order under "Instant3D".
constexpr const char16_t* kGroups[] = {u"3D Effects", u"Bevel", u"Material", u"Texture", u"Render"};
// Used both for the ids and for the tree, so the light components and the "Light n" groups stay in
// step.
constexpr int kLightRows = 8;

// Gives 60 ids: the 25 written out, then five for each of the lights 2 to 8. The order matters, as
// components are built in it and old lists are brought into it.
std::vector<int> MakeComponentIds()
{
    std::vector<int> ids = {902, 903, 904, 905, 906, 926,  927,  928,  929,  953, 954, 955, 956,
                            976, 977, 978, 979, 980, 1001, 1002, 1008, 1007, 951, 952, 1009};
    for (int light = 2; light <= kLightRows; ++light) {
        // Lights are 7 ids apart, of which five are used. Light 2 has base 1012 and adds 1015,
        // 1014, 1012, 1013, 1016; light 8 has base 1054 and ends the list with 1058.
        const int base = 1012 + 7 * (light - 2);
        for (int offset : {3, 2, 0, 1, 4})
            ids.push_back(base + offset);
    }
    return ids;
}

} // namespace

const std::vector<int>& ObStyleAtt_ThreeD::ComponentIds()
{
    static const std::vector<int> ids = MakeComponentIds();
    return ids;
}

ObStyleAtt_ThreeD::ObStyleAtt_ThreeD() : ObStyleAtt_Object(ObStyleKind::ThreeD)
{
}

ObStyleAtt_ThreeD::ObStyleAtt_ThreeD(const V3dApplet::Parameters* parameters, int kindId)
    : ObStyleAtt_Object(kindId)
{
    SetParameters(parameters);
}

// The base part starts from its default, and CopyValuesFrom then sets the kind id. As the
// component list is still empty, it builds new components linked to this object, not to the other.
ObStyleAtt_ThreeD::ObStyleAtt_ThreeD(const ObStyleAtt_ThreeD& other) : ObStyleAtt_Object()
{
    CopyValuesFrom(other);
}

ObStyleAtt_ThreeD::~ObStyleAtt_ThreeD() = default;

void ObStyleAtt_ThreeD::SetParameters(const V3dApplet::Parameters* parameters)
{
    // The new copy is made before reset deletes the old set, so the argument may even point to the
    // set held now.
    m_pParameters.reset(parameters ? new V3dApplet::Parameters(*parameters) : nullptr);
}

ObStyleAtt_3DComponent* ObStyleAtt_ThreeD::GetComponent(int index) const
{
    return ObStyleComponentList::At(m_Components, index);
}

void ObStyleAtt_ThreeD::CopyValuesFrom(const ObStyleAtt_ThreeD& other)
{
    // Copying an object to itself has nothing to change.
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    SetParameters(other.m_pParameters.get());
    m_rcReference = other.m_rcReference;
    // Components already here are kept and only take over the other's ids, so their links to this
    // object hold.
    if (m_Components.empty())
        BuildComponents();
    ObStyleComponentList::TakeIdsFrom(m_Components, other.m_Components);
}

// Appends without clearing, so the list should be empty beforehand; it then holds 60 components,
// each with this object as its parent.
void ObStyleAtt_ThreeD::BuildComponents()
{
    for (int id : ComponentIds())
        m_Components.push_back(std::make_unique<ObStyleAtt_3DComponent>(this, id));
}

void ObStyleAtt_ThreeD::SetReferenceRect(const CRect& rect)
{
    m_rcReference = rect;
    BuildComponents();
}

void ObStyleAtt_ThreeD::AddAllComponentIds(ObStyle& style) const
{
    // Without parameters there are no values to apply, so no id is declared defined.
    if (!m_pParameters)
        return;
    for (const auto& component : m_Components)
        style.GetDefinedIds().Add(component->GetKindId());
}

// Needed after a list was read, since its components were not created with this object as their
// parent.
void ObStyleAtt_ThreeD::AdoptComponents()
{
    for (const auto& component : m_Components)
        component->SetParent(this);
}

ObStyleAtt& ObStyleAtt_ThreeD::CopyFrom(const ObStyleAtt& other)
{
    // An attribute of another class has no 3-D values to give, so just the base class's part is
    // copied.
    if (const auto* threeD = dynamic_cast<const ObStyleAtt_ThreeD*>(&other))
        CopyValuesFrom(*threeD);
    else
        ObStyleAtt_Object::CopyFrom(other);
    return *this;
}

// Starts from the object's own set and overwrites the properties the style defines. m_pParameters
// must not be null; CreateSelectionCommand tests that before calling.
V3dApplet::Parameters ObStyleAtt_ThreeD::MergedParameters(const ObStyle& style,
                                                          const V3dApplet::Parameters* own) const
{
    const V3dApplet::Parameters& theirs = *m_pParameters;
    // An object without a 3-D effect has nothing to keep, so it takes the whole set, including
    // properties the style does not define.
    if (!own)
        return theirs;
    V3dApplet::Parameters merged = *own;
    auto defines = [&style](int id) { return style.Defines(id); };
    // Lengths: extrusion, the bevel's outer width and its depth, the lens.
    const std::pair<int, int> lengths[] = {{902, 0}, {927, 1}, {926, 2}, {903, 3}};
    // With only 902 defined, length 0 comes from the style and lengths 1 to 3 stay the object's
    // own.
    for (const auto& [id, index] : lengths)
        if (defines(id))
            merged.SetLength(index, theirs.GetLength(index));
    if (defines(929))
        merged.SetBevelKind(theirs.GetBevelKind());
    // The four material values are set in one call, so each undefined one is passed back with the
    // value it already has.
    merged.SetMaterial(defines(956) ? theirs.GetAmbient() : merged.GetAmbient(),
                       defines(953) ? theirs.GetDiffuse() : merged.GetDiffuse(),
                       defines(954) ? theirs.GetSpecular() : merged.GetSpecular(),
                       defines(955) ? theirs.GetShininess() : merged.GetShininess());
    if (defines(1001))
        merged.SetQuality(theirs.GetQuality());
    // Each light's five values, one by one.
    for (int light = 0; light < V3dApplet::Parameters::LightCount; ++light) {
        // A copy of the object's own light, changed below and written back once at the end.
        V3dApplet::Parameters::Light result = merged.GetLight(light);
        const V3dApplet::Parameters::Light& from = theirs.GetLight(light);
        bool angleDefined = false;
        bool elevationDefined = false;
        for (int id : ComponentIds()) {
            LightPart part = LightPart::None;
            // LightOf counts lights from 1 and the parameters from 0, hence the added 1. Ids that
            // belong to another light or to none are passed over.
            if (ObStyleAtt_3DComponent::LightOf(id, &part) != light + 1 || !defines(id))
                continue;
            switch (part) {
            case LightPart::Angle:
                // Only noted here: the angles are read and set as a pair, so the work waits until
                // both ids have been seen.
                angleDefined = true;
                break;
            case LightPart::Elevation:
                elevationDefined = true;
                break;
            case LightPart::Colour:
                result.colour = from.colour;
                break;
            case LightPart::Enabled:
                result.enabled = from.enabled;
                break;
            case LightPart::Inverted:
                // Takes over the side the light is on but not its distance: an own z of 0.5
                // against a style z of -0.3 becomes -0.5. A zero counts with the negative side.
                if ((result.z > 0) != (from.z > 0))
                    result.z = -result.z;
                break;
            default:
                break;
            }
        }
        // Runs after the loop, so the own angles are read from the light with its z already turned
        // if it was inverted. If only the angle is defined, a style's 30 over an own pair of 10
        // and 20 gives 30 and 20.
        if (angleDefined || elevationDefined) {
            double ownAngle = 0, ownElevation = 0, angle = 0, elevation = 0;
            result.GetAngles(ownAngle, ownElevation);
            from.GetAngles(angle, elevation);
            result.SetAngles(angleDefined ? angle : ownAngle, elevationDefined ? elevation : ownElevation);
        }
        merged.SetLight(light, result);
    }
    // The rotation axis by axis, set together.
    merged.SetRotation(defines(904) ? theirs.GetRotationX() : merged.GetRotationX(),
                       defines(905) ? theirs.GetRotationY() : merged.GetRotationY(),
                       defines(906) ? theirs.GetRotationZ() : merged.GetRotationZ());
    return merged;
}

SelectionCmd* ObStyleAtt_ThreeD::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    const auto maker = ObStyleAttCommandMakers::Get().threeD;
    // The maker is an installed function; without one no command can be made.
    if (!m_pParameters || !selection || selection->IsEmpty() || !maker)
        return nullptr;
    bool defines = false;
    // Stops at the first defined id, as one is enough.
    for (int id = kFirstId; id <= kLastId && !defines; ++id)
        defines = style.Defines(id);
    if (!defines)
        return nullptr;
    // The object inside a 3-D object gives its place to it.
    const std::vector<DrawObject*> objects = [selection] {
        // The loop below removes and adds objects in the selection, so it walks a copy of the list
        // taken beforehand.
        std::vector<DrawObject*> list;
        for (int i = 0; i < selection->GetCount(); ++i)
            list.push_back(selection->GetAt(i));
        return list;
    }();
    for (DrawObject* object : objects) {
        // One unsuitable object refuses the command for the whole selection.
        if (!object || !CanApply3D(*object, true))
            return nullptr;
        if (auto* wrapper = dynamic_cast<ThreeDObject*>(object->GetParent())) {
            selection->RemoveObject(object);
            selection->AddObject(wrapper);
        }
    }
    // Asked only now, because the first place may have gone to a wrapper in the loop. The cast
    // gives null for an object that is not a 3-D object, and MergedParameters then returns the
    // style's full set.
    const auto* first = dynamic_cast<const ThreeDObject*>(selection->GetAt(0));
    // One merged set goes to the maker for the whole selection; the own parameters of further
    // objects are not looked at here.
    return maker(MergedParameters(style, first ? &first->GetParameters() : nullptr));
}

void ObStyleAtt_ThreeD::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Instant3D";
}

// Compares the base part, the parameters by value and the component ids. The reference rectangle
// is not compared here.
bool ObStyleAtt_ThreeD::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Object::IsEqual(other))
        return false;
    if (other == this)
        return true;
    const auto* threeD = dynamic_cast<const ObStyleAtt_ThreeD*>(other);
    if (!threeD)
        return false;
    // Past this test both sets are present or both are null, so the next one needs to check only
    // this side before it dereferences both.
    if ((m_pParameters == nullptr) != (threeD->m_pParameters == nullptr))
        return false;
    if (m_pParameters && *m_pParameters != *threeD->m_pParameters)
        return false;
    if (m_Components.size() != threeD->m_Components.size())
        return false;
    return ObStyleComponentList::HoldsIdsOf(m_Components, threeD->m_Components);
}

ObStyleAtt* ObStyleAtt_ThreeD::CreateCopy() const
{
    return new ObStyleAtt_ThreeD(*this);
}

void ObStyleAtt_ThreeD::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    using Item = ObStyleEditTree::Item;
    const Item root = tree.AddItem(CString(u"Instant3D"), parent, false, nullptr);
    if (!root)
        return;
    // The constructor that takes parameters builds no components, so they are made here when first
    // needed.
    if (m_Components.empty())
        BuildComponents();
    // Pairs each group name with its tree item; a component finds its place by comparing GetGroup
    // with these names, so the two must match exactly.
    std::vector<std::pair<CString, Item>> groups;
    for (const char16_t* name : kGroups)
        groups.emplace_back(CString(name), tree.AddItem(CString(name), root, false, this));
    const Item lights = tree.AddItem(CString(u"Lights"), root, false, nullptr);
    for (int light = 1; light <= kLightRows; ++light) {
        // Gives "Light 1" to "Light 8", kept in the same list as the other groups but placed under
        // Lights in the tree.
        const CString name(QStringLiteral("Light %1").arg(light));
        groups.emplace_back(name, tree.AddItem(name, lights, false, this));
    }
    std::set<Item> checkedGroups;
    for (const auto& component : m_Components) {
        const CString group = component->GetGroup();
        const auto at =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
        // A component whose group is unknown, or whose group item could not be added, gets no row.
        if (at == groups.end() || !at->second)
            continue;
        const bool checked = style.Defines(component->GetKindId());
        tree.AddItem(component->GetLabel(), at->second, checked, component.get());
        // A set, so a group with several checked rows is handled once below.
        if (checked)
            checkedGroups.insert(at->second);
    }
    if (checkedGroups.empty())
        return;
    tree.SetItemChecked(root, true);
    tree.SetItemChecked(parent, true);
    // Checks move upwards: a checked row in "Light 2" checks that group and Lights, besides the
    // root and the parent. A checked row in Bevel leaves Lights alone.
    for (Item group : checkedGroups) {
        tree.SetItemChecked(group, true);
        if (tree.GetParentItem(group) == lights)
            tree.SetItemChecked(lights, true);
    }
}

namespace {

// The 3-D parameters, null for none: in the property form a child of the
// key, left out for none (a set that does not read keeps the one held and
// fails the read); in the archive a byte telling whether a set follows.
struct ParametersRow
{
    using Value = std::unique_ptr<V3dApplet::Parameters>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& parameters, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (parameters)
                if (IClassProperty* child = node->AddChild(key))
                    parameters->GetProperties(child);
            return true;
        }
        IClassProperty* child = node->FindChild(key);
        // A missing child is no error and leaves the set held before, whereas the archive form
        // clears it.
        if (!child)
            return true;
        // Read into a new object first, so a failed read cannot leave the held set half changed.
        auto read = std::make_unique<V3dApplet::Parameters>();
        if (!read->SetProperties(child))
            return false;
        parameters = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, Value& parameters) const
    {
        if (ar.IsStoring()) {
            // The byte has to come first, as reading decides by it whether a set follows.
            ar << static_cast<BYTE>(parameters ? 1 : 0);
            if (parameters)
                parameters->Serialize(ar);
            return;
        }
        // Cleared before the byte is read, so a record without a set ends with null whatever was
        // held.
        parameters.reset();
        BYTE present = 0;
        ar >> present;
        if (!present)
            return;
        auto read = std::make_unique<V3dApplet::Parameters>();
        read->Serialize(ar);
        parameters = std::move(read);
    }
    // Two sets are compared by value, not by address; otherwise the two are equal only when both
    // are null.
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : !a && !b; }
    Value Clone(const Value& parameters) const
    {
        // A deep copy, since a unique_ptr cannot share its object.
        return Value(parameters ? new V3dApplet::Parameters(*parameters) : nullptr);
    }
    Value Other(const Value&, int seed) const
    {
        auto parameters = std::make_unique<V3dApplet::Parameters>();
        // Seed 0 gives the rotation 10, -45, 90 and seed 5 gives 15, -45, 90.
        parameters->SetRotation(10 + seed, -45, 90);
        return parameters;
    }
};

} // namespace

const AttributeTable<ObStyleAtt_ThreeD>& ObStyleAtt_ThreeD::GetAttributeTable()
{
    using Self = ObStyleAtt_ThreeD;
    // The property form's component list is written by hand, after the rows.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_ThreeD), &ObStyleAtt_Object::GetAttributeTable(),
        Attr::Field(&Self::m_rcReference, kReferenceKey, Attr::Rect{}, CRect(), Attr::Stored),
        Attr::Field(&Self::m_pParameters, kParametersKey, ParametersRow{}, nullptr, Attr::Stored),
        Attr::Step<Self>(u"Components", 1, [](CArchive& ar, Self& threeD, int schema) {
            // Passes the record's schema on, which SerializeComponents needs to recognise an old
            // list.
            threeD.SerializeComponents(ar, schema);
        }));
    return table;
}

void ObStyleAtt_ThreeD::Serialize(CArchive& ar)
{
    // The schema goes first because the reading of what follows depends on it; storing and reading
    // run through the same sequence.
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    ObStyleAtt_Object::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ObStyleAtt_ThreeD::SerializeComponents(CArchive& ar, int schema)
{
    ObStyleComponentList::Serialize(ar, m_Components, RUNTIME_CLASS(ObStyleAtt_3DComponent));
    if (ar.IsStoring())
        return;
    if (schema == 1) {
        // An older list: the whole list in its order, each id taken over
        // from the stored component when there is one.
        std::vector<std::unique_ptr<ObStyleAtt_3DComponent>> stored = std::move(m_Components);
        // A vector that was moved from has no promised content, so it is emptied explicitly before
        // it is filled again.
        m_Components.clear();
        for (int id : ComponentIds()) {
            const auto at = std::find_if(stored.begin(), stored.end(), [id](const auto& component) {
                // The null test also passes over slots whose component was already moved out. With
                // two stored components of one id the first is taken; the second, like one with an
                // unlisted id, is dropped along with the old list.
                return component && component->GetKindId() == id;
            });
            // If the record held only 902 and 905, those two move to their places and the other 58
            // are created new.
            m_Components.push_back(at != stored.end() ? std::move(*at)
                                                      : std::make_unique<ObStyleAtt_3DComponent>(this, id));
        }
    }
    // Done for both schemas, as the components that were read must be linked to this object.
    AdoptComponents();
}

bool ObStyleAtt_ThreeD::ExchangeProperties(PropertyExchange& ex)
{
    bool ok = ObStyleAtt_Object::ExchangeProperties(ex);
    // The call stands before "&& ok" so that it runs even after a failure; the remaining
    // properties are still exchanged and the failure is still reported.
    ok = Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
    return ObStyleComponentList::Exchange(ex, m_Components, [this] { AdoptComponents(); }) && ok;
}

void ObStyleAtt_ThreeD::SetThreeDEditor(ThreeDEditor editor)
{
    g_editThreeD = editor;
}

ThreeDObject* ObStyleAtt_ThreeD::CreateEditObject(const V3dApplet::Parameters* parameters)
{
    auto* wrapper = new ThreeDObject;
    if (parameters)
        wrapper->SetParameters(*parameters);
    // The sample becomes a child of the wrapper, so the 3-D effect has an object to act on.
    wrapper->AppendChild(CreateEditSample());
    return wrapper;
}

bool ObStyleAtt_ThreeD::Edit(ObStyle&)
{
    if (!g_editThreeD)
        return false;
    // Owned here, so the sample is deleted on each way out, whether the dialog is confirmed or
    // not.
    const std::unique_ptr<ThreeDObject> sample(CreateEditObject(m_pParameters.get()));
    std::unique_ptr<V3dApplet::Parameters> result;
    if (!g_editThreeD(*sample, result))
        return false;
    // Replaces the parameters only after the editor answered true; an empty result then leaves
    // this attribute without any. The components and the style's defined ids are not touched.
    m_pParameters = std::move(result);
    return true;
}
