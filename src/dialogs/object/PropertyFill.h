#pragma once

#include <memory>

#include "dialogs/object/FillKindDialog.h"

class DornelDoc;
class PropertyFillBitmap;
class PropertyFillFountain;
class PropertyFillSolid;

namespace VorelGDI {
class CFill;
}

// "Fill": one fill as a solid colour, a gradient or a bitmap, each kind on
// its own page. The dialog edits copies; after OK the caller takes the fill
// it built and the box it goes with.
class PropertyFill : public FillKindDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20387,
        IDC_TYPE = 24965,
        IDC_FRAME = 24966,
        IDC_EDIT = 24967,
    };
    explicit PropertyFill(DornelDoc* document, QWidget* parent = nullptr);
    ~PropertyFill() override;

    // Only "Solid" is offered (set before the dialog is shown).
    void SetSolidOnly(bool solidOnly) { m_bSolidOnly = solidOnly; }
    bool IsSolidOnly() const { return m_bSolidOnly; }
    // Keeps a clone and opens on the page of its kind; null is ignored.
    void SetFill(const VorelGDI::CFill* fill, const CRect& box);
    // After OK: a new fill the caller owns (a gallery picture is loaded as
    // a bitmap fill; null, after a message, when it cannot be read).
    VorelGDI::CFill* GetFill();
    CRect GetFillBounds() const;

    void OnKindChanged(int kind) override;
    // "&Edit": the colour selector for a solid fill, the gradient editor
    // for a gradient.
    void OnEdit() override;

    PropertyFillSolid* GetSolidPage() const { return m_pSolid; }
    PropertyFillFountain* GetGradientPage() const { return m_pGradient; }
    PropertyFillBitmap* GetBitmapPage() const { return m_pBitmap; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool CanEdit(int kind) const override { return kind == Solid || kind == Gradient; }

private:
    void EditColour();

    bool m_bSolidOnly = false;
    std::unique_ptr<VorelGDI::CFill> m_pResult;
    PropertyFillSolid* m_pSolid;
    PropertyFillFountain* m_pGradient;
    PropertyFillBitmap* m_pBitmap;
};
