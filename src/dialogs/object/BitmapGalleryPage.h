#pragma once

#include <QWidget>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class QComboBox;
class QListWidget;
class QVBoxLayout;

namespace VorelGDI {
class CFill;
class DocResource;
} // namespace VorelGDI

// The "Bitmap" page the fill and transparency dialogs share: the pictures
// of the bitmap fill gallery, one category at a time, and the one chosen.
// The gallery keeps a single category loaded; showing a category loads it.
class BitmapGalleryPage : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_SWATCH = 31054,
    };

    BitmapGalleryPage(DornelDoc* document, UINT pageId, UINT categoryId, QWidget* parent);
    ~BitmapGalleryPage() override;

    int GetCategory() const { return m_nCategory; }
    int GetSelected() const { return m_nSelected; }
    // Loads and shows the category (nothing past the last one); no entry is
    // chosen afterwards.
    void SelectCategory(int category);
    void SelectEntry(int index);

    QComboBox* GetCategoryBox() const { return m_pCategory; }
    QListWidget* GetSwatch() const { return m_pSwatch; }

protected:
    // Looks for the resource's picture in the loaded category, then in the
    // others in turn; when it is nowhere, category 0 with no entry.
    void FindEntry(const VorelGDI::DocResource* resource);
    // A clone of the chosen entry (the caller owns it); null with none.
    VorelGDI::CFill* CloneSelected() const;
    QVBoxLayout* GetColumn() const { return m_pColumn; }
    DornelDoc* GetDocument() const { return m_pDocument; }

private:
    void ShowEntries();

    DornelDoc* m_pDocument;
    int m_nSelected = -1;
    int m_nCategory = 0;
    QComboBox* m_pCategory;
    QListWidget* m_pSwatch;
    QVBoxLayout* m_pColumn;
};
