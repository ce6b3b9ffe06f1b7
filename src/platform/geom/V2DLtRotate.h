#pragma once

#include "platform/geom/V2DLtBase.h"
#include "platform/geom/VCAngle.h"

// A rotation about the origin; a positive angle turns +x towards +y.
class V2DLtRotate : public V2DLtBase
{
public:
    V2DLtRotate() = default;
    // Hundredths of a degree.
    explicit V2DLtRotate(int hundredths);
    explicit V2DLtRotate(double radians);
    explicit V2DLtRotate(const VCAngle& angle);

    Matrix GetMatrix() const override;
    // Exactly when the matrix is the identity's (a whole number of turns
    // given in hundredths of a degree is; 2 pi in radians is not quite).
    bool IsIdentity() const override { return m_cos == 1 && m_sin == 0; }
    V2DLtRotate GetInverse() const;

    double GetAngle() const { return m_radians; }
    // The angle in whole hundredths of a degree, rounded.
    int GetDeg() const;

private:
    void SetHundredths(double hundredths);

    double m_radians = 0;
    double m_cos = 1;
    double m_sin = 0;
};
