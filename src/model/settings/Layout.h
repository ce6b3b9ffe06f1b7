#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class CArchive;
class IClassProperty;
class PropertyExchange;

namespace VorelGDI {
class CRenderContextStack;
}

// One grid guide of a page layout: a column guide (a vertical line at
// XCoordinate from the page's left edge) or a row guide (a horizontal line
// at YCoordinate from its top), with a second line Gap further on when the
// gap is not zero.
class CGridGuides
{
public:
    bool m_Visible = true;
    bool m_Column = true;
    LONG m_XCoordinate = 0;
    LONG m_YCoordinate = 0;
    LONG m_Gap = 0;

    bool operator==(const CGridGuides&) const = default;

    void Serialize(CArchive& ar);
    bool ExchangeProperties(PropertyExchange& ex);
    // Draws the guide's lines across the page rectangle in the current pen.
    void Draw(VorelGDI::CRenderContextStack& context, const CRect& page) const;
};

using CGridGuidesArray = std::vector<CGridGuides>;

// Schema 0, a 32-bit count, then each guide.
void SerializeGridGuides(CArchive& ar, CGridGuidesArray& guides);

// A page's layout: margins, columns and rows with their gaps, bleed, the
// mirror and centre-guide switches and the grid guides.
//
// Stored forms: docs/formats.md "Page layout".
class Layout : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(Layout)

public:
    static constexpr int kSchema = 3;
    static constexpr LONG kDefaultGap = 9000;

    Layout() = default;
    Layout(const Layout& other);
    Layout& operator=(const Layout& other);
    ~Layout() override = default;

    bool operator==(const Layout& other) const;
    bool operator!=(const Layout& other) const { return !(*this == other); }

    // Left, top, right and bottom margins.
    const CRect& GetMargins() const { return m_Margins; }
    void SetMargins(const CRect& margins) { m_Margins = margins; }
    bool HasMargins() const;

    int GetGridGuideCount() const { return static_cast<int>(m_GridGuides.size()); }
    // Null out of range.
    CGridGuides* GetGridGuide(int index);
    const CGridGuides* GetGridGuide(int index) const;
    void AddGridGuide(const CGridGuides& guide) { m_GridGuides.push_back(guide); }
    // CInvalidArgException for an index outside the guides (at most the
    // count when inserting, which appends).
    void InsertGridGuide(const CGridGuides& guide, int index);
    void RemoveGridGuide(int index);
    void RemoveAllGridGuides() { m_GridGuides.clear(); }
    // Replaces the grid guides by those the columns and rows give on a page
    // of that size: one guide on the centre line of each gap between two
    // columns (rows), carrying the gap.
    void MakeGridGuides(LONG pageWidth, LONG pageHeight);

    // Schema 3; schemas 0 to 3 are read. The centre guides travel only in
    // the named properties.
    void Serialize(CArchive& ar) override;
    // "Margins", "Columns", "Rows", "ColGap", "RowGap", "Mirror", "Bleed",
    // "CentreGuides" and "GridGuides" (one "_item" per guide).
    bool ExchangeProperties(PropertyExchange& ex) override;

    CRect m_Margins{0, 0, 0, 0};
    LONG m_Columns = 1;
    LONG m_Rows = 1;
    // An eighth of an inch; the named properties' default is 0.
    LONG m_ColGap = kDefaultGap;
    LONG m_RowGap = kDefaultGap;
    bool m_Mirror = false;
    LONG m_Bleed = 0;
    bool m_CentreGuides = false;
    CGridGuidesArray m_GridGuides;

};
