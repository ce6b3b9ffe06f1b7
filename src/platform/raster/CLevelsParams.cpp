/*
 * Remaps the red, green, blue and alpha levels of an image through five channel curves and stores
 * those curves. Channel::Map holds the arithmetic for one level, and AdjustImage runs it over the
 * 256 possible inputs to build tables, so the pixel loop only looks values up. The single-value
 * setters funnel through SetField into SetChannel, which checks the whole channel before it is
 * stored. The archive and property forms both go through the one row in the attribute table, whose
 * Channels kind applies the same IsValid rule when reading.
 */
#include "platform/raster/CLevelsParams.h"

#include <algorithm>
#include <cmath>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CLevelsParams, CFilterParams, 1)

namespace {

bool IsLevel(long value)
{
    return value >= 0 && value <= 255;
}

} // namespace

// Only the inputs must be in order. Outputs may be equal or reversed, and output1 255 with output2
// 0 gives a negative. The strict input1 < input2 also keeps the divisor in Map from being zero.
bool CLevelsParams::Channel::IsValid() const
{
    return IsLevel(input1) && IsLevel(input2) && input1 < input2 && IsLevel(output1) && IsLevel(output2) &&
           gamma >= MinGamma && gamma <= MaxGamma;
}

// Moves the value to a fraction of the input range, bends it by the gamma and spreads it over the
// output range. With inputs 50 and 200, gamma 100 and outputs 0 and 255, the value 125 gives x =
// 0.5, then 127.5, which rounds to 128. Values outside the input range are clamped to its ends
// first, which also keeps a negative base out of pow.
int CLevelsParams::Channel::Map(int value) const
{
    const double span = double(input2 - input1);
    double x = std::clamp((value - input1) / span, 0.0, 1.0);
    // The exponent is the inverse of the gamma, so more than 100 brightens the middle: gamma 200
    // turns x = 0.25 into 0.5. The ends 0 and 1 do not move.
    if (gamma != 100)
        x = std::pow(x, 100.0 / gamma);
    const double out = output1 + x * (output2 - output1);
    return int(std::clamp(std::floor(out + 0.5), 0.0, 255.0));
}

CEffectFilter* CLevelsParams::CreateFilter() const
{
    return new CStraightPixelsFilter(*this);
}

void CLevelsParams::AdjustImage(QImage& image) const
{
    if (IsIdentity())
        return;
    // Channel k's own table, then the master's, in one lookup.
    std::array<std::array<uchar, 256>, 4> tables{};
    for (int v = 0; v < 256; ++v) {
        // The channel's own result is rounded to a whole level before the master maps it. Alpha
        // skips the master.
        for (int c = ChannelRed; c <= ChannelBlue; ++c)
            tables[size_t(c - 1)][size_t(v)] = uchar(m_channels[0].Map(m_channels[size_t(c)].Map(v)));
        tables[3][size_t(v)] = uchar(m_channels[ChannelAlpha].Map(v));
    }
    for (int y = 0; y < image.height(); ++y) {
        // The cast reads each row as 32-bit QRgb values, so the image must have such a pixel
        // format.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(tables[0][size_t(qRed(p))], tables[1][size_t(qGreen(p))], tables[2][size_t(qBlue(p))],
                           tables[3][size_t(qAlpha(p))]);
        }
    }
}

CLevelsParams::Channel& CLevelsParams::Writable(int channel)
{
    // The test comes before the cast to size_t, which would turn a negative channel into a huge
    // index.
    if (channel < 0 || channel >= ChannelCount)
        throw CInvalidArgException(u"levels channel out of range");
    return m_channels[size_t(channel)];
}

const CLevelsParams::Channel& CLevelsParams::GetChannel(int channel) const
{
    if (channel < 0 || channel >= ChannelCount)
        throw CInvalidArgException(u"levels channel out of range");
    return m_channels[size_t(channel)];
}

void CLevelsParams::SetChannel(int channel, const Channel& values)
{
    // The channel number is checked first, then the values, and the assignment comes last, so a
    // throw leaves the stored channel as it was.
    Channel& target = Writable(channel);
    if (!values.IsValid())
        throw CInvalidArgException(u"levels out of range");
    target = values;
}

// Changes a copy and checks it as a whole, so the order of single setters matters. Going from
// inputs 0 and 100 to 150 and 200, SetInput1(150) would throw while input2 is still 100; raise
// input2 first or use SetChannel.
void CLevelsParams::SetField(int channel, int Channel::*field, int value)
{
    Channel values = GetChannel(channel);
    values.*field = value;
    SetChannel(channel, values);
}

void CLevelsParams::SetInput1(int channel, int level)
{
    SetField(channel, &Channel::input1, level);
}

void CLevelsParams::SetInput2(int channel, int level)
{
    SetField(channel, &Channel::input2, level);
}

void CLevelsParams::SetGamma(int channel, int hundredths)
{
    SetField(channel, &Channel::gamma, hundredths);
}

void CLevelsParams::SetOutput1(int channel, int level)
{
    SetField(channel, &Channel::output1, level);
}

void CLevelsParams::SetOutput2(int channel, int level)
{
    SetField(channel, &Channel::output2, level);
}

bool CLevelsParams::IsIdentity() const
{
    return std::all_of(m_channels.begin(), m_channels.end(), [](const Channel& c) { return c == Channel{}; });
}

// The cast is unchecked: other must already be known to be a CLevelsParams.
bool CLevelsParams::IsEqual(const CFilterParams& other) const
{
    return m_channels == static_cast<const CLevelsParams&>(other).m_channels;
}

namespace {

// The five channels: a child of the key each in the property form (all
// five, or the read is refused), five longs each in the archive. A channel
// out of range refuses the read.
struct Channels : Attr::PlainValue<std::array<CLevelsParams::Channel, CLevelsParams::ChannelCount>>
{
    using Channel = CLevelsParams::Channel;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        std::vector<Channel> list(value.begin(), value.end());
        const bool ok = VorelGDI::Props::ExchangeItems(ex, CString(key), list, [](PropertyExchange& child, Channel& c) {
            return VorelGDI::Props::Exchange(child, u"In1", c.input1, 0) &&
                   VorelGDI::Props::Exchange(child, u"In2", c.input2, 255) &&
                   VorelGDI::Props::Exchange(child, u"Gamma", c.gamma, 100) &&
                   VorelGDI::Props::Exchange(child, u"Out1", c.output1, 0) &&
                   VorelGDI::Props::Exchange(child, u"Out2", c.output2, 255);
        });
        if (!ok || ex.IsStoring())
            return ok;
        // The count is tested before the copy, since value has room for exactly five. It is
        // written only once every channel has passed, so a refused read leaves it alone.
        if (list.size() != value.size() ||
            !std::all_of(list.begin(), list.end(), [](const Channel& c) { return c.IsValid(); }))
            return false;
        std::copy(list.begin(), list.end(), value.begin());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            for (const Channel& c : value)
                ar << LONG(c.input1) << LONG(c.input2) << LONG(c.gamma) << LONG(c.output1) << LONG(c.output2);
            return;
        }
        // Read into a local array, so a throw halfway through leaves value unchanged.
        Value read{};
        for (Channel& c : read) {
            LONG in1 = 0, in2 = 0, gamma = 0, out1 = 0, out2 = 0;
            ar >> in1 >> in2 >> gamma >> out1 >> out2;
            c = Channel{int(in1), int(in2), int(gamma), int(out1), int(out2)};
            // Checked before narrowing could hide a wild value.
            if (!IsLevel(in1) || !IsLevel(in2) || !IsLevel(out1) || !IsLevel(out2) || gamma < CLevelsParams::MinGamma ||
                gamma > CLevelsParams::MaxGamma || !c.IsValid())
                throw CArchiveException(CArchiveException::genericException);
        }
        value = read;
    }
    // Returns def with one channel altered. Seed 7 picks channel 2 (7 % 5) and gives it gamma 157
    // and output1 20. The seed must not be negative, as it becomes an index.
    Value Other(const Value& def, int seed) const
    {
        Value other = def;
        Channel& c = other[size_t(seed % CLevelsParams::ChannelCount)];
        c.gamma = 150 + seed;
        c.output1 = 20;
        return other;
    }
};

} // namespace

const AttributeTable<CLevelsParams>& CLevelsParams::GetAttributeTable()
{
    using Self = CLevelsParams;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CLevelsParams), nullptr,
        Attr::Field(&Self::m_channels, u"_channel", Channels{}, Channels::Value{}, Attr::Stored));
    return table;
}

void CLevelsParams::SerializeFields(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CLevelsParams::ExchangeFields(PropertyExchange& ex)
{
    // The callable has nothing to add, because Channels::Exchange has already tested the ranges.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
