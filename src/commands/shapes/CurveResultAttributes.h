#pragma once

class DrawObject;

// What a curve made from other objects (combined or joined curves) takes
// over from the object it stands for.
class CurveResultAttributes
{
public:
    // The wrap style, side and borders, and the border.
    static void TakeWrapAndBorder(const DrawObject& from, DrawObject& to);
    // The wrap style, side and borders alone.
    static void TakeWrap(const DrawObject& from, DrawObject& to);
    // Pen fill and transparency, brush fill and transparency, line style.
    static void TakeFillsAndLine(const DrawObject& from, DrawObject& to);
    // A copy of the layer effects, when there are any.
    static void TakeEffects(const DrawObject& from, DrawObject& to);
};
