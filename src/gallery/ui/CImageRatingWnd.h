#pragma once

#include <QWidget>

// Five stars: hovering shows the rating under the pointer, a click sets
// it. Star i spans 20 pixels from x = 10 + 20 i.
class CImageRatingWnd : public QWidget
{
public:
    static constexpr int kLeft = 10;
    static constexpr int kStar = 20;
    static constexpr int kStars = 5;

    explicit CImageRatingWnd(QWidget* parent = nullptr);

    void SetRating(int rating);
    int GetRating() const { return m_nRating; }
    int GetShownRating() const { return m_nShown; }
    // Left of the first star 0, inside star i i + 1, right of the last 5.
    static int RatingAt(int x);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_nRating = 0;
    int m_nShown = 0;
};
