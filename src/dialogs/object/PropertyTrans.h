#pragma once

#include <memory>

#include "dialogs/object/FillKindDialog.h"

class DornelDoc;
class PropertyTransBitmap;
class PropertyTransFountain;
class PropertyTransSolid;

namespace VorelGDI {
class CFill;
}

// "Transparency": one transparency as flat, gradient, bitmap or none, each
// kind on its own page. The dialog edits copies; after OK the caller takes
// the transparency it built and the box it goes with.
class PropertyTrans : public FillKindDialog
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

    // "&Type:" changed to the kind.
    void OnKindChanged(int kind) override;
    // "&Edit": the gradient editor on the gradient page's transparency.
    void OnEdit() override;

    PropertyTransSolid* GetSolidPage() const { return m_pSolid; }
    PropertyTransFountain* GetGradientPage() const { return m_pGradient; }
    PropertyTransBitmap* GetBitmapPage() const { return m_pBitmap; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool CanEdit(int kind) const override { return kind == Gradient; }

private:
    std::unique_ptr<VorelGDI::CFill> m_pResult;
    bool m_bNegative = false;
    bool m_bKindLocked = false;
    PropertyTransSolid* m_pSolid;
    PropertyTransFountain* m_pGradient;
    PropertyTransBitmap* m_pBitmap;
};
