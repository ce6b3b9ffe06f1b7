/*
 * Evaluates, edits and stores a gradient made of two independent lists of stops, one for colour
 * and one for opacity. A lookup goes through ValueAt, which has Locate find the segment around t
 * and Weight shape the blend, then mixes the two neighbouring values. Lookups search by bisection
 * and divide by the distance between stops, so they rely on sorted lists with locations and
 * midpoints in 0..1. Insert keeps that rule for edits, and InOrder checks it for stops read from
 * an archive or a property exchange. One attribute table describes the stored members for both
 * forms.
 */
#include "platform/kernel/CGradientSolid.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/AttributeRowKinds.h"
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
    // NaN would fail the two comparisons by itself; the finite test states the rule outright and
    // also covers the infinities.
    return std::isfinite(v) && v >= 0.0 && v <= 1.0;
}

template <typename Stop> void Insert(std::vector<Stop>& stops, const Stop& stop)
{
    // Both checks run before the insertion, so a refused stop leaves the list as it was.
    if (!IsUnit(stop.location) || !IsUnit(stop.midpoint))
        throw CInvalidArgException(u"gradient stop outside 0..1");
    // upper_bound finds the first stop beyond the location, so a stop added at an occupied place
    // goes after those already there. Two stops at 0.5 thus make a hard edge: the first ends the
    // blend on the left and the second starts the one on the right.
    const auto at = std::upper_bound(stops.begin(), stops.end(), stop.location,
                                     [](double location, const Stop& s) { return location < s.location; });
    stops.insert(at, stop);
}

template <typename Stop> bool InOrder(const std::vector<Stop>& stops)
{
    for (size_t i = 0; i < stops.size(); ++i) {
        if (!IsUnit(stops[i].location) || !IsUnit(stops[i].midpoint))
            return false;
        // Equal locations pass, since Insert allows them too; just a step backwards is refused.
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
    // Checked once the whole list is read, so the caller gets either a complete ordered list or an
    // exception.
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
    // The top byte is dropped so that two stops of the same colour also compare equal in IsEqual.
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
    // First a straight line on each side of the midpoint, reaching 0.5 there, then a mix with the
    // smooth-step curve. With u 0.25, midpoint 0.5 and percentage 50, w is 0.25 and eased 0.15625,
    // so the result is 0.203125. The branches also avoid dividing by zero: a midpoint of 0 cannot
    // enter the first, and a midpoint of 1 is kept out of the second.
    u = std::clamp(u, 0.0, 1.0);
    double w;
    if (u < midpoint)
        w = 0.5 * u / midpoint;
    else if (midpoint < 1.0)
        w = 0.5 + 0.5 * (u - midpoint) / (1.0 - midpoint);
    else
        w = u >= 1.0 ? 1.0 : 0.5;
    // The curve leaves 0, 0.5 and 1 where they are, so the percentage changes the shape of the
    // blend but not its ends or its midpoint.
    const double eased = w * w * (3.0 - 2.0 * w);
    const double linearity = percentage / double(MaxPercentage);
    return linearity * w + (1.0 - linearity) * eased;
}

template <typename Stop>
bool CGradientSolid::Locate(const std::vector<Stop>& stops, double t, int percentage, size_t& i, double& w)
{
    // Needs at least one stop; ValueAt deals with the empty list before calling.
    w = 0;
    // NaN would slip past both end tests and make the search return the last stop, so that stops[i
    // + 1] lay outside the list. Any non-finite t is therefore taken as 0.
    if (!std::isfinite(t))
        t = 0;
    // The two end tests leave t strictly between the first and last locations, which guarantees
    // that stop i + 1 exists. They also cover a list with a single stop.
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
    // Cannot be zero even where stops share a location: stop i is at or before t and stop i + 1
    // strictly after it.
    const double span = stops[i + 1].location - stops[i].location;
    w = Weight((t - stops[i].location) / span, stops[i].midpoint, percentage);
    return true;
}

template <typename Stop, typename Value, typename Blend>
auto CGradientSolid::ValueAt(const std::vector<Stop>& stops, double t, Value value, Blend blend,
                             decltype(value(std::declval<const Stop&>())) empty) const
{
    // The return type is deduced, so empty, value and blend must all yield the same type. That is
    // why the callers spell out DWORD(0) and BYTE(255).
    if (stops.empty())
        return empty;
    size_t i = 0;
    double w = 0;
    // On false, i names the end stop and its value is used unblended; on true, i + 1 is a valid
    // index as well.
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
    // The cast relies on operator== having compared the run-time classes.
    const auto& o = static_cast<const CGradientSolid&>(other);
    return m_nPercentage == o.m_nPercentage && m_ColourStops == o.m_ColourStops &&
           m_AlphaStops == o.m_AlphaStops;
}

namespace {

// The percentage: an int property and a long in the archive, both refusing
// one outside 0..100.
struct Percentage : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        // Works on a copy, so value changes only once the exchange and the range check have both
        // succeeded.
        int percentage = value;
        if (!Props::Exchange(ex, key, percentage, def) || percentage < 0 || percentage > CGradientSolid::MaxPercentage)
            return false;
        value = percentage;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value);
            return;
        }
        // Read at full LONG width and checked before narrowing, so an out-of-range number cannot
        // be cut down to one that passes.
        LONG percentage = 0;
        ar >> percentage;
        if (percentage < 0 || percentage > CGradientSolid::MaxPercentage)
            throw CArchiveException(CArchiveException::genericException);
        value = int(percentage);
    }
    // The remainder keeps the result in range for non-negative inputs: def 100 and seed 0 give 113
    // % 101 = 12.
    int Other(const int& def, int seed) const { return (def + 13 + seed) % (CGradientSolid::MaxPercentage + 1); }
};

// The stop's own value: a colour word of 24 bits, or an alpha.
struct ColourValue
{
    using Stop = CGradientSolid::ColourStop;
    static bool Exchange(PropertyExchange& child, Stop& stop)
    {
        if (!Props::ExchangeRequired(child, u"Colour", stop.rgb))
            return false;
        // The same 24-bit rule as in AddColourStop, needed here because exchanged stops do not
        // pass through it.
        stop.rgb &= 0xFFFFFF;
        return true;
    }
    static void Serialize(CArchive& ar, Stop& stop)
    {
        if (ar.IsStoring()) {
            ar << DWORD(stop.rgb);
            return;
        }
        DWORD rgb = 0;
        ar >> rgb;
        stop.rgb = rgb & 0xFFFFFF;
    }
    static Stop Other(int seed) { return Stop{0.5, 0.25, DWORD(0x203040 + seed)}; }
};

// The counterpart of ColourValue for opacity. Every value of a byte is a valid alpha, so nothing
// is masked or refused.
struct AlphaValue
{
    using Stop = CGradientSolid::AlphaStop;
    static bool Exchange(PropertyExchange& child, Stop& stop) { return Props::ExchangeRequired(child, u"Alpha", stop.alpha); }
    static void Serialize(CArchive& ar, Stop& stop)
    {
        if (ar.IsStoring())
            ar << stop.alpha;
        else
            ar >> stop.alpha;
    }
    static Stop Other(int seed) { return Stop{0.5, 0.75, BYTE(60 + seed)}; }
};

// A list of stops: a child of the key each in the property form, a count
// and each stop's location, midpoint and value in the archive. A read
// replaces the list as a whole and refuses stops out of range or order.
template <typename Value> struct Stops : Attr::PlainValue<std::vector<typename Value::Stop>>
{
    using List = std::vector<typename Value::Stop>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, List& value, const List&) const
    {
        List read;
        // Storing works on the list itself, while reading fills a separate one. If an item fails
        // or the order is wrong, the current stops remain.
        List& stops = ex.IsStoring() ? value : read;
        if (!Props::ExchangeItems(ex, key, stops, [](PropertyExchange& child, typename Value::Stop& stop) {
                return ExchangePlace(child, stop) && Value::Exchange(child, stop);
            }))
            return false;
        if (ex.IsStoring())
            return true;
        if (!InOrder(read))
            return false;
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, List& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (typename Value::Stop& stop : value) {
                ar << stop.location << stop.midpoint;
                Value::Serialize(ar, stop);
            }
            return;
        }
        // The assignment happens after ReadStops has returned, so a throw on bad stops leaves this
        // list untouched.
        value = ReadStops<typename Value::Stop>(ar, [&](typename Value::Stop& stop) { Value::Serialize(ar, stop); });
    }
    List Other(const List&, int seed) const { return List{Value::Other(seed)}; }
};

} // namespace

// Schema 1: the version byte, the percentage, then the colour stops and the
// alpha stops.
const AttributeTable<CGradientSolid>& CGradientSolid::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGradientSolid;
    // Built on the first call and shared by all gradients of this class. The defaults given here,
    // 100 and two empty lists, match those of a newly constructed gradient, so the two must be
    // changed together.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGradientSolid), nullptr,
        Step<Self>(u"SolidGradientVersion", 0, &VersionByte<Self, kSolidGradientVersion>),
        Field(&Self::m_nPercentage, u"Percentage", Percentage{}, int(MaxPercentage), Stored),
        Field(&Self::m_ColourStops, u"ColourStop", Stops<ColourValue>{}, std::vector<ColourStop>(), Stored),
        Field(&Self::m_AlphaStops, u"AlphaStop", Stops<AlphaValue>{}, std::vector<AlphaStop>(), Stored));
    return table;
}

void CGradientSolid::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CGradientSolid::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace Kernel
