#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

class WebToolsHeaderCtrl;
class WebToolsListCtrl;

// The editors over cells and the footer's controls hand their keys to the
// list first; their own handling runs only when the list leaves a key.
template <class Base>
class WebToolsKeyForwarding : public Base
{
public:
    using Base::Base;
    void SetList(WebToolsListCtrl* list) { m_pList = list; }
    WebToolsListCtrl* GetList() const { return m_pList; }

protected:
    bool event(QEvent* event) override;
    WebToolsListCtrl* m_pList = nullptr;
};

// A line edit that can be held to numbers; the minus sign stays typable.
class WebToolsNumericEdit : public WebToolsKeyForwarding<QLineEdit>
{
public:
    explicit WebToolsNumericEdit(QWidget* parent);
    void SetNumeric(bool numeric);
    bool IsNumeric() const { return m_bNumeric; }

private:
    bool m_bNumeric = false;
};

// The in-place drop-down list of a ComboBox column (one per slot).
class WTLCCombo : public WebToolsKeyForwarding<QComboBox>
{
public:
    WTLCCombo(WebToolsListCtrl* list, int slot, bool sorted);
    int GetSlot() const { return m_nSlot; }
    bool IsSorted() const { return m_bSorted; }
    // Adds keeping the items in order when the combo is sorted.
    int AddString(const QString& text);

private:
    int m_nSlot;
    bool m_bSorted;
};

// The in-place edit of Edit and CustomEdit columns.
class WTLCEdit : public WebToolsNumericEdit
{
public:
    explicit WTLCEdit(WebToolsListCtrl* list);
};

// A button that draws itself as a dialog button cell: raised or flat, with
// an optional colour swatch.
class WebToolsDialogButtonBase : public WebToolsKeyForwarding<QAbstractButton>
{
public:
    explicit WebToolsDialogButtonBase(QWidget* parent);
    void SetSwatch(bool on, const QColor& colour, bool mixed);
    bool HasSwatch() const { return m_bSwatch; }
    bool IsMixed() const { return m_bMixed; }
    QColor GetColour() const { return m_Colour; }

protected:
    void PaintButton(bool raised, int swatchInset, int textInset);
    bool m_bSwatch = false;
    bool m_bMixed = false;
    QColor m_Colour = Qt::white;
};

// The in-place button of DialogButton columns.
class WTLCDialogButton : public WebToolsDialogButtonBase
{
public:
    explicit WTLCDialogButton(WebToolsListCtrl* list);

protected:
    void paintEvent(QPaintEvent* event) override;
};
