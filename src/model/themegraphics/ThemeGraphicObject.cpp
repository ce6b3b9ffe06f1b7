/*
 * Shows a theme graphic as generated children: Regenerate deletes them and has the definition
 * instantiate its drawing under the object again, from the object's values and Scale. Invalidate,
 * copying and loading clear the up-to-date flag, and EnsureUpToDate then rebuilds. Both stored
 * forms set the children aside and carry the definition together with its set's name. A loaded
 * object hands that definition to the reading document's store, or keeps it as its own when there
 * is none. Use counts change only as the object enters and leaves a document.
 */
#include "model/themegraphics/ThemeGraphicObject.h"

#include <vector>

#include "model/AttributeRows.h"
#include "model/GeneratedChildrenAside.h"
#include "model/IDornelDoc.h"
#include "model/kinds/KindCapabilities.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicBounds.h"
#include "model/themegraphics/ThemeGraphicDefinitionForms.h"
#include "model/themegraphics/ThemeGraphicItems.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicUserPosition.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr UINT kDescription = 1988;
constexpr UINT kExportPrefix = 3311;
// A stored stretch size: an empty name and two ints.
constexpr UINT kMinStretchEntry = 1 + 8;

// Gives a parameter set that differs by seed: OtherParams(2) maps "Text" to "Own 2".
ThemeGraphicParams OtherParams(int seed)
{
    ThemeGraphicParams params;
    params.GetTextMap()[u"Text"] = u"Own " + CString(QString::number(seed));
    return params;
}

// The stretch sizes: a count and (name, width, height) in the archive,
// "_item"s of "_first" and "_second" in the property form.
struct StretchRow
{
    using Value = ThemeGraphicObject::StretchSizes;
    // False only for a size out of bounds; the entries read before it stay in the map. A missing
    // list is a success with no sizes.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& sizes, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // No list is written for an empty map unless the node wants all values. The reader
            // takes a missing list as empty, so both sides agree.
            if (sizes.empty() && !node->WritesAllValues())
                return true;
            IClassProperty* list = node->AddChild(key);
            for (const auto& [name, size] : sizes)
                ThemeGraphicItems::WriteValue(ThemeGraphicItems::AddItem(list, name),
                                              CVariant(static_cast<const SIZE&>(size)));
            return true;
        }
        // Cleared before the list is looked up, so that a missing list does not leave the former
        // sizes behind.
        sizes.clear();
        IClassProperty* list = node->FindChild(key);
        if (!list)
            return true;
        QVector<IClassProperty*> items;
        list->GetChildren(ThemeGraphicItems::kItemKey, items);
        for (IClassProperty* item : items) {
            CString name;
            if (!ThemeGraphicItems::ReadKey(item, name))
                continue;
            // An item without a readable value keeps 0 by 0 and still goes through the bounds
            // test.
            SIZE size{0, 0};
            if (CVariant stored; ThemeGraphicItems::ReadValue(item, stored))
                stored.ToSize(size);
            if (!ThemeGraphicBounds::Holds(size.cx) || !ThemeGraphicBounds::Holds(size.cy))
                return false;
            // The first of two items with the same name wins here, while the assignment in the
            // archive reader lets the last one win.
            sizes.emplace(name, CSize(size));
        }
        return true;
    }
    void Serialize(CArchive& ar, Value& sizes) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(sizes.size());
            for (const auto& [name, size] : sizes)
                ar << name << LONG(size.cx) << LONG(size.cy);
            return;
        }
        sizes.clear();
        const ULONGLONG count = ar.ReadCount(kMinStretchEntry);
        for (ULONGLONG i = 0; i < count; ++i) {
            CString name;
            LONG width = 0, height = 0;
            ar >> name >> width >> height;
            // A stretch rule moves edges by these.
            if (!ThemeGraphicBounds::Holds(width) || !ThemeGraphicBounds::Holds(height))
                ThemeGraphicBounds::Refuse();
            sizes[name] = CSize(width, height);
        }
    }
    bool Equal(const Value& a, const Value& b) const { return a == b; }
    Value Clone(const Value& sizes) const { return sizes; }
    // A differing value for a seed: seed 5 gives one entry, "Width", of 15 by 20.
    Value Other(const Value&, int seed) const { return {{u"Width", CSize(10 + seed, 20)}}; }
};
} // namespace

TESSARY_KIND_CAPABILITIES(ThemeGraphicObject, .CanHaveFill = No, .CanHaveTransparency = No, .CanHaveHyperlink = Yes,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(ThemeGraphicObject)

ThemeGraphicObject::ThemeGraphicObject() = default;

ThemeGraphicObject::ThemeGraphicObject(ThemeGraphic* definition, bool countsUse) : m_bCountsUse(countsUse)
{
    // Called during construction, this runs the version of this class even when a derived object
    // is being built.
    SetThemeGraphic(definition);
}

// The base part is copied by an explicit call, and children that came with it are dropped because
// they are generated again: the flag starts out false in the new object. An own definition is
// cloned and the pointer moved to the clone; otherwise the copy would point into an object that
// the source deletes.
ThemeGraphicObject::ThemeGraphicObject(const ThemeGraphicObject& other)
    : DrawObject(), m_pDefinition(other.m_pDefinition), m_params(other.m_params), m_bCountsUse(other.m_bCountsUse)
{
    DrawObject::CopyFrom(&other);
    DeleteChildren();
    if (other.m_pOwnDefinition) {
        m_pOwnDefinition.reset(static_cast<ThemeGraphic*>(other.m_pOwnDefinition->Clone()));
        m_pDefinition = m_pOwnDefinition.get();
    }
}

ThemeGraphicObject::~ThemeGraphicObject() = default;

// Built once, on the first call. The definition is a step of its own, so the archive passes
// through SerializeDefinition, while the property form handles it by hand in
// ExchangeObjectProperties.
const AttributeTable<ThemeGraphicObject>& ThemeGraphicObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicObject), &DrawObject::GetAttributeTable(),
        Step<Self>(u"ThemeGraphic", 0, &Self::SerializeDefinition),
        Field(&Self::m_params, u"Params", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParams, &OtherParams>{},
              ThemeGraphicParams(), Stored),
        Field(&Self::m_stretchSizes, u"StretchData", StretchRow{}, StretchSizes(), Stored).Stored(1),
        Field(&Self::m_bCountsUse, u"RefCountThemeGraphic", Bool{}, true, Stored).Stored(2));
    return table;
}

void ThemeGraphicObject::DeleteChildren()
{
    // Asks for the first child anew each round, so no pointer to a deleted sibling is ever
    // followed.
    while (Tree* child = GetFirstChild())
        child->DisconnectAndDelete();
}

void ThemeGraphicObject::Invalidate()
{
    DeleteChildren();
    m_bUpToDate = false;
}

// Changes no use count; that is tied to entering and leaving the document.
void ThemeGraphicObject::SetThemeGraphic(ThemeGraphic* definition)
{
    m_pDefinition = definition;
    // Passing the object's own definition again keeps it alive; any other pointer, null included,
    // deletes it.
    if (m_pOwnDefinition && m_pOwnDefinition.get() != definition)
        m_pOwnDefinition.reset();
    if (definition)
        m_params.SetFallback(definition->GetParams());
    Invalidate();
}

// Links the fallback again on each call, because the object may have moved into or out of a bar
// since the last one. In a bar a missing value is looked for in the bar's values; outside one, in
// the definition's. With neither, the chain stays as it was last set.
ThemeGraphicParams& ThemeGraphicObject::GetParams()
{
    // A bar's button falls back on the bar's values first.
    if (auto* bar = dynamic_cast<ThemeGraphicUser*>(GetParent()))
        m_params.SetFallback(bar->GetParams());
    else if (m_pDefinition)
        m_params.SetFallback(m_pDefinition->GetParams());
    return m_params;
}

void ThemeGraphicObject::SetParams(ThemeGraphicParams params)
{
    // The incoming values bring their own chain, so the present one is put in its place before the
    // assignment would overwrite it.
    params.CopyFallback(m_params);
    m_params = params;
}

bool ThemeGraphicObject::GetStretchSize(const CString& name, CSize& size) const
{
    const auto found = m_stretchSizes.find(name);
    if (found == m_stretchSizes.end()) {
        size = CSize(0, 0);
        return false;
    }
    size = found->second;
    return true;
}

void ThemeGraphicObject::SetStretchSize(const CString& name, int width, int height)
{
    m_stretchSizes[name] = CSize(width, height);
}

// The old children go first, so a second call replaces the drawing instead of adding to it. The
// bounds are invalidated last, once the new children are in place.
bool ThemeGraphicObject::Regenerate()
{
    CountRegeneration();
    DeleteChildren();
    if (m_pDefinition) {
        // Called for its side effect: the fallback must be linked before the drawing is
        // instantiated from the values.
        GetParams();
        m_pDefinition->Instantiate(this, V2DLtGeneral(GetScale()));
    }
    // Set without a definition too, so that an empty object counts as finished and is not
    // generated again on each request.
    m_bUpToDate = true;
    InvalidateBounds(0);
    return true;
}

UINT ThemeGraphicObject::GetDescriptionId() const
{
    return kDescription;
}

CString ThemeGraphicObject::GetDescription() const
{
    // A definition in no set, such as one no store took, gives an empty description. Otherwise the
    // text takes the set's name first and the graphic's second.
    ThemeGraphicSet* set = m_pDefinition ? m_pDefinition->GetSet() : nullptr;
    if (!set)
        return CString();
    CString text;
    text.Format(LoadResString(GetDescriptionId()), set->GetName(), m_pDefinition->GetName());
    return text;
}

const CRuntimeClass* ThemeGraphicObject::GetEditToolClass() const
{
    // Tools live above the model; null until they are registered.
    return CRuntimeClass::FromName("ThemeGraphicTool");
}

// Only a child of a bar that does not smooth its children is drawn the plain way, with the form
// marker added by hand; every other object goes through RenderSmoothed.
int ThemeGraphicObject::Render(VorelGDI::CRenderContextStack& context)
{
    // A bar may leave its buttons' fonts as the context draws them.
    if (auto* bar = dynamic_cast<ThemeGraphicUser*>(GetParent()); bar && !bar->SmoothsChildren()) {
        const int result = DrawObject::Render(context);
        RenderFormMarker(context);
        return result;
    }
    return ThemeGraphic::RenderSmoothed(*this, context);
}

void ThemeGraphicObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // With a clip area the box follows the clip path and not the children's extent: a path box
    // from 0 to 100 with a feather of 5 becomes -5 to 105. The base call must come first, since it
    // supplies the path box.
    if (HasClipArea()) {
        VCRect clip = m_rcPathBBox;
        clip.InflateRect(GetClipFeather(), GetClipFeather());
        m_rcBBox = clip;
        m_rcPathBBox = clip;
    }
}

void ThemeGraphicObject::Transform(const V2DLtGeneral& transform)
{
    double sx = 1, sy = 1;
    transform.GetScale(sx, sy);
    // Moves have both factors at 1 and leave Scale alone. Any other factor is added to Scale,
    // which Regenerate hands to the definition, and the base call then transforms the drawing
    // there is.
    if (sx != 1 || sy != 1)
        ApplyScale(V2DLtScale(sx, sy));
    DrawObject::Transform(transform);
}

// Another kind of object gives only its base part, and copying from itself changes nothing here.
// The definition is handled apart from the table: an own one is cloned, so the two objects never
// share ownership, and a store's is just pointed to.
void ThemeGraphicObject::CopyFrom(const DrawObject* other)
{
    DrawObject::CopyFrom(other);
    if (const auto* same = dynamic_cast<const ThemeGraphicObject*>(other); same && same != this) {
        Attributes::Copy(GetAttributeTable(), *this, *same);
        if (same->m_pOwnDefinition) {
            m_pOwnDefinition.reset(static_cast<ThemeGraphic*>(same->m_pOwnDefinition->Clone()));
            m_pDefinition = m_pOwnDefinition.get();
        } else {
            m_pOwnDefinition.reset();
            m_pDefinition = same->m_pDefinition;
        }
        // Only the flag is cleared; Regenerate deletes the old children when it builds the new
        // ones.
        m_bUpToDate = false;
    }
}

DrawObject* ThemeGraphicObject::Clone() const
{
    return new ThemeGraphicObject(*this);
}

ObjectPosition* ThemeGraphicObject::CreatePosition(int mode)
{
    EnsureUpToDate();
    return new ThemeGraphicUserPosition(this, mode != 0);
}

// Adds the use that OnRemovedFromDocument releases. Both test m_bCountsUse, so changing it while
// the object is in a document would leave the count unbalanced.
void ThemeGraphicObject::OnReturnedToDocument()
{
    DrawObject::OnReturnedToDocument();
    if (m_bCountsUse)
        AddRefThemeGraphic();
    EnsureUpToDate();
}

void ThemeGraphicObject::OnRemovedFromDocument()
{
    DrawObject::OnRemovedFromDocument();
    if (m_bCountsUse)
        ReleaseThemeGraphic();
}

void ThemeGraphicObject::AdoptReadDefinition(ThemeGraphic* definition, const CString& setName, IDornelDoc* document)
{
    // The result may be another object than the one read, since the store can already hold an
    // equal id. Only the returned pointer may be used afterwards.
    m_pDefinition = ThemeGraphicDefinitionForms::Adopt(definition, setName, document, m_pOwnDefinition);
    if (m_pDefinition)
        m_params.SetFallback(m_pDefinition->GetParams());
}

void ThemeGraphicObject::SerializeDefinition(CArchive& ar, ThemeGraphicObject& object, int)
{
    if (ar.IsStoring()) {
        ThemeGraphicDefinitionForms::Write(ar, object.m_pDefinition);
        return;
    }
    CString setName;
    ThemeGraphic* read = ThemeGraphicDefinitionForms::Read(ar, setName);
    // The cast gives null when the archive belongs to no such document, and the definition then
    // stays the object's own.
    object.AdoptReadDefinition(read, setName, dynamic_cast<IDornelDoc*>(ar.m_pDocument));
}

void ThemeGraphicObject::SerializeObject(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<ThemeGraphicObject>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        // Keeps the generated children out of the base's data; it must live until the base has
        // been written.
        const GeneratedChildrenAside aside(*this);
        DrawObject::Serialize(ar);
    } else {
        m_bUpToDate = false;
        DrawObject::Serialize(ar);
        DeleteChildren();
        // Rows go back to their defaults before they are read, so one the stored schema lacks does
        // not keep an old value; m_bCountsUse, for example, returns to true.
        Attributes::Reset(table, *this);
    }
    Attributes::Serialize(table, ar, *this, schema);
}

void ThemeGraphicObject::Serialize(CArchive& ar)
{
    SerializeObject(ar);
}

// The property form of SerializeObject, with the definition and its set's name written as entries
// of their own before the table's rows. On loading they are read in that order, but adopted only
// at the end.
bool ThemeGraphicObject::ExchangeObjectProperties(PropertyExchange& ex)
{
    const AttributeTable<ThemeGraphicObject>& table = GetAttributeTable();
    if (ex.IsStoring()) {
        bool drawing = false;
        {
            // The inner scope ends the setting aside as soon as the base has been written.
            const GeneratedChildrenAside aside(*this);
            drawing = DrawObject::ExchangeProperties(ex);
        }
        WriteObjectProperty(ex.GetNode(), u"ThemeGraphic", m_pDefinition);
        ThemeGraphicSet* set = m_pDefinition ? m_pDefinition->GetSet() : nullptr;
        CString setName = set ? set->GetName() : CString();
        ::Exchange(ex, u"SetName", setName);
        Attributes::Exchange(table, ex, *this);
        return drawing;
    }
    m_bUpToDate = false;
    const bool drawing = DrawObject::ExchangeProperties(ex);
    DeleteChildren();
    Attributes::Reset(table, *this);
    ThemeGraphic* definition = nullptr;
    ReadObjectProperty(ex.GetNode(), u"ThemeGraphic", definition);
    CString setName;
    ::Exchange(ex, u"SetName", setName);
    // Translated before adoption, so that the set is looked up under the translated name.
    VCTranslate::Translate(setName, kThemeGraphicTranslation);
    const bool own = Attributes::Exchange(table, ex, *this);
    VCClassPropertySession* session = ex.GetNode()->GetSession();
    // Comes after the table has replaced the values, so the fallback is linked on the final ones.
    // It runs even when a row failed, which gives the definition just read an owner in any case.
    AdoptReadDefinition(definition, setName, session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr);
    RebuildPorts();
    return drawing && own;
}

bool ThemeGraphicObject::ExchangeProperties(PropertyExchange& ex)
{
    return ExchangeObjectProperties(ex);
}
