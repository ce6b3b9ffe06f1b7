#pragma once

#include <functional>

#include "gallery/ui/dialogs/IGalleryListPage.h"
#include "platform/scan/CTwain.h"
#include "platform/ui/VUIPageDlg.h"

class CGalleryListCtrl;
class CGalleryObject;
class DornelDoc;
namespace VorelUiGdi {
class FlexiDlgButton;
}
class QProgressBar;
class QSlider;
class QTimer;

// The gallery editor's images page: the list of the gallery's images and
// the buttons that add pictures from files, from a folder or from a
// scanner, delete the marked ones, show the cache's loading progress and
// zoom the thumbnails. A gallery holds at most 2000 images.
class CGalleryImportDlg : public VUIPageDlg, public VorelGDI::CTwain, public IGalleryListPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20155,
        IDC_LIST = 25041,
        IDC_ADD_FILES = 24025,
        IDC_ADD_FOLDER = 24026,
        IDC_ADD_TWAIN = 24031,
        IDC_DELETE = 24628,
        IDC_ZOOM_LABEL = 26871,
        IDC_ZOOM = 26708,
        IDC_PROGRESS = 31176,
    };
    static constexpr int kMaxImages = 2000;
    static constexpr int kThumbWidthAtZoom0 = 73;
    static constexpr int kThumbWidthRange = 177;

    CGalleryImportDlg(DornelDoc* document, CGalleryObject* imageSet, QWidget* parent = nullptr);
    ~CGalleryImportDlg() override;

    CGalleryListCtrl* GetList() const { return m_pList; }
    bool CanAddImages(bool showMessage);
    void UpdateButtons();
    // The editor's button update, called after every change of the list.
    void SetEditorNotify(std::function<void()> notify) { m_editorNotify = std::move(notify); }
    // Asked after images were added to an embedded set.
    void SetEmbedRequest(std::function<void()> request) { m_embedRequest = std::move(request); }
    void NotifyEditor() override;
    void SetZoomFromThumbSize(int width) override;

    void OnAddFiles();
    void OnAddFolder();
    void OnDelete();
    // The scanner menu's commands.
    enum : UINT
    {
        ID_TWAIN_SELECT_SOURCE = 34921,
        ID_TWAIN_ACQUIRE = 34912,
        ID_TWAIN_EXPORT_FOLDER = 35469,
    };
    bool IsTwainCommandEnabled(UINT command) const;
    void OnTwainCommand(UINT command);
    void OnAddTwain();
    // The zoom slider let go: the thumbnail column follows its position.
    void OnZoomEndTrack();
    // One pass of the load-progress timer.
    void OnProgressTimer();

    QSlider* GetZoom() const { return m_pZoom; }
    QProgressBar* GetProgress() const { return m_pProgress; }
    VorelUiGdi::FlexiDlgButton* GetButton(UINT id) const;

    // Public for the scanner tests.
    void GetIdentity(VorelGDI::TW_IDENTITY& identity) override;
    void CopyImage(const QImage& image, const VorelGDI::TW_IMAGEINFO& info) override;

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AfterAdding();

    DornelDoc* m_pDocument;
    CGalleryObject* m_pImageSet;
    CGalleryListCtrl* m_pList;
    bool m_bInitialised = false;
    VorelUiGdi::FlexiDlgButton* m_pAddFiles = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pAddFolder = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pAddTwain = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pDelete = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QSlider* m_pZoom = nullptr;
    QTimer* m_pTimer = nullptr;
    std::function<void()> m_editorNotify;
    std::function<void()> m_embedRequest;
};
