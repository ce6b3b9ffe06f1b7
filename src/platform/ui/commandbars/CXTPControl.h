#pragma once

#include <QAction>
#include <QPointer>

#include <array>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class CCmdUI;
class CXTPCommandBar;
class QWidget;

// A control on a command bar: its command id, the id it executes and is
// updated as (0 or below: its own), its icon, user flags, the bar it sits
// on and the action that shows its state.
class CXTPControl
{
public:
    // The notification a control sends when it is executed, before its
    // command.
    static constexpr int kNotifyExecuted = 101;
    // User flag: a drop-down on a toolbar adopts the item last chosen from
    // its popup.
    static constexpr DWORD kAdoptsChosenItem = 4;

    explicit CXTPControl(UINT id, CXTPCommandBar* parent = nullptr) : m_nID(id), m_nIconID(id), m_pParent(parent) {}
    CXTPControl(const CXTPControl&) = delete;
    CXTPControl& operator=(const CXTPControl&) = delete;
    virtual ~CXTPControl() = default;

    // The control behind an update request; null when the request is for
    // something else (a menu item).
    static CXTPControl* FromUI(CCmdUI* ui);

    UINT GetID() const { return m_nID; }
    int GetExecuteID() const { return m_nExecuteID; }
    void SetExecuteID(int id) { m_nExecuteID = id; }
    // What executing the control runs: the execute id when above 0.
    UINT GetCommandID() const;
    UINT GetIconID() const { return m_nIconID; }
    void SetIconID(UINT id) { m_nIconID = id; }
    DWORD GetUserFlags() const { return m_dwUserFlags; }
    void SetUserFlags(DWORD flags) { m_dwUserFlags = flags; }
    CXTPCommandBar* GetParent() const { return m_pParent; }

    // The action that shows the control's state; null for none.
    QAction* GetAction() const { return m_pAction.data(); }
    void SetAction(QAction* action) { m_pAction = action; }

    // Repaints the control's face and its bar; counted so that a test can
    // tell a needed repaint from a needless one.
    void RedrawParent();
    int GetRedrawCount() const { return m_nRedraws; }

    // The bar is being laid out (a popup just before it opens): a control
    // may put controls of its own after itself.
    virtual void OnCalcDynamicSize() {}

    // A hidden control keeps its place on its bar.
    void SetHidden(bool hidden);
    bool IsHidden() const { return m_bHidden; }

    // Control types: 1 a button, 2 a popup, 4 a split button with a popup.
    enum Type : int
    {
        kTypeButton = 1,
        kTypePopup = 2,
        kTypeSplitButtonPopup = 4,
    };
    // Button styles: 0 the bar's, 1 caption, 2 icon, 3 icon and caption.
    enum Style : int
    {
        kStyleDefault = 0,
        kStyleCaption = 1,
        kStyleIcon = 2,
        kStyleIconAndCaption = 3,
    };
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }
    const QString& GetCaption() const { return m_strCaption; }
    void SetCaption(const QString& caption) { m_strCaption = caption; }
    // What the user made of the control: a caption of its own (empty for
    // none) and a picture of the bars' custom icons (0 for none).
    const QString& GetCustomCaption() const { return m_strCustomCaption; }
    void SetCustomCaption(const QString& caption) { m_strCustomCaption = caption; }
    UINT GetCustomIconID() const { return m_nCustomIconID; }
    void SetCustomIconID(UINT id) { m_nCustomIconID = id; }
    // The tip shown over the control and the prompt on the status bar.
    virtual void SetTooltip(const QString& tip);
    const QString& GetTooltip() const { return m_strTooltip; }
    void SetDescription(const QString& prompt);
    const QString& GetDescription() const { return m_strDescription; }

    // The place and size a bar's table gives (edits and combo boxes use
    // the width; a combo box's height is its dropped list), and the
    // parameters of its kind.
    static constexpr int kParameterCount = 12;
    using Parameters = std::array<int, kParameterCount>;
    virtual void Initialise(const CRect& rect, const Parameters& parameters);
    const CRect& GetRect() const { return m_rect; }
    const Parameters& GetParameters() const { return m_parameters; }

    // The window a control shows on a bar in place of a button; null for a
    // button. Made once per control, owned by the bar's widget.
    virtual QWidget* CreateWidget(QWidget* parent);
    QWidget* GetWidget() const;
    // Runs the control's command as a click on it does.
    void Execute();
    // Tells the bar's target of something the control's window saw (a
    // list's selection moved, the pointer reached a line); true when the
    // target handled it.
    bool Notify(int code);
    // Its popup bar is about to open.
    virtual void OnPopupShowing() {}

protected:
    // Brings the face up to date before the bar repaints.
    virtual void OnRedraw() {}

private:
    UINT m_nID;
    int m_nExecuteID = 0;
    UINT m_nIconID;
    DWORD m_dwUserFlags = 0;
    CXTPCommandBar* m_pParent;
    QPointer<QAction> m_pAction;
    int m_nRedraws = 0;
    bool m_bHidden = false;
    int m_nType = kTypeButton;
    int m_nStyle = kStyleDefault;
    DWORD m_dwFlags = 0;
    QString m_strCaption;
    QString m_strCustomCaption;
    UINT m_nCustomIconID = 0;
    QString m_strTooltip;
    QString m_strDescription;
    CRect m_rect;
    Parameters m_parameters{};
    QPointer<QWidget> m_pWidget;

protected:
    void SetWidget(QWidget* widget);
};
