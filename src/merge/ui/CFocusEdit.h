#pragma once

#include <QLineEdit>

// An edit whose Enter key tells its dialog (ReturnPressed) and goes no
// further, so that it does not press the dialog's default button.
class CFocusEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CFocusEdit(QWidget* parent = nullptr);

signals:
    void ReturnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
