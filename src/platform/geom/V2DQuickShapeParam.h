#pragma once

// One handle of a quick shape: a whole-number value kept within a range and
// the side of the shape's box along which its handle tracks (0 left, 1 top,
// 2 right, 3 bottom).
class V2DQuickShapeParam
{
public:
    enum TrackSide
    {
        Left = 0,
        Top = 1,
        Right = 2,
        Bottom = 3
    };

    V2DQuickShapeParam() = default;
    // A range given the wrong way round is swapped; the value is clamped.
    V2DQuickShapeParam(int minimum, int maximum, int value, int trackSide);

    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }
    int GetValue() const { return m_nValue; }
    int GetTrackSide() const { return m_nTrackSide; }
    // Clamped to the range.
    void SetValue(int value);

    bool operator==(const V2DQuickShapeParam& other) const = default;

private:
    int m_nMinimum = 0;
    int m_nMaximum = 0;
    int m_nValue = 0;
    int m_nTrackSide = Left;
};
