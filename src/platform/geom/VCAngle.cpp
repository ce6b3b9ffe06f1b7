/*
 * Converts between radians and hundredths of a degree, taking pi radians as 18000 hundredths.
 */
#include "platform/geom/VCAngle.h"

#include <numbers>

VCAngle VCAngle::FromRadians(double radians)
{
    VCAngle angle;
    angle.m_hundredths = radians * 18000.0 / std::numbers::pi;
    return angle;
}

double VCAngle::GetRadians() const
{
    return m_hundredths * std::numbers::pi / 18000.0;
}
