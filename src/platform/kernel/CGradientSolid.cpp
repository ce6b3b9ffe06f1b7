#include "platform/kernel/CGradientSolid.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValue.h"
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

bool ReadDouble(IClassProperty* node, const char16_t* key, double& out)
{
    CVariant v;
    return node->GetValue(CString(key), v) && v.ToDouble(out);
}

// A stop's midpoint in either direction; the middle is the default.
bool ExchangeMidpoint(PropertyExchange& ex, double& midpoint)
{
    return ExchangeValue(
        ex, CString(u"Midpoint"), midpoint, 0.5, [](double v) { return CVariant(v); },
        [](const CVariant& stored, double& v) { return stored.ToDouble(v); });
}

// The stop's location (always there) and midpoint from its node.
template <typename Stop> bool ReadPlace(IClassProperty* node, Stop& stop)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ReadDouble(node, u"Location", stop.location) && ExchangeMidpoint(ex, stop.midpoint);
}

void WritePlace(IClassProperty* node, double location, double midpoint)
{
    node->SetValue(CString(u"Location"), CVariant(location));
    PropertyExchange ex(node, PropertyExchange::Store);
    ExchangeMidpoint(ex, midpoint);
}

// The percentage in either direction; a stored value that is no number is refused.
bool ExchangePercentage(PropertyExchange& ex, int& percentage)
{
    return ExchangeValue(
        ex, CString(u"Percentage"), percentage, CGradientSolid::MaxPercentage, [](int v) { return CVariant(v); },
        [](const CVariant& stored, int& v) { return stored.ToInt(v); });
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

bool CGradientSolid::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    int percentage = m_nPercentage;
    ExchangePercentage(ex, percentage);
    for (const ColourStop& stop : m_ColourStops) {
        IClassProperty* child = node->AddChild(CString(u"ColourStop"));
        WritePlace(child, stop.location, stop.midpoint);
        child->SetValue(CString(u"Colour"), CVariant::FromULong(stop.rgb));
    }
    for (const AlphaStop& stop : m_AlphaStops) {
        IClassProperty* child = node->AddChild(CString(u"AlphaStop"));
        WritePlace(child, stop.location, stop.midpoint);
        child->SetValue(CString(u"Alpha"), CVariant(stop.alpha));
    }
    return true;
}

bool CGradientSolid::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    int percentage = m_nPercentage;
    if (!ExchangePercentage(ex, percentage))
        return false;
    if (percentage < 0 || percentage > MaxPercentage)
        return false;
    // The stops are the gradient's content: the node's stops replace them.
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"ColourStop"), children);
    std::vector<ColourStop> colours;
    for (IClassProperty* child : children) {
        ColourStop stop;
        ULONG rgb = 0;
        CVariant value;
        if (!ReadPlace(child, stop) || !child->GetValue(CString(u"Colour"), value) || !value.ToULong(rgb))
            return false;
        stop.rgb = DWORD(rgb) & 0xFFFFFF;
        colours.push_back(stop);
    }
    children.clear();
    node->GetChildren(CString(u"AlphaStop"), children);
    std::vector<AlphaStop> alphas;
    for (IClassProperty* child : children) {
        AlphaStop stop;
        CVariant value;
        if (!ReadPlace(child, stop) || !child->GetValue(CString(u"Alpha"), value) ||
            !value.ToByte(stop.alpha))
            return false;
        alphas.push_back(stop);
    }
    if (!InOrder(colours) || !InOrder(alphas))
        return false;
    m_nPercentage = percentage;
    m_ColourStops = std::move(colours);
    m_AlphaStops = std::move(alphas);
    return true;
}

} // namespace Kernel
