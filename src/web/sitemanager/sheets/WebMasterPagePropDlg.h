#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QLineEdit;
class Spread;
class VUIUnitSpinningEdit;

// "Master Page": the name and page size of one or more master pages; a
// size that differs between them shows empty and stays each one's own.
class WebMasterPagePropDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20592,
        IDC_NAME = 25954,
        IDC_ID = 25953,
        IDC_WIDTH = 27592,
        IDC_HEIGHT = 25113,
    };

    explicit WebMasterPagePropDlg(DornelDoc* document);

    void AddMaster(Spread* master);
    BOOL OnKillActive() override;
    void OnOK() override;

    bool IsChanged() const { return m_bChanged; }
    const CString& GetName() const { return m_strName; }
    // The size for the master: the entered values where they are not mixed.
    CSize SizeFor(Spread* master) const;

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetIdEdit() const { return m_pId; }
    VUIUnitSpinningEdit* GetWidthEdit() const { return m_pWidth; }
    VUIUnitSpinningEdit* GetHeightEdit() const { return m_pHeight; }
    bool IsWidthMixed() const { return m_bWidthMixed; }
    bool IsHeightMixed() const { return m_bHeightMixed; }

protected:
    BOOL OnInitDialog() override;

private:
    void ReadSize();

    DornelDoc* m_pDocument;
    int m_nMasters = 0;
    CString m_strName;
    CString m_strCode;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bWidthMixed = false;
    bool m_bHeightMixed = false;
    bool m_bChanged = false;
    bool m_bFilling = false;

    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pId = nullptr;
    VUIUnitSpinningEdit* m_pWidth = nullptr;
    VUIUnitSpinningEdit* m_pHeight = nullptr;
};
