/*
 * Describes one slide through a single attribute table, from which comparison, the archive record
 * and the property form all work. The table's rows pair a member with its key, its default and a
 * value type that knows how to read and write it. Excluded layers need a value type of their own,
 * defined here, because they are a list of varying length. Input with a negative layer index is
 * refused in both forms: the archive throws, the property form returns false.
 */
#include "document/print/PublishPDFPageSettings.h"

#include <algorithm>

#include "document/print/BoundedValueRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr int kSchema = 1;

void Refuse()
{
    throw CArchiveException(CArchiveException::badIndex);
}

// Layer indices: a double-word count and longs in the archive, an "_item"
// child with a "Value" each in the property form (left out when none).
struct LayerList : Attr::PlainValue<std::vector<int>>
{
    // More layers than a spread can hold.
    static constexpr unsigned kMostLayers = 1u << 16;

    // Loading fills a local list and moves it into the value only once every index has passed, so
    // a throw leaves the value as it was.
    void Serialize(CArchive& ar, std::vector<int>& value) const
    {
        if (ar.IsStoring()) {
            int count = int(value.size());
            VCFF::SerializeAsDWord(ar, count);
            for (int layer : value)
                Attr::SerializeAsLong(ar, layer);
            return;
        }
        int count = 0;
        VCFF::SerializeAsDWord(ar, count);
        // The negative test comes first, because the cast would turn -1 into a huge unsigned
        // number. A count of 65536 still passes, 65537 is refused before any index is read.
        if (count < 0 || unsigned(count) > kMostLayers)
            Refuse();
        std::vector<int> read;
        for (int i = 0; i < count; ++i) {
            int layer = 0;
            Attr::SerializeAsLong(ar, layer);
            if (layer < 0)
                Refuse();
            read.push_back(layer);
        }
        value = std::move(read);
    }
    // Unlike the archive form, this clears the value before reading and may leave it half filled
    // when it returns false. SetProperties therefore loads into a copy.
    bool Exchange(PropertyExchange& ex, const char16_t* key, std::vector<int>& value, const std::vector<int>&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!value.empty()) {
                IClassProperty* items = node->AddChild(key);
                for (int layer : value)
                    WriteIntProperty(items->AddChild(u"_item"), u"Value", layer);
            }
            return true;
        }
        value.clear();
        IClassProperty* items = node->FindChild(key);
        // A missing child means no excluded layers, matching the storing side, which writes none
        // for an empty list.
        if (!items)
            return true;
        QVector<IClassProperty*> children;
        items->GetChildren(u"_item", children);
        for (IClassProperty* child : children) {
            // Starts at -1 so that an index left unset fails the test below.
            LONG layer = -1;
            if (!ReadLongValue(child, u"Value", layer) || layer < 0)
                return false;
            value.push_back(int(layer));
        }
        return true;
    }
    // Gives a list that differs from the default, being one element longer: an empty default with
    // seed 0 becomes a list holding just 1.
    std::vector<int> Other(const std::vector<int>& def, int seed) const
    {
        std::vector<int> other = def;
        other.push_back(seed + 1);
        return other;
    }
};

} // namespace

const AttributeTable<PublishPDFPageSettings>& PublishPDFPageSettings::GetAttributeTable()
{
    using namespace Attr;
    using Self = PublishPDFPageSettings;
    // Built once, on the first call, and shared by all slides. A member without a row here would
    // be neither compared nor saved.
    static const AttributeTable<Self> table(nullptr, nullptr,
        Field(&Self::m_nPage, u"Page", BoundedInt{}, 0, Stored),
        Field(&Self::m_nTransition, u"Transition", BoundedInt{{}, 0, kLastTransition}, 0, Stored),
        Field(&Self::m_fDuration, u"Duration", Seconds{}, 0.0f, Stored),
        Field(&Self::m_ExcludedLayers, u"ExcludedLayers", LayerList{}, std::vector<int>(), Stored),
        Field(&Self::m_strMediaPath, u"MediaPath", String{}, CString(), Stored));
    return table;
}

bool PublishPDFPageSettings::operator==(const PublishPDFPageSettings& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

bool PublishPDFPageSettings::IsLayerExcluded(int layer) const
{
    return std::find(m_ExcludedLayers.begin(), m_ExcludedLayers.end(), layer) != m_ExcludedLayers.end();
}

void PublishPDFPageSettings::Serialize(CArchive& ar)
{
    Attr::SerializeCheckedRecord(GetAttributeTable(), ar, *this, kSchema);
}

bool PublishPDFPageSettings::GetProperties(IClassProperty* node) const
{
    PropertyExchange ex(node, PropertyExchange::Store);
    // One exchange routine serves both directions and so takes a mutable object, hence the cast;
    // the direction comes from the Store flag.
    return Attributes::Exchange(GetAttributeTable(), ex, const_cast<PublishPDFPageSettings&>(*this));
}

bool PublishPDFPageSettings::SetProperties(IClassProperty* node)
{
    // Reading goes into a copy that replaces this object only on success, so a refused value
    // leaves the slide unchanged.
    PublishPDFPageSettings read(*this);
    PropertyExchange ex(node, PropertyExchange::Load);
    if (!Attributes::Exchange(GetAttributeTable(), ex, read))
        return false;
    *this = std::move(read);
    return true;
}
