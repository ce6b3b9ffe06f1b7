#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;
class IClassProperty;

namespace VorelGDI {

class CColourVisitor;

// The stops of a gradient fill: colours at whole positions from 0 (the
// start) to 10000 (the end), kept in position order. A transparency's
// colours are grey levels (CMonoColour). Between two pairs the colour
// blends in a straight line; before the first and after the last it is
// that pair's colour.
class ColourIntPairs
{
public:
    static constexpr int MaxPosition = 10000;

    ColourIntPairs();
    ColourIntPairs(const ColourIntPairs& other);
    ColourIntPairs& operator=(const ColourIntPairs& other);
    ColourIntPairs(ColourIntPairs&&) noexcept;
    ColourIntPairs& operator=(ColourIntPairs&&) noexcept;
    ~ColourIntPairs();

    // Keeps a copy of the colour, after any pair at the same position.
    // Throws CInvalidArgException for a position outside 0..10000.
    void Add(int position, const CColour& colour);
    void RemoveAll() { m_Pairs.clear(); }
    // Index 0 .. GetCount() - 1; out of range throws CInvalidArgException.
    void Delete(int index);
    // A stop moved or recoloured in place; Sort puts the list back in
    // position order (equal positions keep their order).
    void SetPosition(int index, int position);
    void SetColour(int index, const CColour& colour);
    void Sort();

    int GetCount() const { return static_cast<int>(m_Pairs.size()); }
    bool IsEmpty() const { return m_Pairs.empty(); }
    // Index 0 .. GetCount() - 1.
    int GetPosition(int index) const { return m_Pairs.at(size_t(index)).first; }
    const CColour& GetColour(int index) const { return *m_Pairs.at(size_t(index)).second; }

    // The tinted colour word and the colour's alpha at a position (any
    // value; outside 0..10000 the nearer end). Black and opaque when empty.
    DWORD GetRGBAt(double position) const;
    BYTE GetAlphaAt(double position) const;
    // For a transparency: the grey level at the position (its luminance
    // when the colour is not a grey). Opaque when empty.
    BYTE GetLevelAt(double position) const;

    // Offers the visitor each pair's colour, in position order.
    void AcceptColours(CColourVisitor& visitor);

    bool operator==(const ColourIntPairs& other) const;
    bool operator!=(const ColourIntPairs& other) const { return !(*this == other); }

    // A count, then each pair's position (a long) and colour (by class).
    // Positions out of range or out of order throw CArchiveException.
    void Serialize(CArchive& ar);
    // One child of the key per pair, with "Position" and a "Colour" child.
    void WriteProperties(IClassProperty* node, const CString& key) const;
    // False (this list untouched) when a child holds no position in range
    // or no colour; the node's pairs replace this list.
    bool ReadProperties(IClassProperty* node, const CString& key);

private:
    // The value of the pairs' colours at the position, blended between the
    // two around it; empty without pairs.
    template <typename Value, typename Blend>
    auto ValueAt(double position, Value value, Blend blend,
                 decltype(value(std::declval<const CColour&>())) empty) const;

    std::vector<std::pair<int, Kernel::ClonePtr<CColour>>> m_Pairs;
};

} // namespace VorelGDI
