/*
 * Keeps one OLE item for a page object, with the item pointing back at its owner. Copying an
 * object clones the item, so two objects do not share one. Both readers finish in AfterRead, which
 * links the item and leaves a size request pending until UpdatePreview forces it. A change of
 * transform goes to the picture base first and then renews the item's in-place option. Archives of
 * older schemas are read in their own layout and have their fill adjusted.
 */
#include "document/ole/OleObject.h"

#include <cmath>

#include "document/ole/DornelCntrItem.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/pictures/PictureResourceParts.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(OleObject, PictureObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Records below this schema hold the plain DrawObject part instead of the picture part.
constexpr int kPicturePartFrom = 2;
// The one schema whose record ends with a colour mapper, after the item.
constexpr int kColourMapperSchema = 1;
constexpr COLORREF kWhite = 0xFFFFFF;

} // namespace

TESSARY_VISIT_ACCEPT(OleObject)

OleObject::OleObject() = default;

// The loaded-from-file mark has no table row, so a copy starts with it false even if the other
// object was read from a file.
OleObject::OleObject(const OleObject& other) : PictureObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    CloneItemOf(other);
}

const AttributeTable<OleObject>& OleObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = OleObject;
    static const AttributeTable<Self> table(RUNTIME_CLASS(OleObject), &PictureObject::GetAttributeTable(),
                                            Field(&Self::m_strName, u"name", String{}, CString(), Stored));
    return table;
}

OleObject::~OleObject()
{
    DeleteItem();
}

// A null item just drops the old one. For a new one the in-place option is worked out again from
// this object's transform, replacing what the item brought along.
void OleObject::SetItem(std::unique_ptr<DornelCntrItem> item)
{
    DeleteItem();
    m_pItem = std::move(item);
    if (m_pItem) {
        m_pItem->SetObject(this);
        UpdateCanEditInPlace();
    }
}

// Must not be given this object itself: the item is dropped before the other's is looked at.
// CopyFrom turns that case away first.
void OleObject::CloneItemOf(const OleObject& other)
{
    DeleteItem();
    if (!other.m_pItem)
        return;
    std::unique_ptr<OleDoCntrItem> copy(other.m_pItem->Clone());
    // Ownership moves only when the cast succeeds. A null clone or one of another kind stays with
    // the local pointer, which frees it, and this object is left without an item.
    if (auto* item = dynamic_cast<DornelCntrItem*>(copy.get())) {
        copy.release();
        SetItem(std::unique_ptr<DornelCntrItem>(item));
    }
}

void OleObject::DeleteItem()
{
    if (m_pItem)
        m_pItem->SetObject(nullptr);
    m_pItem.reset();
}

CString OleObject::GetName() const
{
    return m_strName.IsEmpty() ? LoadResString(kNameText) : m_strName;
}

bool OleObject::IsEmpty() const
{
    return !m_pItem || m_pItem->GetClientData().isEmpty();
}

CString OleObject::GetDescription() const
{
    return LoadResString(kNameText);
}

void OleObject::CopyFrom(const DrawObject* other)
{
    if (other == this)
        return;
    PictureObject::CopyFrom(other);
    const auto* ole = dynamic_cast<const OleObject*>(other);
    // Any other kind of object hands over its picture part alone; the name and the item stay as
    // they were.
    if (!ole)
        return;
    Attributes::Copy(GetAttributeTable(), *this, *ole);
    CloneItemOf(*ole);
}

DrawObject* OleObject::Clone() const
{
    return new OleObject(*this);
}

void OleObject::UpdateCanEditInPlace()
{
    if (!m_pItem)
        return;
    const V2DLtGeneral world = GetWorldTransform();
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    world.Decompose(translation, scale, rotation, shear);
    // Absorbs rounding from combined transforms: a leftover of 1e-16 still counts as upright, a
    // shear of 0.01 does not. Position and scale have no say.
    constexpr double kTolerance = 1e-9;
    m_pItem->SetCanEditInPlace(std::abs(world.GetRotation()) < kTolerance && std::abs(shear) < kTolerance);
}

void OleObject::SetTransform(const V2DLtGeneral& transform)
{
    PictureObject::SetTransform(transform);
    UpdateCanEditInPlace();
}

void OleObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    PictureObject::ApplyTransform(transform, flags);
    UpdateCanEditInPlace();
}

DrawObject* OleObject::UpdatePreview(int resolution, bool force)
{
    // The item's request is forced whatever the force argument says; that argument is only for the
    // picture.
    if (m_pItem)
        m_pItem->ApplyWantedExtent(true);
    m_bLoadedFromFile = false;
    return PictureObject::UpdatePreview(resolution, force);
}

// Has to run last in a read, since it needs both the item and the object's final size.
void OleObject::AfterRead()
{
    m_bLoadedFromFile = true;
    if (m_pItem) {
        m_pItem->SetObject(this);
        m_pItem->SetWantedExtent(GetSize().cx, GetSize().cy, false);
    }
}

void OleObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (schema >= kPicturePartFrom)
        PictureObject::Serialize(ar);
    else
        DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pItem.get());
        return;
    }
    DeleteItem();
    m_pItem.reset(static_cast<DornelCntrItem*>(ar.ReadNewObject(RUNTIME_CLASS(DornelCntrItem))));
    if (schema == kColourMapperSchema) {
        VorelGDI::CColourMapper* read = nullptr;
        ar >> read;
        const std::unique_ptr<VorelGDI::CColourMapper> mapper(read);
        SetColourMapper(mapper.get());
    }
    // Schemas 0 and 1 always end up without a fill; schema 2 loses its fill only if that is solid
    // white.
    if (schema < kPicturePartFrom)
        PictureResourceParts::SetNoBrushFill(*this);
    if (schema < kSchema) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(GetBrushFill());
        // The mask drops the top byte before comparing, so 0x02FFFFFF counts as white too.
        if (solid && (solid->GetColour().GetRGB() & 0x00FFFFFF) == kWhite)
            PictureResourceParts::SetNoBrushFill(*this);
    }
    AfterRead();
}

bool OleObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!PictureObject::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (m_pItem)
            WriteObjectProperty(node, u"containeritem", m_pItem.get());
        return true;
    }
    // The call works on a plain pointer. Whatever it leaves there is owned again right after, so
    // no early return may come in between.
    DornelCntrItem* item = m_pItem.release();
    ReadObjectProperty(node, u"containeritem", item);
    m_pItem.reset(item);
    AfterRead();
    return true;
}
