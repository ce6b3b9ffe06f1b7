#pragma once

#include <QDoubleSpinBox>

// A box of decimal values whose arrows step from the whole-number part of
// what was typed: 10.7 steps up to 11 and down to 9, so that stepping
// lands on whole numbers again.
class CSpinButtonCtrlDouble : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit CSpinButtonCtrlDouble(QWidget* parent = nullptr);

    void stepBy(int steps) override;
};
