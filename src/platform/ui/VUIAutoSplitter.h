#pragma once

#include <QWidget>

#include "platform/mfc/Types.h"

// A thin bar the user drags to share space between two neighbours. In
// feedback-only mode it moves nothing itself: each move of a drag reports
// the distance from the press (GetDiff) through Moved, and the owner moves
// the bar and its neighbours; a distance of 0 needs nothing done.
class VUIAutoSplitter : public QWidget
{
    Q_OBJECT

public:
    // A vertical splitter sits between a left and a right neighbour and
    // reports horizontal distances; a horizontal one between an upper and
    // a lower neighbour.
    VUIAutoSplitter(Qt::Orientation orientation, UINT commandId, QWidget* parent = nullptr);
    ~VUIAutoSplitter() override;

    void SetFeedbackOnly(bool feedbackOnly) { m_bFeedbackOnly = feedbackOnly; }
    bool IsFeedbackOnly() const { return m_bFeedbackOnly; }
    UINT GetCommandId() const { return m_nCommandId; }
    // The distance of the drag's last move, in pixels.
    int GetDiff() const { return m_nDiff; }
    bool IsDragging() const { return m_bDragging; }

signals:
    void Moved(UINT commandId, int diff);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int Along(const QPoint& point) const;

    Qt::Orientation m_nOrientation;
    UINT m_nCommandId;
    bool m_bFeedbackOnly = true;
    bool m_bDragging = false;
    int m_nPress = 0;
    int m_nDiff = 0;
};
