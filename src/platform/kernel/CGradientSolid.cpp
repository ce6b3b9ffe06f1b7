#include "platform/kernel/CGradientSolid.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

namespace Kernel {

IMPLEMENT_SERIAL(CGradientSolid, CGradient, 1)

namespace {

constexpr BYTE kSolidGradientVersion = 1;

bool IsUnit(double v)
{
    return std::isfinite(v) && v >= 0.0 && v <= 1.0;
}

template <typename Stop> void Insert(std::vector<Stop>& stops, const Stop& stop)
{
    if (!IsUnit(stop.location) || !IsUnit(stop.midpoint))
        throw CInvalidArgException(u"gradient stop outside 0..1");
    const auto at = std::upper_bound(stops.begin(), stops.end(), stop.location,
                                     [](double location, const Stop& s) { return location < s.location; });
    stops.insert(at, stop);
}

template <typename Stop> bool InOrder(const std::vector<Stop>& stops)
{
    for (size_t i = 0; i < stops.size(); ++i) {
        if (!IsUnit(stops[i].location) || !IsUnit(stops[i].midpoint))
            return false;
        if (i > 0 && stops[i].location < stops[i - 1].location)
            return false;
    }
    return true;
}

// Reads the stops written by WriteStops; value reads the stop's own value.
template <typename Stop, typename Value> std::vector<Stop> ReadStops(CArchive& ar, Value value)
{
    std::vector<Stop> stops(size_t(ar.ReadCount(17)));
    for (Stop& stop : stops) {
        ar >> stop.location >> stop.midpoint;
        value(stop);
    }
    if (!InOrder(stops))
        throw CArchiveException(CArchiveException::genericException);
    return stops;
}

// The stop's location and midpoint; the midpoint defaults to the middle.
template <typename Stop> bool ExchangePlace(PropertyExchange& ex, Stop& stop)
{
    return Props::ExchangeRequired(ex, u"Location", stop.location) &&
           Props::Exchange(ex, u"Midpoint", stop.midpoint, 0.5);
}

} // namespace

void CGradientSolid::SetPercentage(int percentage)
{
    if (percentage < 0 || percentage > MaxPercentage)
        throw CInvalidArgException(u"gradient percentage outside 0..100");
    m_nPercentage = percentage;
}

void CGradientSolid::AddColourStop(double location, DWORD rgb, double midpoint)
{
    Insert(m_ColourStops, ColourStop{location, midpoint, rgb & 0xFFFFFF});
}

void CGradientSolid::AddAlphaStop(double location, BYTE alpha, double midpoint)
{
    Insert(m_AlphaStops, AlphaStop{location, midpoint, alpha});
}

void CGradientSolid::RemoveAllStops()
{
    m_ColourStops.clear();
    m_AlphaStops.clear();
}

double CGradientSolid::Weight(double u, double midpoint, int percentage)
{
    u = std::clamp(u, 0.0, 1.0);
    double w;
    if (u < midpoint)
        w = 0.5 * u / midpoint;
    else if (midpoint < 1.0)
        w = 0.5 + 0.5 * (u - midpoint) / (1.0 - midpoint);
    else
        w = u >= 1.0 ? 1.0 : 0.5;
    const double eased = w * w * (3.0 - 2.0 * w);
    const double linearity = percentage / double(MaxPercentage);
    return linearity * w + (1.0 - linearity) * eased;
}

template <typename Stop>
bool CGradientSolid::Locate(const std::vector<Stop>& stops, double t, int percentage, size_t& i, double& w)
{
    w = 0;
    if (!std::isfinite(t))
        t = 0;
    if (t <= stops.front().location) {
        i = 0;
        return false;
    }
    if (t >= stops.back().location) {
        i = stops.size() - 1;
        return false;
    }
    // The last stop at or before t; the next one lies beyond t.
    i = size_t(std::upper_bound(stops.begin(), stops.end(), t,
                                [](double v, const Stop& s) { return v < s.location; }) -
               stops.begin()) -
        1;
    const double span = stops[i + 1].location - stops[i].location;
    w = Weight((t - stops[i].location) / span, stops[i].midpoint, percentage);
    return true;
}

template <typename Stop, typename Value, typename Blend>
auto CGradientSolid::ValueAt(const std::vector<Stop>& stops, double t, Value value, Blend blend,
                             decltype(value(std::declval<const Stop&>())) empty) const
{
    if (stops.empty())
        return empty;
    size_t i = 0;
    double w = 0;
    if (!Locate(stops, t, m_nPercentage, i, w))
        return value(stops[i]);
    return blend(value(stops[i]), value(stops[i + 1]), w);
}

DWORD CGradientSolid::GetRGBValue(double t) const
{
    return ValueAt(
        m_ColourStops, t, [](const ColourStop& s) { return s.rgb; }, MixRGB, DWORD(0));
}

BYTE CGradientSolid::GetAlphaValue(double t) const
{
    return ValueAt(
        m_AlphaStops, t, [](const AlphaStop& s) { return s.alpha; }, Mix, BYTE(255));
}

bool CGradientSolid::IsEqual(const CGradient& other) const
{
    const auto& o = static_cast<const CGradientSolid&>(other);
    return m_nPercentage == o.m_nPercentage && m_ColourStops == o.m_ColourStops &&
           m_AlphaStops == o.m_AlphaStops;
}

void CGradientSolid::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kSolidGradientVersion << LONG(m_nPercentage);
        ar.WriteCount(m_ColourStops.size());
        for (const ColourStop& stop : m_ColourStops)
            ar << stop.location << stop.midpoint << DWORD(stop.rgb);
        ar.WriteCount(m_AlphaStops.size());
        for (const AlphaStop& stop : m_AlphaStops)
            ar << stop.location << stop.midpoint << stop.alpha;
        return;
    }
    BYTE version = 0;
    LONG percentage = 0;
    ar >> version;
    if (version != kSolidGradientVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> percentage;
    if (percentage < 0 || percentage > MaxPercentage)
        throw CArchiveException(CArchiveException::genericException);
    auto colours = ReadStops<ColourStop>(ar, [&](ColourStop& stop) {
        DWORD rgb = 0;
        ar >> rgb;
        stop.rgb = rgb & 0xFFFFFF;
    });
    auto alphas = ReadStops<AlphaStop>(ar, [&](AlphaStop& stop) { ar >> stop.alpha; });
    m_nPercentage = int(percentage);
    m_ColourStops = std::move(colours);
    m_AlphaStops = std::move(alphas);
}

bool CGradientSolid::ExchangeProperties(PropertyExchange& ex)
{
    int percentage = m_nPercentage;
    // The stops are the gradient's content: the node's stops replace them.
    std::vector<ColourStop> colours = m_ColourStops;
    std::vector<AlphaStop> alphas = m_AlphaStops;
    if (!Props::Exchange(ex, u"Percentage", percentage, MaxPercentage))
        return false;
    if (percentage < 0 || percentage > MaxPercentage)
        return false;
    if (!Props::ExchangeItems(ex, u"ColourStop", colours, [](PropertyExchange& child, ColourStop& stop) {
            if (!ExchangePlace(child, stop) || !Props::ExchangeRequired(child, u"Colour", stop.rgb))
                return false;
            stop.rgb &= 0xFFFFFF;
            return true;
        }))
        return false;
    if (!Props::ExchangeItems(ex, u"AlphaStop", alphas, [](PropertyExchange& child, AlphaStop& stop) {
            return ExchangePlace(child, stop) && Props::ExchangeRequired(child, u"Alpha", stop.alpha);
        }))
        return false;
    if (!InOrder(colours) || !InOrder(alphas))
        return false;
    m_nPercentage = percentage;
    m_ColourStops = std::move(colours);
    m_AlphaStops = std::move(alphas);
    return true;
}

} // namespace Kernel
