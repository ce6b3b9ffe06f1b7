/*
 * Holds a pop-up rollover together: the trigger draws its own picture and owns two companions, a
 * pop-up picture and a pop-up text. The companions are made with the trigger and are copied,
 * archived and exchanged as rows of its attribute table, through CompanionRow. When positions are
 * relative, both ways of storing first move the companions to their offsets from the trigger, so
 * the written transforms match its current place. Loading does not move them; it takes the
 * transforms as read and then rebuilds only the trigger's derived data.
 */
#include "web/objects/PopupRolloverObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverTextObject.h"

IMPLEMENT_SERIAL(PopupRolloverObject, PopupRolloverBaseObject, VERSIONABLE_SCHEMA | 1)
TESSARY_KIND_CAPABILITIES(PopupRolloverObject, .CanHaveHyperlink = Yes);

TESSARY_VISIT_ACCEPT(PopupRolloverObject)

namespace {
// A companion the trigger owns: its own properties in a child of the key
// (one that does not read refuses the read), its own archive form. A copy
// goes into the companion in place, since editors hold it.
template <typename T> struct CompanionRow
{
    using Value = std::unique_ptr<T>;
    // Loading starts from a fresh companion, so a read that brings only some properties leaves the
    // rest at their defaults, not at the values held before.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteEmbeddedProperties(node, value.get(), key);
            return true;
        }
        value = std::make_unique<T>();
        // A missing child counts as success and leaves the default companion; only a child that is
        // present and fails to read gives false, which ExchangeProperties passes on.
        return !node->FindChild(key) || ReadEmbeddedProperties(node, value.get(), key);
    }
    // The archive reads into the companion that already exists, so the pointer must not be null;
    // the trigger's constructor sees to that.
    void Serialize(CArchive& ar, Value& value) const { value->Serialize(ar); }
    bool Equal(const Value& a, const Value& b) const { return T::GetAttributeTable().Equal(*a, *b, Attr::Copied); }
    // The cast relies on T overriding Clone to return a T; a class derived from T would need the
    // same.
    Value Clone(const Value& value) const { return Value(static_cast<T*>(value->Clone())); }
    void Assign(Value& to, const Value& from) const { to->CopyFrom(from.get()); }
    // A companion whose last own row holds another value.
    Value Other(const Value&, int seed) const
    {
        auto other = std::make_unique<T>();
        const AttributeTableBase& table = T::GetAttributeTable();
        // Rows count from zero, so the last one is at count - 1. For the pop-up picture that is
        // the ExportingImage flag, not the picture step, which leads its table.
        table.SetOther(*other, table.GetCount() - 1, seed);
        return other;
    }
};
} // namespace

// Both companions are made at once and are used without null checks when positioning, copying and
// archiving.
PopupRolloverObject::PopupRolloverObject()
    : m_pPopupDrawObject(std::make_unique<PopupRolloverDrawObject>()),
      m_pPopupTextObject(std::make_unique<PopupRolloverTextObject>())
{
    const VorelGDI::CFillNone none;
    // The call names DrawObject because this class's own SetBrushFill does nothing; without the
    // qualifier the brush would never be set to none.
    DrawObject::SetBrushFill(&none);
}

// The default constructor runs first so that the companions exist by the time the copy is made
// into them.
PopupRolloverObject::PopupRolloverObject(const PopupRolloverObject& other) : PopupRolloverObject()
{
    CopyPopupRollover(other);
}

PopupRolloverObject::~PopupRolloverObject() = default;

const AttributeTable<PopupRolloverObject>& PopupRolloverObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = PopupRolloverObject;
    // The trigger's picture leads both forms; the property form writes it
    // by hand. Whether the picture shows is not stored.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PopupRolloverObject), &PopupRolloverBaseObject::GetAttributeTable(),
        Step<Self>(u"Picture", 0, &Self::SerializePicture),
        Field(&Self::m_pPopupDrawObject, u"PopupDrawObject", CompanionRow<PopupRolloverDrawObject>{},
              std::make_unique<PopupRolloverDrawObject>(), Stored),
        Field(&Self::m_pPopupTextObject, u"PopupTextObject", CompanionRow<PopupRolloverTextObject>{},
              std::make_unique<PopupRolloverTextObject>(), Stored),
        Field(&Self::m_bIsInitialised, u"IsInitialised", Bool{}, false, Stored),
        Field(&Self::m_bIsPositionRelative, u"IsPositionRelative", Bool{}, false, Stored),
        Field(&Self::m_bShowImage, u"ShowImage", Kept<bool>{}, true, Copied));
    return table;
}

void PopupRolloverObject::SerializePicture(CArchive& ar, PopupRolloverObject& rollover, int)
{
    rollover.m_Picture.Serialize(ar);
}

void PopupRolloverObject::SetImage(VorelGDI::DocResource* resource)
{
    m_Picture.SetImage(resource);
    InvalidateBounds(InvalidateDelay);
}

void PopupRolloverObject::PositionPopupsRelative()
{
    // With absolute positions the companions stay where their own transforms put them.
    if (!m_bIsPositionRelative)
        return;
    // Offsets are in world units and count from the origin of the trigger's transform: a trigger
    // at x 30,000 with an offset of 7,500 puts the companion at 37,500. For a mirrored trigger
    // that origin is not the left edge GetPixelLeft reports.
    const V2DLtGeneral trigger = GetWorldTransform();
    const auto follow = [&trigger](DrawObject& companion, const CPoint& offset) {
        // Works on the companion's present transform and replaces only its two translations, so
        // the rest of it is kept.
        V2DLtGeneral transform = companion.GetTransform();
        transform.SetDx(trigger.GetDx() + offset.x);
        transform.SetDy(trigger.GetDy() + offset.y);
        companion.SetTransform(transform);
    };
    follow(*m_pPopupDrawObject, m_pPopupDrawObject->GetRelativeOffset());
    follow(*m_pPopupTextObject, m_pPopupTextObject->GetRelativeOffset());
}

void PopupRolloverObject::CopyPopupRollover(const PopupRolloverObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    Attributes::Copy(GetAttributeTable(), *this, other);
    // The picture's table row serves the archive only, so the table copy above does not bring the
    // picture and it is assigned by hand.
    m_Picture = other.m_Picture;
}

CSize PopupRolloverObject::GetDefaultSize() const
{
    return m_Picture.GetDefaultSize(DrawObject::GetDefaultSize());
}

// The pictures are drawn as they are: colour settings have nothing to act on.
void PopupRolloverObject::SetPenFill(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetPenTransparency(const VorelGDI::CFill*) {}
// Render still asks for the brush, so the no-fill one set by the constructor stays in use whatever
// fill a caller offers here.
void PopupRolloverObject::SetBrushFill(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetBrushTransparency(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetExtraFill(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetExtraTransparency(const VorelGDI::CFill*) {}

void PopupRolloverObject::CopyFrom(const DrawObject* other)
{
    // A source of another kind gives only its drawable state; the companions, picture and flags of
    // this rollover stay.
    if (const auto* rollover = dynamic_cast<const PopupRolloverObject*>(other))
        CopyPopupRollover(*rollover);
    else
        DrawObject::CopyFrom(other);
}

int PopupRolloverObject::Render(VorelGDI::CRenderContextStack& context)
{
    // A hidden trigger draws nothing at all, not even the form marker, and still answers 0.
    if (!m_bShowImage)
        return 0;
    const CRect box = GetBBox(true);
    const VorelGDI::CFillNone none;
    const VorelGDI::CFill* brush = GetBrushFill();
    // A missing brush is treated as no fill, so a reference can be pushed in either case; the
    // PopBrush below balances it.
    context.PushBrush(brush ? *brush : static_cast<const VorelGDI::CFill&>(none));
    DrawResource(context, m_Picture.GetImage(), box);
    context.PopBrush();
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* PopupRolloverObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* PopupRolloverObject::Clone() const
{
    return new PopupRolloverObject(*this);
}

void PopupRolloverObject::Serialize(CArchive& ar)
{
    // Has to come before the rows are written, because the companions' transforms go out inside
    // them. Storing can therefore move the companions of the live object.
    if (ar.IsStoring())
        PositionPopupsRelative();
    // The schema, the drawable and the rows follow in this order for loading as well, so moving
    // one would change the stored layout.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        RecalcWrapOutline();
}

bool PopupRolloverObject::ExchangeProperties(PropertyExchange& ex)
{
    // The property form needs the same step, as each companion's own properties are written
    // further down by the table.
    if (ex.IsStoring())
        PositionPopupsRelative();
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring())
        m_Picture.WriteProperties(ex.GetNode());
    else
        m_Picture.ReadProperties(ex.GetNode());
    // False here means a companion's child was present but could not be read. The object is then
    // partly filled and its outline and ports are not rebuilt.
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    if (ex.IsStoring())
        return true;
    // Both are derived data and come last, once the drawable's part, the picture and the rows have
    // been read.
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
