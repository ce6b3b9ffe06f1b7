#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class AppFillTableBitmap;
class QComboBox;
class QListWidget;
namespace VorelGDI {
class CFill;
}

// The bitmap fill sub-page of the cell fill page: the pictures of the
// bitmap-fill gallery, one category at a time. Until a picture is picked
// it keeps the bitmap fill it was given. The gallery shows its earlier
// category again when the page goes.
class TableBitmapFillPage : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20388,
    };

    TableBitmapFillPage(AppFillTableBitmap& pictures, QWidget* parent = nullptr);
    ~TableBitmapFillPage() override;

    // A bitmap fill is kept; anything else gives nothing to keep.
    void SetFill(const VorelGDI::CFill* fill);
    // As the user choosing it in the list: the pick is cleared.
    void SetCategory(int index);
    int GetCategory() const { return m_nCategory; }
    // The picked entry's index in the gallery (-1: none).
    void SetSelection(int index);
    int GetSelection() const { return m_nSelection; }
    // A copy of the picked picture's entry, else of the kept fill; null
    // with neither.
    std::unique_ptr<VorelGDI::CFill> MakeFill() const;

    QComboBox* GetCategoryList() const { return m_pCategoryList; }
    QListWidget* GetSwatch() const { return m_pSwatch; }

signals:
    void changed();

private:
    void FillSwatch();

    AppFillTableBitmap& m_pictures;
    // What the gallery showed before, shown again when the page goes.
    CString m_strFolderToRestore;
    std::unique_ptr<VorelGDI::CFill> m_kept;
    int m_nCategory = 0;
    int m_nSelection = -1;
    QComboBox* m_pCategoryList;
    QListWidget* m_pSwatch;
};
