#pragma once

#include "dialogs/object/BitmapGalleryPage.h"

class QCheckBox;

namespace VorelGDI {
class CFill;
class CTransparencyBitmap;
} // namespace VorelGDI

// The transparency dialog's "Bitmap" page: a picture of the bitmap fill
// gallery, by category, as the transparency, dark parts transparent or,
// with "&Negative", light ones.
class PropertyTransBitmap : public BitmapGalleryPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20400,
        IDC_CATEGORY = 27119,
        IDC_NEGATIVE = 27120,
    };

    PropertyTransBitmap(DornelDoc* document, QWidget* parent);
    ~PropertyTransBitmap() override;

    // Finds the transparency's picture in the gallery (loading the
    // categories in turn) and takes its white-is-transparent setting.
    void SetTransparency(const VorelGDI::CTransparencyBitmap& transparency);
    // A none transparency while no entry is chosen, else a clone of the
    // entry (without its shade); owned by the caller.
    VorelGDI::CFill* GetTransparency() const;
    bool GetNegative() const { return m_bNegative; }
    void SetNegative(bool negative);

private:
    bool m_bNegative = false;
    QCheckBox* m_pNegative;
};
