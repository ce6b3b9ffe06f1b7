#include "settings/FillTable.h"

#include "settings/FillTableHint.h"
#include "settings/UpdateHint.h"

#include "platform/gdi/CFill.h"
#include "platform/mfc/CException.h"

FillTable::~FillTable() = default;

void FillTable::EnsureLoaded()
{
    if (m_bLoaded)
        return;
    Load();
    m_bLoaded = true;
}

int FillTable::GetCount()
{
    EnsureLoaded();
    return static_cast<int>(m_entries.size());
}

VorelGDI::CFill* FillTable::GetFill(int i)
{
    EnsureLoaded();
    if (i < 0 || size_t(i) >= m_entries.size())
        AfxThrowInvalidArgException();
    return m_entries[size_t(i)].get();
}

int FillTable::Find(const VorelGDI::CFill& fill)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (*m_entries[i] == fill)
            return int(i);
    return -1;
}

void FillTable::Add(const VorelGDI::CFill& fill)
{
    const int existing = Find(fill);
    if (existing >= 0)
        m_entries.erase(m_entries.begin() + existing);
    m_entries.emplace_back(fill.Clone());
    // Equal entries left before stay; none is added.
    if (m_distinct == Distinct::No)
        m_distinct = Distinct::Unknown;
}

void FillTable::Clear()
{
    m_entries.clear();
    m_distinct = Distinct::Yes;
}

void FillTable::Append(VorelGDI::CFill* fill)
{
    m_entries.emplace_back(fill);
    m_distinct = Distinct::Unknown;
}

bool FillTable::HasNoEqualEntries()
{
    EnsureLoaded();
    if (m_distinct == Distinct::Unknown) {
        m_distinct = Distinct::Yes;
        for (size_t i = 0; i < m_entries.size() && m_distinct == Distinct::Yes; ++i)
            for (size_t j = i + 1; j < m_entries.size(); ++j)
                if (*m_entries[i] == *m_entries[j]) {
                    m_distinct = Distinct::No;
                    break;
                }
    }
    return m_distinct == Distinct::Yes;
}

void FillTable::CopyEntriesFrom(FillTable& other)
{
    if (&other == this)
        return;
    EnsureLoaded();
    Clear();
    if (!other.HasNoEqualEntries()) {
        for (int i = 0; i < other.GetCount(); ++i)
            Add(*other.GetFill(i));
        return;
    }
    m_entries.reserve(other.m_entries.size());
    for (const auto& entry : other.m_entries)
        m_entries.emplace_back(entry->Clone());
}

void FillTable::RemoveAt(int i)
{
    EnsureLoaded();
    if (i < 0 || i >= int(m_entries.size()))
        throw CInvalidArgException();
    std::unique_ptr<VorelGDI::CFill> removed = std::move(m_entries[std::size_t(i)]);
    m_entries.erase(m_entries.begin() + i);
    FillTableHint hint(removed.get(), this);
    UpdateAllDocuments(nullptr, FillTableHint::kRemoved, &hint);
}
