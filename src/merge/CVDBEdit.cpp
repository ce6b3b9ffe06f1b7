/*
 * Reads an own database file whole through CVDBparser, changes it in memory and writes it back
 * line by line. A value belongs to a field by its position alone, so inserting, deleting or moving
 * a field makes the same change in the names and in every record. Reading, replacing and deleting
 * a record go by the current index, which is 0 also when there are no records and is therefore
 * checked against the count before use.
 */
#include "merge/CVDBEdit.h"

#include <algorithm>

#include <QSaveFile>

#include "merge/CVDBparser.h"
#include "merge/OwnDatabaseFile.h"

CVDBEdit::~CVDBEdit() = default;

void CVDBEdit::Clear()
{
    m_records.clear();
    m_fieldNames.clear();
    m_nCurrent = 0;
}

bool CVDBEdit::Load(const CString& path)
{
    // Clearing comes first, so a load that fails leaves nothing of the earlier file.
    Clear();
    CVDBparser parser(GetListSeparator(), u'"');
    if (!parser.Open(path))
        return false;
    // The header counts too: a last record with fewer values must not cut
    // the fields the next save writes.
    const int fields = std::max(parser.GetFieldCount(), parser.GetHeaderFieldCount());
    if (fields <= 0)
        return false;
    for (int i = 0; i < fields; ++i)
        m_fieldNames.push_back(parser.GetFieldName(i));
    const int records = parser.GetRecordCount();
    for (int r = 0; r < records; ++r) {
        // Every record gets a slot per field. GetField answers empty text past the end of a line,
        // so with 5 fields a line of 3 values ends in 2 empty ones, and a record that cannot be
        // read stays as a row of empty values.
        auto values = std::make_unique<Values>(size_t(fields));
        if (parser.GoToRecord(r))
            for (int i = 0; i < fields; ++i)
                (*values)[size_t(i)] = parser.GetField(i);
        m_records.push_back(std::move(values));
    }
    m_nCurrent = 0;
    return true;
}

bool CVDBEdit::Save(const CString& path) const
{
    QSaveFile file(path.ToQString());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const char16_t separator = GetListSeparator();
    bool written = WriteDatabaseLine(file, m_fieldNames, separator);
    // After the first failed line the && skips the remaining writes.
    for (const auto& record : m_records)
        written = written && WriteDatabaseLine(file, *record, separator);
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CVDBEdit::GetCurrentRecord(Values& values) const
{
    if (m_nCurrent < 0 || m_nCurrent >= GetRecordCount())
        return false;
    values = *m_records[size_t(m_nCurrent)];
    return true;
}

bool CVDBEdit::SetCurrentRecord(const Values& values)
{
    if (m_nCurrent < 0 || m_nCurrent >= GetRecordCount() || values.size() != m_fieldNames.size())
        return false;
    *m_records[size_t(m_nCurrent)] = values;
    return true;
}

bool CVDBEdit::SetCurrentIndex(int index)
{
    if (index < 0 || index >= GetRecordCount())
        return false;
    m_nCurrent = index;
    return true;
}

void CVDBEdit::AddRecord()
{
    m_records.push_back(std::make_unique<Values>(m_fieldNames.size()));
    m_nCurrent = GetRecordCount() - 1;
}

bool CVDBEdit::DeleteRecord(int index)
{
    if (index != m_nCurrent || index < 0 || index >= GetRecordCount())
        return false;
    // Emptying the only record keeps the current index on a record.
    if (GetRecordCount() == 1) {
        std::fill(m_records.front()->begin(), m_records.front()->end(), CString());
        return true;
    }
    m_records.erase(m_records.begin() + index);
    // The index now names the record that followed the deleted one. Deleting the last of 3 leaves
    // index 2 with a count of 2, so it steps back to 1.
    if (m_nCurrent >= GetRecordCount())
        --m_nCurrent;
    return true;
}

bool CVDBEdit::InsertField(int index, const CString& name)
{
    // An index equal to the count is allowed and appends the field.
    if (index < 0 || index > GetFieldCount())
        return false;
    m_fieldNames.insert(m_fieldNames.begin() + index, name);
    for (auto& record : m_records) {
        // The names have already grown, so one less is the old count. SetFieldNames can leave
        // records of another length, and the insert position must lie within the record.
        record->resize(m_fieldNames.size() - 1);
        record->insert(record->begin() + index, CString());
    }
    return true;
}

bool CVDBEdit::DeleteField(int index)
{
    if (index < 0 || index >= GetFieldCount())
        return false;
    m_fieldNames.erase(m_fieldNames.begin() + index);
    for (auto& record : m_records) {
        if (index < int(record->size()))
            record->erase(record->begin() + index);
        record->resize(m_fieldNames.size());
    }
    return true;
}

namespace {
template <typename T> void MoveElement(std::vector<T>& items, int from, int to)
{
    // The elements between the two places shift by one. In A B C D, 0 to 2 gives B C A D, and 3 to
    // 1 gives A D B C.
    if (from < to)
        std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else if (to < from)
        std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}
} // namespace

bool CVDBEdit::MoveField(int from, int to)
{
    // The end itself names the last place.
    const int last = GetFieldCount() - 1;
    if (from < 0 || to < 0 || from > last + 1 || to > last + 1 || last < 0)
        return false;
    from = std::min(from, last);
    to = std::min(to, last);
    MoveElement(m_fieldNames, from, to);
    for (auto& record : m_records) {
        // A record shorter than the names would put the rotation past its end.
        record->resize(m_fieldNames.size());
        MoveElement(*record, from, to);
    }
    return true;
}

bool CVDBEdit::SetFieldName(int index, const CString& name)
{
    if (index < 0 || index >= GetFieldCount())
        return false;
    m_fieldNames[size_t(index)] = name;
    return true;
}

bool CVDBEdit::PadRecord(Values& values) const
{
    if (values.size() > m_fieldNames.size())
        return false;
    values.resize(m_fieldNames.size());
    return true;
}
