/*
 * Holds a layer's settings: name, flags and colour, with the default name, comparison, copying and
 * the two stored forms. Copying and the property form both run over the one attribute table, so a
 * new row there reaches both. Serialize and the comparison list their fields by hand and must be
 * extended separately.
 */
#include "model/LayerInfo.h"

#include "model/AttributeRows.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(LayerInfo, VCObject, VERSIONABLE_SCHEMA | 3)

namespace {

constexpr UINT IdsLayerName = 5545;
constexpr int kSchema = 3;

CString DefaultLayerName()
{
    const CString format = LoadResString(IdsLayerName);
    if (format.IsEmpty())
        return CString(u"Layer 1");
    // Every layer made asks (a load makes thousands): the name is formatted
    // again only when the text changes.
    thread_local CString lastFormat;
    // Kept per thread, so the cached pair needs no lock.
    thread_local CString lastName;
    if (!lastFormat.IsEmpty() && format == lastFormat)
        return lastName;
    CString name;
    try {
        // A format such as "Layer %d" gives "Layer 1".
        name.Format(format, 1);
    } catch (const CFormatException&) {
        // A translated text that does not take the number is shown as it is.
        name = format;
    }
    lastFormat = format;
    lastName = name;
    return name;
}

} // namespace

LayerInfo::LayerInfo() : m_Name(DefaultLayerName())
{
}

// The reference count starts afresh, since the holders of the other object do not hold this one.
LayerInfo::LayerInfo(const LayerInfo& other) : VCObject(), PropertyExchangeHandler(other), Kernel::CRefCount()
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

LayerInfo& LayerInfo::operator=(const LayerInfo& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

bool LayerInfo::operator==(const LayerInfo& other) const
{
    if (this == &other)
        return true;
    // The primary flag is not compared; a caller that cares about it must check it as well.
    return m_Name == other.m_Name && m_Visible == other.m_Visible && m_Printable == other.m_Printable &&
           m_Locked == other.m_Locked && m_Colour == other.m_Colour &&
           m_MasterpageVisible == other.m_MasterpageVisible;
}

bool LayerInfo::CanEdit(bool ignoreVisibility) const
{
    // A locked layer can never be edited; the argument lifts only the demand that it be visible.
    if (ignoreVisibility)
        return !m_Locked;
    return m_Visible && !m_Locked;
}

void LayerInfo::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // The reference count is no stored state: holders count again on
    // loading.
    VCFF::Serialize(ar, m_Name);
    VCFF::Serialize(ar, m_Visible);
    VCFF::Serialize(ar, m_Printable);
    VCFF::Serialize(ar, m_Locked);
    // Schema 1 data ends after the locked flag. Reading a field the data lacks would consume bytes
    // of whatever follows, so the member keeps its present value instead.
    if (schema >= 2)
        VCFF::Serialize(ar, m_Colour);
    if (schema >= 3)
        VCFF::Serialize(ar, m_MasterpageVisible);
    // Comes after the name has passed through the archive, so storing writes the text as it was
    // before this call.
    VCTranslate::Translate(m_Name, VCTranslate::LayerName);
}

const AttributeTable<LayerInfo>& LayerInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = LayerInfo;
    // The primary flag has a row here, so copies and the property form carry it, though Serialize
    // does not store it.
    static const AttributeTable<Self> table(RUNTIME_CLASS(LayerInfo), nullptr,
        Field(&Self::m_Name, u"Name", String{}, CString(), Property | Copied),
        Field(&Self::m_Visible, u"Visible", Bool{}, true, Property | Copied),
        Field(&Self::m_Printable, u"Printable", Bool{}, true, Property | Copied),
        Field(&Self::m_Locked, u"Locked", Bool{}, false, Property | Copied),
        Field(&Self::m_IsPrimaryLayer, u"IsPrimaryLayer", Bool{}, true, Property | Copied),
        Field(&Self::m_Colour, u"Colour", Dword{}, DefaultColour, Property | Copied),
        Field(&Self::m_MasterpageVisible, u"MasterpageVisible", Bool{}, true, Property | Copied));
    return table;
}

bool LayerInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
