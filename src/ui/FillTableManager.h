#pragma once

#include <vector>

class FillTable;

// The application's galleries in the order the gallery panel offers them:
// linear, elliptical and conical gradients, bitmaps, then the fills, line
// fills and text fills used lately; and which one the panel shows.
class FillTableManager
{
public:
    static constexpr int kTableCount = 7;

    FillTableManager();
    virtual ~FillTableManager();

    // i must be 0 to 6.
    FillTable* GetTable(int i) const { return m_tables[std::size_t(i)]; }
    int GetCurrent() const { return m_nCurrent; }
    void SetCurrent(int current) { m_nCurrent = current; }
    FillTable* GetCurrentTable() const { return GetTable(m_nCurrent); }

private:
    std::vector<FillTable*> m_tables;
    int m_nCurrent = 0;
};

// Made on first use; making it scans the bitmap folders.
FillTableManager& GetFillTableManager();
