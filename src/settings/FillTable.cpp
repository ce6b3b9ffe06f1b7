#include "settings/FillTable.h"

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
}

void FillTable::Clear()
{
    m_entries.clear();
}

void FillTable::Append(VorelGDI::CFill* fill)
{
    m_entries.emplace_back(fill);
}
