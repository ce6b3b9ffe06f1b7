#pragma once

#include <QWidget>

// A month grid date picker: a band of weekday initials over the day
// numbers, weeks from Monday. A day is picked with the mouse or the arrow
// keys; DayPressed follows each pick (and each arrow key), Clicked the
// release of the mouse button.
class CCalendarWnd : public QWidget
{
    Q_OBJECT

public:
    enum : unsigned
    {
        IDC_CALENDAR = 24288
    };

    explicit CCalendarWnd(QWidget* parent = nullptr);

    // The year is kept to 1-9999, the month to 0-11, the day (0-based) to
    // the month's days.
    void SetDate(int year, int month, int day);
    void GetDate(int& year, int& month, int& day) const;
    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetDay() const { return m_nDay; }

    // The day under a point of the widget, -1 for none.
    int HitTest(const QPoint& point) const;
    // Where the day's number stands.
    QRect DayRect(int day) const;

    QSize sizeHint() const override { return QSize(180, 150); }

signals:
    void DayPressed();
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int FirstColumn() const;
    int Margin() const;
    QRect Inner() const;
    QPoint Anchor(int column, int row) const;
    QRect TextRect(const QString& text, int column, int row) const;
    void Select(int day);

    int m_nYear = 2000;
    int m_nMonth = 0;
    int m_nDay = 0;
};
