#pragma once

#include <array>
#include <memory>

#include <QPixmap>
#include <QPoint>
#include <QTimer>

#include "platform/mfc/CRect.h"
#include "platform/ui/VUIResizeDlgUtils.h"
#include "platform/ui/services/VCResourceDialog.h"

class CGalleryFindDlg;
class CGalleryImportDlg;
class CGalleryObject;
class CGalleryPreviewDlg;
class CGallerySelectDlg;
class DornelDoc;
class DrawObject;
class FlashPhotoGalleryObject;
class FlashSlideGalleryObject;
namespace VorelUiGdi {
class FlexiDlgButton;
}
class PhotoGalleryObject;
class QCheckBox;
class QPushButton;
class QWidget;
class VUIPageDlg;

// The photo gallery editor: one window of three pages, the gallery kind,
// the images and the preview with its settings. It edits working copies
// of both kinds of gallery over one image set, so that changing the kind
// loses no image; the caller takes the one chosen after Finish.
class CGalleryDlg : public VCResourceDialog, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20153,
        IDC_PAGE_FRAME = 25042,
        IDC_HELP = 9,
        IDC_BACK = 24127,
        IDC_NEXT = 25811,
        IDC_CANCEL = 2,
        IDC_ADVANCED = 24043,
        IDC_EMBED = 24865,
        IDC_SHOW_ADVANCED = 26664,
        IDC_MOVE_TO = 31333,
        IDC_UP = 31334,
        IDC_DOWN = 31335,
        IDC_ROTATE = 31336,
        IDC_FORMAT = 31337,
        IDC_FIND = 31338,
        IDS_NEXT = 3952,
        IDS_FINISH = 2529,
        IDS_EXPORTING = 2733,
        IDS_EXPORTING_TEN = 2734,
        IDS_FLASH_UNREADABLE = 5558,
        IDS_REGENERATE = 1097,
        IDB_BUTTONS = 19156,
        kHelpTopic = 313,
    };
    enum GalleryKind
    {
        NoKind = 0,
        FlashKind = 1,
        JavaScriptKind = 2,
        // Edited only: a slide show keeps its kind.
        SlideShowKind = 3,
    };
    static constexpr int kMinWidth = 740;
    static constexpr int kMinHeight = 565;
    static constexpr int kFinishLockMs = 1000;
    // Up to this many images are all made ready before the preview.
    static constexpr int kPreviewAll = 10;
    static constexpr int kPreviewSteps = 13;
    static constexpr CSize kFlashSize{540000, 405000};

    // A new gallery without a drawable; else a Flash or JavaScript photo
    // gallery or a slide show to edit, which stays untouched.
    CGalleryDlg(DornelDoc* document, DrawObject* edited, QWidget* parent = nullptr);
    ~CGalleryDlg() override;

    // After OK, once: the gallery made, the caller's; null when none can be
    // made. A new Flash gallery is placed at the point (document units).
    DrawObject* TakeResult(const QPoint* point = nullptr);
    void UpdateButtons();

    void OnNext();
    void OnBack();
    void OnAdvanced();
    void OnEmbed();
    void OnMoveTo();
    void OnUp();
    void OnDown();
    void OnRotate();
    void OnFormat();
    void OnFind();
    void OnHelp();
    // The second after the preview page is entered.
    void OnFinishTimer();
    void OnCancel() override;
    // The dialog's OK is Finish: only on the preview page, once unlocked.
    void OnOK() override;

    int GetPage() const { return m_nPage; }
    int GetGalleryKind() const { return m_nGalleryType; }
    bool IsFinishLocked() const { return m_bFinishLocked; }
    CGalleryObject* GetImageSet() const { return m_pImageSet; }
    FlashPhotoGalleryObject* GetFlashGallery() const { return m_pFlashGallery; }
    PhotoGalleryObject* GetPhotoGallery() const { return m_pPhotoGallery; }
    FlashSlideGalleryObject* GetSlideGallery() const { return m_pSlideGallery; }
    QCheckBox* GetShowAdvancedBox() const { return m_pShowAdvancedBox; }
    void OnShowAdvanced();
    CGallerySelectDlg* GetTypePage() const { return m_pTypePage; }
    CGalleryImportDlg* GetImagesPage() const { return m_pImagesPage; }
    CGalleryPreviewDlg* GetPreviewPage() const { return m_pPreviewPage; }
    CGalleryFindDlg* GetFindDialog() const { return m_pFindDialog; }
    QPushButton* GetButton(UINT id) const;
    VorelUiGdi::FlexiDlgButton* GetImageButton(UINT id) const;
    QCheckBox* GetEmbedBox() const { return m_pEmbedBox; }
    const QTimer& GetFinishTimer() const { return m_finishTimer; }

    // The window's place, kept for the program's run.
    static QRect& SavedRect();

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlacePage(VUIPageDlg* page, bool shown);
    void ShowPage(VUIPageDlg* from, VUIPageDlg* to, int index);
    VUIPageDlg* PageAt(int index) const;
    void ApplyGalleryType();
    void FinishEditing();
    // The wait for the pictures still in work; false when cancelled.
    bool WaitForLoad();
    void TidyList();
    // Embedding: all pictures into the document (a large gallery links
    // instead), or all linked to their files.
    void RequestEmbed();
    void LinkImages(bool tooLarge);
    void DestroyPages();
    void ReleaseWorkingGalleries();

    DornelDoc* m_pDocument;
    CGalleryObject* m_pImageSet = nullptr;
    FlashPhotoGalleryObject* m_pFlashGallery = nullptr;
    PhotoGalleryObject* m_pPhotoGallery = nullptr;
    FlashSlideGalleryObject* m_pSlideGallery = nullptr;
    bool m_bInitialised = false;
    bool m_bResultTaken = false;
    int m_nGalleryType = FlashKind;
    bool m_bFinishLocked = false;
    QWidget* m_pPageFrame = nullptr;
    CGallerySelectDlg* m_pTypePage = nullptr;
    CGalleryImportDlg* m_pImagesPage = nullptr;
    CGalleryPreviewDlg* m_pPreviewPage = nullptr;
    int m_nPage = 0;
    CGalleryFindDlg* m_pFindDialog = nullptr;
    QPixmap m_buttonStrip;
    std::array<VorelUiGdi::FlexiDlgButton*, 6> m_imageButtons{};
    QCheckBox* m_pEmbedBox = nullptr;
    QCheckBox* m_pShowAdvancedBox = nullptr;
    QPushButton* m_pAdvancedButton = nullptr;
    QPushButton* m_pHelpButton = nullptr;
    QPushButton* m_pBackButton = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTimer m_finishTimer;
};
