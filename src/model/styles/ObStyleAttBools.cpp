/*
 * Keeps an ordered list of attribute ids and moves it to and from archives and property nodes.
 * Membership tests scan the list, so order is kept and duplicates are possible wherever ids come
 * in without a test, as through Append or a load. Serialize, GetProperties and SetProperties go
 * through one attribute table, whose single row hands the list to IdList for both forms. The
 * archive path checks the schema first and completes older lists once the row has been read.
 */
#include "model/styles/ObStyleAttBools.h"

#include <QSet>
#include <QStringList>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(ObStyleAttBools, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 2;
constexpr const char16_t* kListKey = u"AttBools2";
// Looked for on loading only; storing writes the text under kListKey.
constexpr const char16_t* kOldListKey = u"AttBools";
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kValueKey = u"_value";

// Every id a style can define, as inclusive ranges.
constexpr int kAllRanges[][2] = {{1, 7}, {51, 63}, {101, 304}, {400, 829}, {902, 1058}};

// The filter-effect lighting group, and the two lighting ids added to it
// later: sets of schema 1 that hold the group gain them on loading.
constexpr int kLightingGroupId = 750;
constexpr int kLightingBlurId = 782;
constexpr int kLightingDepthId = 783;
} // namespace

// The base is default-built rather than copied, so the ids are all a copy takes over.
ObStyleAttBools::ObStyleAttBools(const ObStyleAttBools& other) : VCObject(), m_Ids(other.m_Ids)
{
}

ObStyleAttBools& ObStyleAttBools::operator=(const ObStyleAttBools& other)
{
    m_Ids = other.m_Ids;
    return *this;
}

ObStyleAttBools& ObStyleAttBools::CopyFrom(const ObStyleAttBools& other)
{
    m_Ids = other.m_Ids;
    return *this;
}

// Order plays no part: 1 7 equals 7 1. Testing one direction is enough when this list has no
// duplicates, since n different ids found in a list of length n fill it completely.
bool ObStyleAttBools::Equals(const ObStyleAttBools& other) const
{
    if (m_Ids.size() != other.m_Ids.size())
        return false;
    for (int id : m_Ids) {
        if (!other.Contains(id))
            return false;
    }
    return true;
}

void ObStyleAttBools::Clear()
{
    m_Ids.clear();
}

void ObStyleAttBools::Add(int id)
{
    if (!Contains(id))
        m_Ids.append(id);
}

// Nothing is added when last is below first. Each id is looked up first, so the cost grows with
// the list length as well as the range.
void ObStyleAttBools::AddRange(int first, int last)
{
    for (int id = first; id <= last; ++id)
        Add(id);
}

// On an empty list this gives 7 + 13 + 204 + 430 + 157 = 811 ids, in the order of the ranges; ids
// already present keep their place.
void ObStyleAttBools::AddAll()
{
    for (const auto& range : kAllRanges)
        AddRange(range[0], range[1]);
}

void ObStyleAttBools::Append(int id)
{
    m_Ids.append(id);
}

// After Append has made a duplicate, one call leaves the later occurrence, and Contains still
// answers true.
void ObStyleAttBools::Remove(int id)
{
    const qsizetype index = m_Ids.indexOf(id);
    if (index >= 0)
        m_Ids.removeAt(index);
}

void ObStyleAttBools::RemoveRange(int first, int last)
{
    m_Ids.removeIf([first, last](int id) { return id >= first && id <= last; });
}

bool ObStyleAttBools::Contains(int id) const
{
    return m_Ids.contains(id);
}

// Hashes the longer list and probes it with the shorter one, so the cost is about the sum of both
// lengths instead of their product.
bool ObStyleAttBools::SharesAny(const ObStyleAttBools& other) const
{
    const ObStyleAttBools& small = m_Ids.size() <= other.m_Ids.size() ? *this : other;
    // Compares addresses, not contents, to pick whichever list was not taken as the small one.
    const ObStyleAttBools& large = &small == this ? other : *this;
    if (small.m_Ids.isEmpty())
        return false;
    const QSet<int> ids(large.m_Ids.cbegin(), large.m_Ids.cend());
    for (int id : small.m_Ids) {
        if (ids.contains(id))
            return true;
    }
    return false;
}

namespace {

// The ids: in the property form one text of the ids in list order (a
// list of the older form is read too), in the archive the count and the
// ids; a negative count is refused.
struct IdList : Attr::PlainValue<QVector<int>>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, QVector<int>& ids, const QVector<int>&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            QStringList parts;
            parts.reserve(ids.size());
            for (int id : ids)
                parts.append(QString::number(id));
            node->SetValue(CString(key), CVariant(CString(parts.join(u' '))));
            return true;
        }
        // A read replaces the ids, with none when neither form is there.
        ids.clear();
        // The older list wins when both forms are present, and the text is then not looked at.
        if (IClassProperty* list = node->FindChild(CString(kOldListKey))) {
            QVector<IClassProperty*> items;
            list->GetChildren(CString(kItemKey), items);
            for (IClassProperty* item : items) {
                int id = 0;
                // An item without a readable number is skipped, and the rest of the list still
                // loads.
                if (CP_GetInt(item, kValueKey, id))
                    ids.append(id);
            }
            return true;
        }
        CString text;
        if (ReadStringValue(node, key, text)) {
            // Repeated spaces yield no empty parts, and a part that is no integer is dropped: "3 x
            // 11" loads as 3 and 11.
            const QStringList parts = text.ToQString().split(u' ', Qt::SkipEmptyParts);
            for (const QString& part : parts) {
                bool ok = false;
                const int id = part.toInt(&ok);
                if (ok)
                    ids.append(id);
            }
        }
        return true;
    }
    void Serialize(CArchive& ar, QVector<int>& ids) const
    {
        if (ar.IsStoring()) {
            ar << static_cast<LONG>(ids.size());
            for (int id : ids)
                ar << static_cast<LONG>(id);
            return;
        }
        LONG count = 0;
        ar >> count;
        // Checked before the list is cleared, so a refused count leaves the ids as they were.
        if (count < 0)
            throw CArchiveException(CArchiveException::badIndex);
        ids.clear();
        // Grown id by id: a damaged count ends at the end of the archive
        // instead of reserving memory for it.
        for (LONG i = 0; i < count; ++i) {
            LONG id = 0;
            ar >> id;
            ids.append(id);
        }
    }
    QVector<int> Other(const QVector<int>&, int seed) const { return {3 + seed, 11, 902}; }
};

} // namespace

const AttributeTable<ObStyleAttBools>& ObStyleAttBools::GetAttributeTable()
{
    static const AttributeTable<ObStyleAttBools> table(
        RUNTIME_CLASS(ObStyleAttBools), nullptr,
        Attr::Field(&ObStyleAttBools::m_Ids, kListKey, IdList{}, QVector<int>(), Attr::Stored));
    return table;
}

void ObStyleAttBools::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // Thrown before the row is read, so an unknown schema leaves the list untouched.
    if (ar.IsLoading() && (schema < 1 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    // Must follow the row's read, because it looks at the ids just loaded: a schema 1 list of 3
    // 750 becomes 3 750 782 783.
    if (ar.IsLoading() && schema == 1 && m_Ids.contains(kLightingGroupId)) {
        m_Ids.append(kLightingBlurId);
        m_Ids.append(kLightingDepthId);
    }
}

bool ObStyleAttBools::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

// Answers true whatever the exchange returns; a node with neither form leaves an empty list.
bool ObStyleAttBools::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
