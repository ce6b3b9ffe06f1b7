#pragma once

#include <QFont>
#include <QRect>

#include "platform/geom/V2DLtGeneral.h"

class QPainter;
namespace Story {
class CColumn;
}

// Draws, for one paint of a style-name pane, the text style name of each
// paragraph beside the first line of it that a column shows.
class StyleRenderer
{
public:
    // The painter's pixels are the pane's; the transform maps the columns'
    // units onto them.
    StyleRenderer(QPainter& painter, int paneWidth, const V2DLtGeneral& columnToPane);

    void VisitColumn(const Story::CColumn& column);

private:
    QPainter& m_painter;
    int m_nWidth;
    V2DLtGeneral m_transform;
    QFont m_font;
    QRect m_visible;
};
