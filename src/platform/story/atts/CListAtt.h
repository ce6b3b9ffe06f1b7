#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

template <typename Owner> class AttributeTable;

namespace Story {

class CGlyphAttsDelta;

// One level of a paragraph list: the marker (bullet text, or text around
// the numbers of levels), its number format and start, its alignment, the
// indents and gaps, and the character attributes of the marker.
class CListAtt : public CAtt
{
    DECLARE_SERIAL(CListAtt)
public:
    // A run of the marker: literal text, or (level >= 0) the number of that
    // list level.
    struct MarkerPart
    {
        CString text;
        int level = -1;
        bool operator==(const MarkerPart&) const = default;
    };
    static constexpr int kMaxLevels = 9;
    static constexpr int kMaxMarkerParts = 64;

    // The type, marker, number format, start, alignment, indents, tab
    // position, gap and the marker's text values.
    static const AttributeTable<CListAtt>& GetAttributeTable();

    CListAtt() = default;
    explicit CListAtt(int type) : m_nType(type) {}
    CListAtt(const CListAtt&) = default;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    const std::vector<MarkerPart>& GetMarker() const { return m_marker; }
    void SetMarker(std::vector<MarkerPart> marker) { m_marker = std::move(marker); }
    // The marker as text, with each number shown by `numbers[level]`.
    CString GetMarkerText(const std::vector<CString>& numbers = {}) const;
    int GetNumberFormat() const { return m_nNumberFormat; }
    void SetNumberFormat(int format) { m_nNumberFormat = format; }
    int GetStartNumber() const { return m_nStart; }
    void SetStartNumber(int start) { m_nStart = start; }
    int GetAlignment() const { return m_nAlign; }
    void SetAlignment(int align) { m_nAlign = align; }
    int GetLeftIndent() const { return m_nLeftIndent; }
    void SetLeftIndent(int v) { m_nLeftIndent = v; }
    int GetFirstIndent() const { return m_nFirstIndent; }
    void SetFirstIndent(int v) { m_nFirstIndent = v; }
    int GetTabPosition() const { return m_nTabPosition; }
    void SetTabPosition(int v) { m_nTabPosition = v; }
    int GetNumberGap() const { return m_nNumberGap; }
    void SetNumberGap(int v) { m_nNumberGap = v; }
    // The marker's character attributes replace, they do not merge: the
    // caller builds the whole delta it wants the marker to have.
    const CGlyphAttsDelta* GetGlyphAttsDelta() const { return m_glyphDelta.get(); }
    void SetGlyphAttsDelta(const CGlyphAttsDelta* delta);
    // False for a type, format, alignment or marker level out of range.
    bool IsValid() const;

    size_t GetHash() const override;
    CListAtt* Clone() const override { return new CListAtt(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    bool ExchangeValues(PropertyExchange& ex);
    int m_nType = ParaList::None;
    std::vector<MarkerPart> m_marker;
    int m_nNumberFormat = NumberFormat::Decimal;
    int m_nStart = 1;
    int m_nAlign = Align::Left;
    int m_nLeftIndent = 0;
    int m_nFirstIndent = 0;
    int m_nTabPosition = 0;
    int m_nNumberGap = 0;
    Kernel::CPtr<const CGlyphAttsDelta> m_glyphDelta;
};

} // namespace Story
