#pragma once

class V2DQuickShape;

// The catalogue of quick shapes, by index (0 to Count - 1).
class V2DQuickShapesLibrary
{
public:
    static constexpr int Count = 38;

    // The process's single library.
    static V2DQuickShapesLibrary* Instance();

    // A new shape of that index with its parameters at their defaults; an
    // index outside the catalogue gives the rectangle (index 0). The caller
    // owns it.
    V2DQuickShape* CreateQuickShape(int index) const;
    // The index of the shape's kind; 0 for none.
    int GetIndex(const V2DQuickShape* shape) const;
    static bool IsValidIndex(int index) { return index >= 0 && index < Count; }
};
