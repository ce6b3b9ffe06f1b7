#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/Types.h"

class CXTPControl;
class CXTPControlPopup;
class QAction;

// A bar that holds controls: a toolbar, or the popup bar a drop-down
// control opens. It owns its controls, in order.
class CXTPCommandBar
{
public:
    enum class Type
    {
        Toolbar,
        Popup,
    };

    explicit CXTPCommandBar(Type type, QWidget* widget = nullptr);
    CXTPCommandBar(const CXTPCommandBar&) = delete;
    CXTPCommandBar& operator=(const CXTPCommandBar&) = delete;
    ~CXTPCommandBar();

    Type GetType() const { return m_type; }
    // The widget that shows the bar (a toolbar or a menu); null for none.
    QWidget* GetWidget() const { return m_pWidget.data(); }
    // The drop-down control that owns a popup bar; null for a toolbar.
    CXTPControlPopup* GetControlPopup() const { return m_pControlPopup; }
    void SetControlPopup(CXTPControlPopup* control) { m_pControlPopup = control; }

    // Appends a control made for this bar; entry is the bar widget's
    // action that places it (null when it has none).
    template <class Control> Control& Add(UINT id, QAction* entry = nullptr)
    {
        auto control = std::make_unique<Control>(id, this);
        Control& added = *control;
        Append(std::move(control), entry);
        return added;
    }
    // Appends a control made for this bar.
    CXTPControl& Add(std::unique_ptr<CXTPControl> control, QAction* entry = nullptr);
    // The same at the index (appended past the end).
    CXTPControl& Insert(int index, std::unique_ptr<CXTPControl> control, QAction* entry = nullptr);
    // Puts the control in place of the one with its id (appended when there
    // is none); the old control is deleted.
    void Replace(std::unique_ptr<CXTPControl> control, QAction* entry);

    // A plain button put at the index (appended past the end), with an
    // action of the bar's widget made for it and deleted with it; a button
    // that begins a group stands after a separator. Executing it goes to
    // the bar's execute handler.
    CXTPControl& InsertButton(int index, UINT id, const QString& caption, bool beginGroup);
    // Deletes the control at the index, with the actions made for it.
    void Remove(int index);
    // Takes the control at from to stand at to (both indexes of now).
    void Move(int from, int to);
    // What executing a button made by InsertButton does.
    void SetExecuteHandler(std::function<void(CXTPControl&)> handler) { m_onExecute = std::move(handler); }
    // Executes the control through that handler; nothing without one.
    void Execute(CXTPControl& control)
    {
        if (m_onExecute)
            m_onExecute(control);
    }

    // Where a control's notifications go: the code, the control; true
    // when they were handled.
    void SetNotifyHandler(std::function<bool(CXTPControl&, int)> handler) { m_onNotify = std::move(handler); }
    bool Notify(CXTPControl& control, int code) { return m_onNotify && m_onNotify(control, code); }
    // The bar's popup is about to open: each control hears of it, in order.
    void OnPopupShowing();

    // Lays the bar out: every control's OnCalcDynamicSize, in order (a
    // control may add controls after itself).
    void CalcDynamicSize();

    int GetCount() const { return static_cast<int>(m_controls.size()); }
    CXTPControl* GetAt(int index) const;
    // The control's place on the bar; -1 when it is not on it.
    int IndexOf(const CXTPControl& control) const;
    // The first control with the id; null when the bar has none.
    CXTPControl* FindControl(UINT id) const;
    // The control the bar widget's action places; null for none.
    CXTPControl* FindControl(const QAction& entry) const;
    // The widget's action that places the control: the one it was added
    // with, else its own action; null for none.
    QAction* EntryOf(const CXTPControl& control) const;
    // The control is placed by another action of the widget from now on.
    void SetEntry(const CXTPControl& control, QAction* entry);

private:
    void Append(std::unique_ptr<CXTPControl> control, QAction* entry);

    Type m_type;
    QPointer<QWidget> m_pWidget;
    CXTPControlPopup* m_pControlPopup = nullptr;
    std::vector<std::unique_ptr<CXTPControl>> m_controls;
    std::map<const QAction*, CXTPControl*> m_entries;
    // The actions InsertButton made for a control (its entry, a separator).
    std::map<const CXTPControl*, std::vector<QPointer<QAction>>> m_madeActions;
    std::function<void(CXTPControl&)> m_onExecute;
    std::function<bool(CXTPControl&, int)> m_onNotify;
};
