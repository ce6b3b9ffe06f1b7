#pragma once

#include <QLineEdit>

// The box in which the Spell Checker shows the misspelt word: text only,
// on the tooltip colour while the hint look is on. It takes no focus, no
// click and no selection, and keeps the arrow pointer.
class PREditHint : public QLineEdit
{
    Q_OBJECT

public:
    explicit PREditHint(QWidget* parent = nullptr);

    bool IsHintLook() const { return m_bHintLook; }
    void SetHintLook(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bHintLook = true;
};
