#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

namespace Table {

// Which cells of a table a cell style of a format covers. Columns and rows
// are given as positions: above 0 one-based from the first, below 0 from
// the last (-1 the last), and 0 as the last position is the last body
// column (row). A modulus repeats a pattern of the body: a body column is
// covered when its offset from the first body column, taken modulo the
// period, lies between first and last.
class CellRule
{
public:
    struct Modulus
    {
        int period = 1;
        int first = 0;
        int last = 0;
        bool operator==(const Modulus&) const = default;
    };

    CellRule() = default;
    CellRule(int x1, int x2, int y1, int y2) : m_nX1(x1), m_nX2(x2), m_nY1(y1), m_nY2(y2) {}

    int GetX1() const { return m_nX1; }
    int GetX2() const { return m_nX2; }
    int GetY1() const { return m_nY1; }
    int GetY2() const { return m_nY2; }
    const Modulus& GetXMod() const { return m_xMod; }
    const Modulus& GetYMod() const { return m_yMod; }
    void SetXMod(int period, int first, int last) { m_xMod = {period, first, last}; }
    void SetYMod(int period, int first, int last) { m_yMod = {period, first, last}; }
    // The position of the rule's cell style in its format's list.
    int GetFormat() const { return m_nFormat; }
    void SetFormat(int format) { m_nFormat = format; }

    // Whether the rule covers the cell of a table of that size; borders are
    // header columns, header rows, footer columns and footer rows.
    bool Covers(CPoint cell, CSize tableSize, const CRect& borders) const;
    // The block of a table of that size the rule was made from (right and
    // bottom excluded); a sample's rule gives its region back.
    CRect GetRect(CSize tableSize, const CRect& borders) const;

    bool operator==(const CellRule&) const = default;

private:
    int m_nX1 = 1;
    int m_nX2 = 0;
    int m_nY1 = 1;
    int m_nY2 = 0;
    Modulus m_xMod;
    Modulus m_yMod;
    int m_nFormat = 0;
};

} // namespace Table
