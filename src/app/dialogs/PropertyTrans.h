#pragma once

#include <memory>

#include "app/cmdtargets/FillsCmdHelper.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class PropertyTransBitmap;
class PropertyTransFountain;
class PropertyTransSolid;
class QComboBox;
class QPushButton;

namespace VorelGDI {
class CFill;
}

// "Transparency": one transparency as flat, gradient, bitmap or none, each
// kind on its own page. The dialog edits copies; after OK the caller takes
// the transparency it built and the box it goes with.
class PropertyTrans : public VCResourceDialog, public FillsCmdHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20399,
        IDC_TYPE = 27107,
        IDC_FRAME = 27111,
        IDC_EDIT = 27106,
    };
    enum Kind
    {
        Solid = 0,
        Gradient = 1,
        Bitmap = 2,
        None = 3,
    };

    // p percent is grey 255 - round(p * 255 / 100), and back.
    static BYTE PercentToGrey(int percent);
    static int GreyToPercent(int grey);

    explicit PropertyTrans(DornelDoc* document, QWidget* parent = nullptr);
    ~PropertyTrans() override;

    // The "&Type:" list cannot be changed (the page's values can).
    void SetKindLocked(bool locked) { m_bKindLocked = locked; }
    // Keeps a clone and opens on the page of its kind; null is ignored.
    void SetTransparency(const VorelGDI::CFill* transparency, const CRect& box);
    // After OK: a new transparency the caller owns (a gallery picture is
    // loaded as a bitmap transparency; null when it cannot be read).
    VorelGDI::CFill* GetTransparency();
    CRect GetBounds() const;

    int GetKind() const { return m_nKind; }
    // "&Type:" changed to the kind.
    void OnKindChanged(int kind);
    // "&Edit": the gradient editor on the gradient page's transparency.
    void OnEdit();

    PropertyTransSolid* GetSolidPage() const { return m_pSolid; }
    PropertyTransFountain* GetGradientPage() const { return m_pGradient; }
    PropertyTransBitmap* GetBitmapPage() const { return m_pBitmap; }
    QComboBox* GetTypeBox() const { return m_pType; }
    QPushButton* GetEditButton() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowKind();

    DornelDoc* m_pDocument;
    int m_nKind = None;
    std::unique_ptr<VorelGDI::CFill> m_pResult;
    bool m_bNegative = false;
    bool m_bKindLocked = false;
    CString m_strStartCategory;
    PropertyTransSolid* m_pSolid;
    PropertyTransFountain* m_pGradient;
    PropertyTransBitmap* m_pBitmap;
    QComboBox* m_pType = nullptr;
    QPushButton* m_pEdit = nullptr;
};
