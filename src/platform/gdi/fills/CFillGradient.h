#pragma once

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/mfc/CPoint.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

class CColourVisitor;

// The base of the fills whose colour runs along control points: the
// colour pairs (positions 0 to 10000) and the start and end control points
// in document units. The default runs from black at the start to white at
// the end over (0, 0) to (72000, 0).
class CFillGradient : public CFill
{
    DECLARE_DYNAMIC(CFillGradient)

public:
    static const AttributeTable<CFillGradient>& GetAttributeTable();
    ~CFillGradient() override = default;

    const ColourIntPairs& GetColourIntPairs() const { return m_Pairs; }
    ColourIntPairs& GetColourIntPairs() { return m_Pairs; }
    // Keeps a copy.
    void SetColourIntPairs(const ColourIntPairs& pairs) { m_Pairs = pairs; }
    // The stops: added in order, deleted by index, sorted after a move.
    void Add(int position, const CColour& colour) { m_Pairs.Add(position, colour); }
    void Delete(int index) { m_Pairs.Delete(index); }
    void Sort() { m_Pairs.Sort(); }

    CPoint GetStart() const { return m_Start; }
    CPoint GetEnd() const { return m_End; }
    void SetControlPoints(const POINT& start, const POINT& end);
    // Start and end.
    std::vector<CPoint> GetControls() const override { return {m_Start, m_End}; }
    void SetControls(const std::vector<CPoint>& points) override;
    // From the middle of the left edge to the middle of the right one.
    void SetDefaultControls(const CRect& bounds) override;
    // The colours of the pairs, start to end.
    void AcceptColours(CColourVisitor& visitor) override;

    // Maps the control points.
    void Transform(const V2DLtGeneral& transform) override;

    // After the fill's base part: schema 1, the two control points, the pairs.
    void Serialize(CArchive& ar) override;

protected:
    // "Start", "End" and one "Pair" child per stop.
    bool ExchangeProperties(PropertyExchange& ex) override;
    CFillGradient();
    CFillGradient(const CFillGradient&) = default;
    CFillGradient& operator=(const CFillGradient&) = default;

    bool IsEqual(const CFill& other) const override;

private:
    ColourIntPairs m_Pairs;
    CPoint m_Start;
    CPoint m_End;
};

} // namespace VorelGDI
