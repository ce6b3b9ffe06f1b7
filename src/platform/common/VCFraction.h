#pragma once

// A ratio kept as two integers, so that zoom factors such as 1/3 stay exact.
struct VCFraction
{
    int m_nNumerator = 1;
    int m_nDenominator = 1;

    VCFraction() = default;
    VCFraction(int numerator, int denominator) : m_nNumerator(numerator), m_nDenominator(denominator) {}

    bool operator==(const VCFraction& other) const = default;
    double ToDouble() const { return m_nDenominator ? double(m_nNumerator) / m_nDenominator : 0.0; }
};
