#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The up and down arrows beside one of the colour picker's component
// edits: a click moves the position one step within the range and writes
// it into the buddy edit in the spin's base (10, or 16 as two uppercase
// digits), then tells Scrolled.
class ColourComponentSpin : public QWidget
{
    Q_OBJECT

public:
    explicit ColourComponentSpin(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* edit) { m_pBuddy = edit; }
    void SetBase(int base) { m_nBase = base; }
    int GetBase() const { return m_nBase; }
    void SetRange(int minimum, int maximum);
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }
    // The position starts from the buddy's text.
    int GetPos() const;

    // One click: +1 up, -1 down.
    void Spin(int direction);

signals:
    void Scrolled(int position);

private:
    QLineEdit* m_pBuddy = nullptr;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nBase = 10;
    int m_nMinimum = 0;
    int m_nMaximum = 100;
};
