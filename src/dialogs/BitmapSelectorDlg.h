#pragma once

#include <QString>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class AppFillTableBitmap;
class CFillBitmapThumbnail;
class DornelDoc;
class QComboBox;
class QListWidget;

namespace VorelGDI {
class CLtBitmap;
}

// A modal picker of a picture from one of the program's picture galleries,
// which it also lets the user manage: pictures are added to and deleted
// from a category, categories added and deleted. The gallery's table shows
// one category at a time; the picker leaves it showing the category it
// showed before. After OK the chosen bitmap is the picked picture, or null
// when nothing was picked or the picture could not be read.
class BitmapSelectorBaseDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20015,
        IDC_CATEGORY = 24339,
        IDC_ADD = 24021,
        IDC_DELETE = 24628,
        IDC_ADD_CATEGORY = 24024,
        IDC_DELETE_CATEGORY = 24630,
        IDC_SWATCH = 31054,
    };
    static constexpr UINT kAddFailedMessage = 2385;
    static constexpr UINT kDeleteCategoryQuestion = 2479;
    // The hint on which the swatch panels refill their pictures.
    static constexpr LONG kHintPictures = 70;

    BitmapSelectorBaseDlg(DornelDoc* document, AppFillTableBitmap& table, QWidget* parent);
    ~BitmapSelectorBaseDlg() override;

    Kernel::CPtr<VorelGDI::CLtBitmap> GetChosenBitmap() const;
    DornelDoc* GetDocument() const { return m_pDocument; }
    AppFillTableBitmap& GetTable() const { return m_table; }

    // The category shown (an index of the table's categories).
    int GetCategory() const { return m_nCategory; }
    // As the user choosing it in the list: the pick is cleared.
    void SetCategory(int index);
    // The picked fill's index in the table (-1: none).
    int GetSelection() const { return m_nSelection; }
    void SetSelection(int index);

    // The swatch filled with the category's pictures of the table, each
    // row's data its index in the table, the selected index picked.
    static void ShowCategory(QListWidget& swatch, AppFillTableBitmap& table, int category, int selection);
    // Picks the swatch's row of that table index; the index, or -1 when no
    // row has it.
    static int SelectEntry(QListWidget& swatch, int index);

    // The buttons' work.
    void AddPictures();
    void DeletePicture();
    void AddCategory();
    void DeleteCategory();

    QComboBox* GetCategoryList() const { return m_pCategoryList; }
    QListWidget* GetSwatch() const { return m_pSwatch; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The bitmap of the picked fill as this picker hands it out; null when
    // the picture cannot be used.
    virtual Kernel::CPtr<VorelGDI::CLtBitmap> LoadPicked(CFillBitmapThumbnail& fill) = 0;
    // The fill's picture file read at that depth; null when unreadable.
    Kernel::CPtr<VorelGDI::CLtBitmap> ReadPicture(int index, int bitsPerPixel) const;

private:
    void FillCategoryList();
    void FillSwatch();
    void TellDocument();

    DornelDoc* m_pDocument;
    AppFillTableBitmap& m_table;
    // What the table showed when the picker opened, shown again when it
    // closes.
    CString m_strFolderToRestore;
    int m_nCategory = 0;
    int m_nSelection = -1;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pChosen;
    QComboBox* m_pCategoryList = nullptr;
    QListWidget* m_pSwatch = nullptr;
};

// Pictures for bitmap effects, from the bitmap-fill gallery, read at 24
// bits; a picture whose file cannot be read gives the gallery's own copy.
class BitmapSelectorDlg : public BitmapSelectorBaseDlg
{
    Q_OBJECT

public:
    // Without a table, the program's bitmap-fill gallery.
    BitmapSelectorDlg(DornelDoc* document, QWidget* parent, AppFillTableBitmap* table = nullptr);

protected:
    Kernel::CPtr<VorelGDI::CLtBitmap> LoadPicked(CFillBitmapThumbnail& fill) override;
};

// Reflection maps for 3-D effects, from the reflection-map gallery, read at
// 32 bits and made fully opaque; an unreadable file gives none.
class ReflectionMapSelectorDlg : public BitmapSelectorBaseDlg
{
    Q_OBJECT

public:
    // Without a table, the program's reflection-map gallery.
    ReflectionMapSelectorDlg(DornelDoc* document, QWidget* parent, AppFillTableBitmap* table = nullptr);

protected:
    Kernel::CPtr<VorelGDI::CLtBitmap> LoadPicked(CFillBitmapThumbnail& fill) override;
};
