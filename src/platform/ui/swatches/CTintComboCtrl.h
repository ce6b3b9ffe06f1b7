#pragma once

#include <QComboBox>

// The shade or tint of a colour, in percent from -100 (black) through 0 (the
// colour itself) to +100 (white): a list of steps of ten, and an edit for
// any whole value in between. A typed value outside the range is brought
// back into it; text that is no number leaves the tint as it was.
class CTintComboCtrl : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int kMinimum = -100;
    static constexpr int kMaximum = 100;

    explicit CTintComboCtrl(QWidget* parent = nullptr);

    void SetTint(int tint);
    int GetTint() const { return m_nTint; }
    // No selection and an empty edit, as for a colour that is not set.
    void SetNoTint();
    bool HasTint() const { return m_bHasTint; }
    // How a tint reads in the list: "+20", "0", "-20".
    static QString TintText(int tint);

signals:
    // The user chose or typed a tint.
    void tintChanged(int tint);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReadEdit();

    int m_nTint = 0;
    bool m_bHasTint = true;
};
