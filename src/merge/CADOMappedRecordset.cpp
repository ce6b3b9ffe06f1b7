/*
 * Keeps each record's exclusion flag twice: by record index for the current rows, and by a hash of
 * the record's texts for the time when rows are fetched again or saved. Before a repeated query
 * the index flags are gathered into the hash map, and after it the map is spread over the new
 * rows, whatever order they came in. The moving methods step with the base class and pass over
 * flagged records, so they share its current position.
 */
#include "merge/CADOMappedRecordset.h"

#include "model/PropertyFunctions.h"
#include "platform/kernel/Hash.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"

IMPLEMENT_SERIAL(CADOMappedRecordset, CADORecordset, 10 | VERSIONABLE_SCHEMA)

CADOMappedRecordset::CADOMappedRecordset() = default;

CADOMappedRecordset::CADOMappedRecordset(CADODatabase* database) : CADORecordset(database) {}

// Open closes the recordset before it calls this, so the gathering is skipped there and the map
// keeps what it last held. When the query fails, the map still holds the choices for a later one.
bool CADOMappedRecordset::Requery()
{
    if (IsOpen())
        StoreSelection();
    if (!CADORecordset::Requery())
        return false;
    ApplySelection();
    return true;
}

void CADOMappedRecordset::Exclude(int record)
{
    if (record >= 0 && size_t(record) < m_flags.size())
        m_flags[size_t(record)] = 1;
}

void CADOMappedRecordset::Include(int record)
{
    if (record >= 0 && size_t(record) < m_flags.size())
        m_flags[size_t(record)] = 0;
}

bool CADOMappedRecordset::IsExcluded(int record) const
{
    return record >= 0 && size_t(record) < m_flags.size() && m_flags[size_t(record)] != 0;
}

int CADOMappedRecordset::GetIncludedCount() const
{
    if (!IsOpen())
        return 0;
    int count = 0;
    for (int record = 0; record < GetRecordCount(); ++record)
        count += IsExcluded(record) ? 0 : 1;
    return count;
}

int CADOMappedRecordset::GetIncludedIndex() const
{
    if (!IsOpen())
        return 0;
    int count = 0;
    for (int record = 0; record < GetCurrentRecord(); ++record)
        count += IsExcluded(record) ? 0 : 1;
    return count;
}

std::uint32_t CADOMappedRecordset::GetRecordHash() const
{
    std::uint32_t hash = 0;
    // XOR gives the same hash when the source returns the columns in another order.
    for (int column = 0; column < GetColumnCount(); ++column)
        hash ^= Kernel::GetHash(CString(GetColumnText(column)));
    return hash;
}

void CADOMappedRecordset::StoreSelection()
{
    if (!IsOpen())
        return;
    const int here = GetCurrentRecord();
    m_selection.clear();
    // A later record with the same texts overwrites an earlier one.
    for (bool on = MoveFirst(); on; on = MoveNext())
        m_selection[GetRecordHash()] = IsExcluded(GetCurrentRecord()) ? 1 : 0;
    MoveTo(here);
}

void CADOMappedRecordset::ApplySelection()
{
    m_flags.assign(size_t(GetRecordCount()), 0);
    for (bool on = MoveFirst(); on; on = MoveNext()) {
        // Records with the same texts share one entry, so they come out with the same flag.
        const auto found = m_selection.find(GetRecordHash());
        m_flags[size_t(GetCurrentRecord())] = found != m_selection.end() && found->second != 0 ? 1 : 0;
    }
    MoveFirst();
}

bool CADOMappedRecordset::IsCurrentExcluded() const
{
    return IsExcluded(GetCurrentRecord());
}

bool CADOMappedRecordset::MoveFirstIncluded()
{
    bool on = MoveFirst();
    while (on && IsCurrentExcluded())
        on = MoveNext();
    return on;
}

bool CADOMappedRecordset::MoveNextIncluded()
{
    bool on = MoveNext();
    while (on && IsCurrentExcluded())
        on = MoveNext();
    return on;
}

bool CADOMappedRecordset::MovePreviousIncluded()
{
    bool on = MovePrevious();
    while (on && IsCurrentExcluded())
        on = MovePrevious();
    return on;
}

bool CADOMappedRecordset::MoveLastIncluded()
{
    bool on = MoveLast();
    while (on && IsCurrentExcluded())
        on = MovePrevious();
    return on;
}

bool CADOMappedRecordset::MoveToIncluded(int n)
{
    if (!MoveFirstIncluded())
        return false;
    for (int step = 0; step < n; ++step) {
        // The search may walk over excluded records before it fails: with flags 0, 0, 1 a step
        // from record 1 tries record 2 and runs off the end, and the saved index brings it back to
        // 1.
        const int here = GetCurrentRecord();
        if (!MoveNextIncluded()) {
            // Out of included records: back to the last one.
            MoveTo(here);
            break;
        }
    }
    return true;
}

bool CADOMappedRecordset::GetProperties(IClassProperty* node)
{
    if (!CADORecordset::GetProperties(node))
        return false;
    // While nothing is open this leaves the map alone, so a selection loaded earlier is written
    // back unchanged.
    StoreSelection();
    if (m_selection.empty() && !node->WritesAllValues())
        return true;
    IClassProperty* map = node->AddChild(u"MapChecked");
    for (const auto& [hash, flag] : m_selection) {
        IClassProperty* item = map->AddChild(u"_item");
        CP_PutUIntValue(item, u"_first", hash);
        CP_PutIntValue(item, u"_second", flag);
    }
    return true;
}

bool CADOMappedRecordset::SetProperties(IClassProperty* node)
{
    if (!CADORecordset::SetProperties(node))
        return false;
    m_selection.clear();
    if (IClassProperty* map = node->FindChild(u"MapChecked")) {
        QVector<IClassProperty*> items;
        map->GetChildren(u"_item", items);
        for (IClassProperty* item : items) {
            DWORD hash = 0;
            int flag = 0;
            if (!CP_GetUIntValue(item, u"_first", hash) || !CP_GetIntValue(item, u"_second", flag))
                continue;
            m_selection[hash] = flag;
        }
    }
    // With rows open the flags change at once; otherwise they are emptied and the map waits for
    // the next query.
    ApplySelection();
    return true;
}
