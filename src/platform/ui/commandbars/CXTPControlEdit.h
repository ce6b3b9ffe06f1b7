#pragma once

#include <QPointer>

#include "platform/ui/commandbars/CXTPControl.h"

class QLineEdit;

// A one-line text field on a bar. Enter, or leaving it after typing,
// commits the text: the bar's target hears notification 100 with the
// control as its data and reads the text from it; when no target takes
// the notification the control runs its command as a click does.
class CXTPControlEdit : public CXTPControl
{
public:
    static constexpr int kNotifyCommitted = 100;
    // The field gained or lost the keyboard focus; told only when asked
    // for (kinds that check their input tell 256 for a change).
    static constexpr int kNotifyFocusIn = 0x100;
    static constexpr int kNotifyFocusOut = 0x200;

    using CXTPControl::CXTPControl;
    // The field may outlive the control; it tells it nothing more.
    ~CXTPControlEdit() override;
    QWidget* CreateWidget(QWidget* parent) override;

    QString GetEditText() const;
    void SetEditText(const QString& text);

    // The field's keyboard focus and selection; without a field (the
    // control not on a bar yet) there is neither focus nor selection and
    // the text alone is kept.
    bool HasFocus() const;
    void SetFocus();
    // Start and end of the selection, both the caret without one.
    void GetSel(int& start, int& end) const;
    void SetSel(int start, int end);
    // Replaces the selection as typing does, so the field's undo takes it
    // back.
    void ReplaceSel(const QString& text);
    // Typed into (or replaced in) since the text was last set or committed.
    bool IsModified() const;
    // Before the field is made.
    void SetNotifiesFocus(bool notifies) { m_bNotifiesFocus = notifies; }

protected:
    // The field, made on first use.
    QLineEdit* GetEdit() const;
    // Made by CreateWidget; kinds that check their input set it up here.
    virtual void SetUpEdit(QLineEdit& edit);
    // The user changed the text by typing; nothing is committed yet.
    virtual void OnTextTyped() {}

private:
    void Commit(QLineEdit& edit);
    void WatchFocus(QLineEdit& edit);

    QString m_strText;
    QPointer<QObject> m_pFocusWatcher;
    // The window that had the focus before the field: Enter hands it back,
    // so the next key (Ctrl+Z) reaches the page, not the field.
    QPointer<QWidget> m_pFocusBefore;
    QMetaObject::Connection m_focusChanged;
    bool m_bNotifiesFocus = false;
};
