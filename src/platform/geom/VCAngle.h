#pragma once

// An angle whose native unit is hundredths of a degree, as the integer angles
// of the interfaces are. It keeps the value as a double so that an angle made
// from radians loses nothing.
class VCAngle
{
public:
    VCAngle() = default;
    explicit VCAngle(int hundredths) : m_hundredths(hundredths) {}
    static VCAngle FromRadians(double radians);

    double GetRadians() const;
    double GetHundredths() const { return m_hundredths; }

    bool operator==(const VCAngle& other) const = default;

private:
    double m_hundredths = 0;
};
