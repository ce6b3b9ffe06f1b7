#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/Types.h"

class CFillBitmapThumbnail;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QListWidget;

namespace VorelGDI {
class CFill;
class CTransparencyBitmap;
}

// The transparency dialog's "Bitmap" page: a picture of the bitmap fill
// gallery, by category, as the transparency, dark parts transparent or,
// with "&Negative", light ones.
class PropertyTransBitmap : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20400,
        IDC_CATEGORY = 27119,
        IDC_SWATCH = 31054,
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

    int GetCategory() const { return m_nCategory; }
    int GetSelected() const { return m_nSelected; }
    void SelectCategory(int category);
    void SelectEntry(int index);
    void SetNegative(bool negative);

    QComboBox* GetCategoryBox() const { return m_pCategory; }
    QListWidget* GetSwatch() const { return m_pSwatch; }

private:
    void FillSwatch();

    DornelDoc* m_pDocument;
    int m_nSelected = -1;
    int m_nCategory = 0;
    bool m_bNegative = false;
    QComboBox* m_pCategory;
    QListWidget* m_pSwatch;
    QCheckBox* m_pNegative;
};
