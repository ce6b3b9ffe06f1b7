#pragma once

#include <memory>

#include "model/webinfo/IAnchorDlg.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Names an anchor, sets how navigation bars show it, or takes it away. The
// name must be new among the anchors the caller collected; a new anchor is
// offered "Anchor" (or the caller's base name), numbered when taken.
class AnchorDlg : public VCResourceDialog, public CObject, public IAnchorDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(AnchorDlg)

public:
    enum : UINT
    {
        IDD = 20007,
        IDS_DEFAULT_NAME = 1139,
        IDS_NAME_EXISTS = 1142,
        IDS_NEED_TITLE = 1143,
    };

    AnchorDlg();
    ~AnchorDlg() override;

    void SetAnchor(const CString& name, const CString& baseName, const AnchorInfo* settings,
                   const ObjectAnchorVisitor& objectAnchors, const GlyphAnchorVisitor& textAnchors,
                   const DrawObject& object) override;
    bool Run(QWidget* parent) override;
    bool IsRemoval() const override { return m_bRemove; }
    bool GetRemoveLinks() const override { return m_bDeleteLinks; }
    bool GetConvertToPageLinks() const override { return m_bRedirectLinks; }
    CString GetName() const override { return m_strName; }
    AnchorInfo* TakeSettings() override;

    // The collected anchors' names, and the one the dialog proposes.
    bool IsNameTaken(const CString& name) const;
    bool IsExisting() const { return m_bExists; }
    void SetShowRemove(bool show) { m_bShowRemove = show; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QCheckBox* GetIncludeBox() const { return m_pInclude; }
    QLineEdit* GetTitleEdit() const { return m_pTitle; }
    QCheckBox* GetBeforeBox() const { return m_pBefore; }
    QCheckBox* GetAfterBox() const { return m_pAfter; }
    QPlainTextEdit* GetDescriptionEdit() const { return m_pDescription; }
    QPushButton* GetRemoveButton() const { return m_pRemoveButton; }
    QPushButton* GetOkButton() const { return m_pOk; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The checks a derived dialog adds before the base's; false keeps the
    // dialog open.
    virtual bool CheckName(const CString& name);
    void OnRemove();

private:
    void UpdateEnabling();

    std::vector<CString> m_TakenNames;
    CString m_strName;
    CString m_strOpenedName;
    bool m_bInclude = false;
    CString m_strTitle;
    bool m_bBefore = false;
    bool m_bAfter = false;
    CString m_strDescription;
    bool m_bExists = false;
    bool m_bShowRemove = true;
    bool m_bRemove = false;
    bool m_bDeleteLinks = false;
    bool m_bRedirectLinks = false;

    QLineEdit* m_pName;
    QCheckBox* m_pInclude;
    QLineEdit* m_pTitle;
    QCheckBox* m_pBefore;
    QCheckBox* m_pAfter;
    QPlainTextEdit* m_pDescription;
    QPushButton* m_pRemoveButton;
    QPushButton* m_pOk;
};
