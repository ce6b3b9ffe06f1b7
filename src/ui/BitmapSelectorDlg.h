#pragma once

#include <QString>
#include <QStringList>

#include "platform/kernel/CPtr.h"
#include "platform/ui/VCResourceDialog.h"

class DornelDoc;
class QComboBox;
class QListWidget;

namespace VorelGDI {
class CLtBitmap;
}

// A modal picker of a picture from a library folder whose sub-folders are
// the categories; each category's pictures show as thumbnails. After OK the
// chosen bitmap is the picked picture, or null when nothing was picked or
// the picture could not be read.
class BitmapSelectorBaseDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    BitmapSelectorBaseDlg(DornelDoc* document, const QString& libraryRoot, QWidget* parent);
    ~BitmapSelectorBaseDlg() override;

    Kernel::CPtr<VorelGDI::CLtBitmap> GetChosenBitmap() const;
    DornelDoc* GetDocument() const { return m_pDocument; }

    // The categories (after OnInitDialog) and the one shown.
    const QStringList& GetCategories() const { return m_categories; }
    int GetCategory() const { return m_nCategory; }
    void SetCategory(int index);
    // The pictures of the shown category, and the picked one (-1: none).
    const QStringList& GetPictures() const { return m_pictures; }
    int GetSelection() const { return m_nSelection; }
    void SetSelection(int index);

    QComboBox* GetCategoryList() const { return m_pCategoryList; }
    QListWidget* GetPictureList() const { return m_pPictureList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The bitmap of a picture file as this picker hands it out; null when
    // the picture cannot be used.
    virtual Kernel::CPtr<VorelGDI::CLtBitmap> LoadPicture(const QString& path) const;

private:
    void FillPictures();

    DornelDoc* m_pDocument;
    QString m_root;
    QStringList m_categories;
    QStringList m_pictures; // full paths
    int m_nCategory = 0;
    int m_nSelection = -1;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pChosen;
    QComboBox* m_pCategoryList = nullptr;
    QListWidget* m_pPictureList = nullptr;
};

// Pictures for bitmap effects: the bitmap-fill library, read opaque.
class BitmapSelectorDlg : public BitmapSelectorBaseDlg
{
    Q_OBJECT

public:
    BitmapSelectorDlg(DornelDoc* document, QWidget* parent);
    // The library folder: set from the settings, else the "Fills/Bitmap/
    // Originals" folder beside the program's folder.
    static QString GetLibraryRoot();
    static void SetLibraryRoot(const QString& folder);
};

// Reflection maps: the reflection-map library, read at 32 bits and made
// fully opaque.
class ReflectionMapSelectorDlg : public BitmapSelectorBaseDlg
{
    Q_OBJECT

public:
    ReflectionMapSelectorDlg(DornelDoc* document, QWidget* parent);
    static QString GetLibraryRoot();
    static void SetLibraryRoot(const QString& folder);

protected:
    Kernel::CPtr<VorelGDI::CLtBitmap> LoadPicture(const QString& path) const override;
};
