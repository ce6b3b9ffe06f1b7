#pragma once

#include <QAbstractButton>

class QPainter;

// A push button that knows when the pointer is over it (hot) and when it
// is held down, and lets the derived class draw the whole face.
class VUIHotButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit VUIHotButton(QWidget* parent = nullptr);

    bool IsHot() const { return m_bHot; }
    bool IsPressed() const { return isDown(); }

protected:
    // Default: the themed push-button face with the text.
    virtual void Draw(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bHot = false;
};
