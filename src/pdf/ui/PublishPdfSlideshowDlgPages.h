#pragma once

#include "platform/ui/CPropertyPage.h"

class CSelectPagesListBox;
class DornelDoc;
class PublishPDFSettings;
class QPushButton;

// The slide show's slides in the order they are shown: added for any
// page, duplicated, deleted, moved, copied and pasted, reset to one per
// page and each given its own settings. Apply makes them the document's
// slides and the pages published.
class PublishPdfSlideshowDlgPages : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20405,
        IDC_LIST = 25988,
        IDC_ADD = 25281,
        IDC_DUPLICATE = 24566,
        IDC_DELETE = 24628,
        IDC_MOVE_UP = 27234,
        IDC_MOVE_DOWN = 24663,
        IDC_PROPERTIES = 26218,
        IDC_RESET = 26392,
        ID_PROPERTIES = 34809,
        ID_RESET = 34810,
        ID_EDIT_COPY = 57634,
        ID_EDIT_CUT = 57635,
        ID_EDIT_PASTE = 57637,
        IDS_RESET_QUESTION = 5480,
        kMenuId = 1055,
        kMenuPopup = 2,
    };
    static constexpr const char16_t* kMenuName = u"SlideshowPages";

    PublishPdfSlideshowDlgPages(DornelDoc* document, PublishPDFSettings& settings);
    ~PublishPdfSlideshowDlgPages() override;

    BOOL OnApply() override;
    CSelectPagesListBox* GetList() const { return m_pList; }

    void OnAdd();
    void OnDuplicate();
    void OnDelete();
    void OnMove(int by);
    void OnProperties();
    void OnResetSlides();
    void OnCopy();
    void OnCut();
    void OnPaste();
    // Whether the page's command may run now (the context menu's rules).
    bool IsCommandEnabled(UINT command) const;
    void UpdateButtons();

protected:
    BOOL OnInitDialog() override;

private:
    int Selected() const;
    void Select(int row);
    void ShowContextMenu(const QPoint& global);
    void FillFromDocument();

    DornelDoc* m_pDocument;
    PublishPDFSettings& m_rSettings;
    CSelectPagesListBox* m_pList = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDuplicate = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pMoveUp = nullptr;
    QPushButton* m_pMoveDown = nullptr;
    QPushButton* m_pProperties = nullptr;
};
