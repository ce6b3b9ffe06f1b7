#pragma once

#include <QComboBox>

#include <functional>

// The window of a combo box on a bar. It tells its control what the user
// does with it by the bars' notification codes: the list about to drop
// down, the list closed, the pointed-at row of the open list changed, an
// entry chosen (a row clicked, or Enter in the edit part) and the focus
// lost.
class CXTPComboBoxWindow : public QComboBox
{
public:
    enum : int
    {
        kNotifyFocusLost = 4,
        kNotifyDropDown = 7,
        kNotifyCloseUp = 8,
        kNotifyChosen = 100,
        kNotifyHotChanged = 256,
    };
    using Listener = std::function<void(int code)>;

    explicit CXTPComboBoxWindow(QWidget* parent = nullptr);

    void SetListener(Listener listener) { m_listen = std::move(listener); }
    bool IsDroppedDown() const { return m_bDropped; }
    // The pointer is over a row of the open list (not the keyboard moving
    // through it).
    bool IsHotHover() const { return m_bDropped && m_nHot >= 0; }
    // The row under the pointer; -1 for none.
    int GetHotIndex() const { return m_bDropped ? m_nHot : -1; }

    // Entries may be typed; Enter in the edit part chooses what it holds.
    void SetEditable(bool editable);

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell(int code);
    void SetHot(int row);

    Listener m_listen;
    bool m_bDropped = false;
    // The edit part is handing its text over (Enter, or the focus leaving):
    // the list's own choosing that it sets off is not the user's.
    bool m_bEditHandingOver = false;
    int m_nHot = -1;
};
