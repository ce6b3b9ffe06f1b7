#pragma once

#include "dialogs/object/BitmapGalleryPage.h"

class CTintComboCtrl;
class FillBitmap;

namespace VorelGDI {
class CFill;
}

// The fill dialog's "Bitmap" page: a picture of the bitmap fill gallery,
// by category, with a shade.
class PropertyFillBitmap : public BitmapGalleryPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20388,
        IDC_CATEGORY = 24990,
        IDC_TINT = 24991,
    };

    PropertyFillBitmap(DornelDoc* document, QWidget* parent);
    ~PropertyFillBitmap() override;

    // Finds the fill's picture in the gallery (loading the categories in
    // turn) and takes its shade.
    void SetFill(const FillBitmap& fill);
    // A none fill while no entry is chosen, else a clone of the entry with
    // the shade of the box; owned by the caller.
    VorelGDI::CFill* GetFill() const;
    int GetShade() const { return m_nShade; }

    CTintComboCtrl* GetTintBox() const { return m_pTint; }

private:
    int m_nShade = 0;
    CTintComboCtrl* m_pTint;
};
