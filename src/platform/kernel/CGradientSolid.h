#pragma once

#include <utility>
#include <vector>

#include "platform/kernel/CGradient.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace Kernel {

// A gradient of colour stops and alpha stops, each at a location from 0 to
// 1 with a midpoint: the fraction of the way to the next stop at which the
// blend is half of each. Stops are kept in location order. With no colour
// stops the colour is black; with no alpha stops the gradient is opaque.
//
// The percentage setting (0 to 100) is the linearity of the blend between
// stops: at 100 the blend runs in a straight line on each side of the
// midpoint; lower settings mix in an eased (smooth-step) blend, wholly so
// at 0.
class CGradientSolid : public CGradient, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CGradientSolid)

public:
    struct ColourStop
    {
        double location = 0;
        double midpoint = 0.5;
        DWORD rgb = 0;
        bool operator==(const ColourStop&) const = default;
    };
    struct AlphaStop
    {
        double location = 0;
        double midpoint = 0.5;
        BYTE alpha = 255;
        bool operator==(const AlphaStop&) const = default;
    };

    static constexpr int MaxPercentage = 100;

    CGradientSolid() = default;
    CGradientSolid(const CGradientSolid&) = default;
    CGradientSolid& operator=(const CGradientSolid&) = default;

    CGradientSolid* Clone() const override { return new CGradientSolid(*this); }
    DWORD GetRGBValue(double t) const override;
    BYTE GetAlphaValue(double t) const override;

    int GetPercentage() const { return m_nPercentage; }
    // Throws CInvalidArgException outside 0..100.
    void SetPercentage(int percentage);

    const std::vector<ColourStop>& GetColourStops() const { return m_ColourStops; }
    const std::vector<AlphaStop>& GetAlphaStops() const { return m_AlphaStops; }
    // Inserts the stop after any stop at the same location. Throws
    // CInvalidArgException for a location or midpoint outside 0..1.
    void AddColourStop(double location, DWORD rgb, double midpoint = 0.5);
    void AddAlphaStop(double location, BYTE alpha, double midpoint = 0.5);
    void RemoveAllStops();

    // The percentage and the two lists of stops.
    static const AttributeTable<CGradientSolid>& GetAttributeTable();

    // Schema 1: the percentage, then the colour stops and the alpha stops,
    // each a count and (location, midpoint, value). Stops out of range or
    // out of order throw CArchiveException.
    void Serialize(CArchive& ar) override;
    // "Percentage" and one child per stop ("ColourStop", "AlphaStop").
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The weight of the next stop at u (0..1) of the way between two stops,
    // for a midpoint and a percentage setting.
    static double Weight(double u, double midpoint, int percentage);

protected:
    bool IsEqual(const CGradient& other) const override;

private:
    // The segment around t of stops at the given locations: index i of the
    // stop before and the weight of stop i + 1; false when t lies at or
    // beyond an end (i is then that end).
    template <typename Stop>
    static bool Locate(const std::vector<Stop>& stops, double t, int percentage, size_t& i, double& w);
    // The stops' value at t, blended between the two around it; empty
    // without stops.
    template <typename Stop, typename Value, typename Blend>
    auto ValueAt(const std::vector<Stop>& stops, double t, Value value, Blend blend,
                 decltype(value(std::declval<const Stop&>())) empty) const;

    int m_nPercentage = MaxPercentage;
    std::vector<ColourStop> m_ColourStops;
    std::vector<AlphaStop> m_AlphaStops;
};

} // namespace Kernel
