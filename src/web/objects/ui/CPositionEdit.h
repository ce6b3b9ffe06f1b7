#pragma once

#include <QLineEdit>

// A position field: digits, and a minus sign only as the first character
// of an empty field. Anything else is refused with a beep.
class CPositionEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPositionEdit(QWidget* parent = nullptr);

    // Whether the character would be taken at the current text.
    bool Accepts(QChar character) const;
    int GetRefusedCount() const { return m_nRefused; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nRefused = 0;
};
