#pragma once

class QPainter;
class QRect;

// One item of a VUIStripCtrl: how wide it is at a height, and how it draws.
class VUIStripCtrlInfo
{
public:
    virtual ~VUIStripCtrlInfo() = default;

    // The width the item takes at that height.
    virtual int GetItemWidth(int height) const = 0;
    virtual void DrawItem(QPainter& painter, const QRect& rect, bool selected) = 0;
    // Forgets what the item drew before (a new size draws afresh).
    virtual void ResetCache() {}
};
