#pragma once

#include <QWidget>

#include <array>

#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

class WebToolsListCtrl;

// The footer's drop-down list under a ComboBox column.
class WTFCComboBox : public WebToolsKeyForwarding<QComboBox>
{
public:
    WTFCComboBox(WebToolsListCtrl* list, QWidget* parent, int column);
    int GetColumn() const { return m_nColumn; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nColumn;
};

// The footer's text box under an Edit or CustomEdit column.
class WTFCCEdit : public WebToolsNumericEdit
{
public:
    WTFCCEdit(WebToolsListCtrl* list, QWidget* parent, int column);
    int GetColumn() const { return m_nColumn; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nColumn;
};

// The footer's check box (under column 0 the tick count, which never toggles).
class WTFCCheckBox : public WebToolsKeyForwarding<QAbstractButton>
{
public:
    WTFCCheckBox(WebToolsListCtrl* list, QWidget* parent, int column, bool radio);
    int GetColumn() const { return m_nColumn; }
    bool IsOn() const { return m_bOn; }
    void SetOn(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool m_bRadio;

private:
    int m_nColumn;
    bool m_bOn = false;
};

// The footer's radio button: once on, further clicks are ignored.
class WTFCRadioButton : public WTFCCheckBox
{
public:
    WTFCRadioButton(WebToolsListCtrl* list, QWidget* parent, int column);
};

// The footer's dialog button, with a swatch for colour columns.
class WTFCCDialogButton : public WebToolsDialogButtonBase
{
public:
    WTFCCDialogButton(WebToolsListCtrl* list, QWidget* parent, int column, WebToolsHeaderCtrl* header);
    int GetColumn() const { return m_nColumn; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nColumn;
    WebToolsHeaderCtrl* m_pHeader;
};

// The strip along the bottom of a web tools list: one control under each
// column, whose value the list applies to every ticked row; under the tick
// column the count of ticked rows.
class WebToolsFooterCtrl : public QWidget
{
public:
    static constexpr int kComboBase = 31067;
    static constexpr int kEditBase = 31090;
    static constexpr int kRadioBase = 31107;
    static constexpr int kCheckBase = 31077;
    static constexpr int kDialogBase = 31082;
    static constexpr int kCustomEditBase = 31112;

    WebToolsFooterCtrl(WebToolsListCtrl* list);
    ~WebToolsFooterCtrl() override;

    void SetHeader(WebToolsHeaderCtrl* header) { m_pHeader = header; }
    void CreateFooterControl(int column, ColumnKind kind, int slot);
    void DestroyFooterControl(ColumnKind kind, int slot);
    QWidget* GetFooterControl(ColumnKind kind, int slot) const;
    // The control under the column, found by the column's kind and slot.
    QWidget* GetColumnControl(int column) const;
    bool IsFooterControlEnabled(ColumnKind kind, int slot) const;
    void EnableFooterControl(ColumnKind kind, int slot, bool enable);
    void EnableControls(bool enable, bool force);
    bool IsFooterEnabled() const { return m_bEnabled; }
    void SetCountText(int ticked, int rows);
    void PositionControl(ColumnKind kind, int slot, int left, int top, int right, int bottom);
    int GetFooterHeight() const;
    bool FocusControl(int column, ColumnKind kind, int slot);
    bool FocusColumn(int column);
    int MoveFocus(bool forward);
    void ClearFocusMark();
    int GetFocusColumn() const { return m_nFocusColumn; }
    void SetFocusColumn(int column) { m_nFocusColumn = column; }
    int GetLastColumn() const { return m_nLastColumn; }
    bool IsBuilt() const { return m_bBuilt; }
    void SetBuilt() { m_bBuilt = true; }

private:
    // The place of the kind's control of the slot; null beyond its places.
    QWidget** Place(ColumnKind kind, int slot) const;

    WebToolsListCtrl* m_pList;
    WebToolsHeaderCtrl* m_pHeader = nullptr;
    std::array<QWidget*, 5> m_Combos{};
    std::array<QWidget*, 9> m_Edits{};
    std::array<QWidget*, 5> m_Radios{};
    std::array<QWidget*, 8> m_Checks{};
    std::array<QWidget*, 5> m_DialogButtons{};
    std::array<QWidget*, 1> m_CustomEdits{};
    bool m_bBuilt = false;
    bool m_bEnabled = false;
    int m_nHeight = 22;
    int m_nFocusColumn = -1;
    int m_nLastColumn = -1;
};
