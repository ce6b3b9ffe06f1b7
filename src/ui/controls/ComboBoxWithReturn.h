#pragma once

#include <QComboBox>

// A combo box in which Enter takes the typed value at once: it tells the
// owner as a selection change does, and the dialog's default button is
// not pressed.
class ComboBoxWithReturn : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxWithReturn(QWidget* parent = nullptr);
    ~ComboBoxWithReturn() override;

signals:
    // The selection changed, or Enter was pressed.
    void SelChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
