#pragma once

#include <QVector>

#include "document/HintObjectNotify.h"
#include "platform/common/VCCryptoID.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "ui/panels/ObjectStyleHelper.h"

class DornelDoc;
class HintManager;
class QButtonGroup;
class QComboBox;
class QListWidget;

// "Select Object Style Category": the sub-category (under a main category)
// a style is filed under, and the sample its preview is drawn on. The
// categories are the document's merged with the application's; they are
// listed again when a style sheet changes while the dialog is open.
class ObStyleBrowseDlg : public VCResourceDialog, public HintObjectNotify, public ObjectStyleHelper
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20295;
    enum : UINT
    {
        IDC_MAIN = 25875,
        IDC_SUB = 25883,
        IDC_OBJECT = 26152,
        IDC_ROUNDED = 26154,
        IDC_FRAME_TEXT = 26157,
        IDC_ART_TEXT = 26150,
    };

    ObStyleBrowseDlg(DornelDoc* document, const QVector<VCCryptoID>& path, QWidget* parent = nullptr,
                     HintManager* hints = nullptr);
    ~ObStyleBrowseDlg() override;

    // Selects the radio of the type; a type outside 0 to 3 selects Object.
    void SetPreviewType(int type);
    // The type of the selected radio; 4 when none is.
    int GetPreviewType() const;
    // After OK: the chosen sub-category's ids from the top.
    const QVector<VCCryptoID>& GetPath() const { return m_Path; }

    void OnHint(int hint, CObject* object) override;

    QComboBox* GetMainList() const { return m_pMain; }
    QListWidget* GetSubList() const { return m_pSub; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    ObStyleSheet* DocumentSheet() const;
    void FillMainCategories();
    void OnMainSelected();
    void Refill();

    DornelDoc* m_pDocument;
    QVector<VCCryptoID> m_Path;
    int m_nPreviewType = 0;
    QComboBox* m_pMain;
    QListWidget* m_pSub;
    QButtonGroup* m_pTypes;
    bool m_bFilling = false;
};
