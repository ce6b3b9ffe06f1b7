#pragma once

#include "platform/ui/grids/CGridCell.h"

// One page-hint type in the type grid of the page hint dialog: its icon
// above its name.
class IconGridCell : public VorelUiGdi::CGridCell
{
public:
    IconGridCell(VorelUiGdi::CGridCtrl* owner, int type);

    int GetType() const { return m_nType; }
    bool IsEqual(const VorelUiGdi::CGridCell& other) const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    int m_nType;
};
