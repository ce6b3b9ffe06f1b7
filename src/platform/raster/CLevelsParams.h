#pragma once

#include <array>

#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// Levels, per channel: the input range (Input1 to Input2, 0 to 255) is
// stretched over the output range (Output1 to Output2) through a gamma
// curve (hundredths, 100 is straight). Channel 0 works on red, green and
// blue alike after their own channels 1 to 3 have; channel 4 works on
// alpha. A cheap table per channel, so it runs at draw time.
class CLevelsParams : public CFilterParams
{
    DECLARE_SERIAL(CLevelsParams)

public:
    enum : int
    {
        ChannelMaster = 0,
        ChannelRed = 1,
        ChannelGreen = 2,
        ChannelBlue = 3,
        ChannelAlpha = 4,
        ChannelCount = 5
    };
    static constexpr int MinGamma = 10;
    static constexpr int MaxGamma = 999;

    struct Channel
    {
        int input1 = 0;
        int input2 = 255;
        int gamma = 100;
        int output1 = 0;
        int output2 = 255;
        bool operator==(const Channel&) const = default;
        // Levels 0 to 255 with input1 below input2, gamma in range.
        bool IsValid() const;
        // The level a value becomes.
        int Map(int value) const;
    };

    static const AttributeTable<CLevelsParams>& GetAttributeTable();

    CLevelsParams() = default;
    CLevelsParams(const CLevelsParams&) = default;

    int GetType() const override { return TypeLevels; }
    CFilterParams* Clone() const override { return new CLevelsParams(*this); }
    bool CanApplyAtDrawTime() const override { return true; }
    CEffectFilter* CreateFilter() const override;
    void AdjustImage(QImage& image) const override;

    // Each setter throws CInvalidArgException for a channel out of range or
    // a value that leaves the channel invalid.
    void SetInput1(int channel, int level);
    void SetInput2(int channel, int level);
    void SetGamma(int channel, int hundredths);
    void SetOutput1(int channel, int level);
    void SetOutput2(int channel, int level);
    void SetChannel(int channel, const Channel& values);
    const Channel& GetChannel(int channel) const;
    // Every channel straight: the image stays as it is.
    bool IsIdentity() const;

protected:
    bool IsEqual(const CFilterParams& other) const override;
    // Per channel: input1, input2, gamma, output1, output2 (LONG each).
    void SerializeFields(CArchive& ar) override;
    // One "_channel" child per channel with "In1", "In2", "Gamma", "Out1",
    // "Out2".
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    Channel& Writable(int channel);
    void SetField(int channel, int Channel::*field, int value);

    std::array<Channel, ChannelCount> m_channels{};
};
