#pragma once

#include <array>

#include "gallery/ui/dialogs/IGalleryPositionOwner.h"
#include "platform/ui/services/VCResourceDialog.h"

class CPositionEdit;
class DornelDoc;
class IDornelView;
class PhotoGalleryObject;
class PhotoGalleryPreviewWnd;
class QCheckBox;
class QComboBox;
class QPushButton;
class SelectionComboBox;
class Spread;

// Places and sizes a JavaScript gallery on its page: a picture of the page
// in which the gallery is picked, dragged and resized, and boxes for its
// top, left, width and height in pixels. OK refuses a gallery narrower or
// lower than 100 or wider or higher than 3000 pixels; the caller takes
// the gallery's bounds on OK and ignores them on Cancel.
class PhotoGalleryPositionDlg : public VCResourceDialog, public IGalleryPositionOwner
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20765,
        IDC_ASPECT = 26110,
        IDC_HIGHLIGHT = 26111,
        IDC_SELECTION = 26112,
        IDC_HEIGHT = 26114,
        IDC_LEFT = 26116,
        IDC_TOP = 26122,
        IDC_WIDTH = 26124,
        IDC_ZOOM_IN = 26126,
        IDC_ZOOM_OUT = 26127,
    };
    enum Field
    {
        Top,
        Left,
        Width,
        Height,
        FieldCount
    };
    static constexpr int kMinSize = 100;
    static constexpr int kMaxSize = 3000;
    static constexpr int kHistory = 10;

    // "Maintain aspect ratio", off at start, for the program run.
    static bool& RunMaintainAspect();

    PhotoGalleryPositionDlg(DornelDoc* document, IDornelView* view, Spread* page, PhotoGalleryObject* gallery,
                            QWidget* parent = nullptr);
    ~PhotoGalleryPositionDlg() override;

    void EnableControls(bool selected, bool fixedSize) override;
    void ShowValues(int top, int left, int width, int height, bool selected) override;

    PhotoGalleryPreviewWnd* GetPreview() const { return m_pPreview; }
    QComboBox* GetBox(Field field) const { return m_boxes[std::size_t(field)]; }
    SelectionComboBox* GetSelectionBox() const { return m_pSelection; }
    QCheckBox* GetAspectBox() const { return m_pAspect; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnBoxEdited(Field field);
    // Round half to even of units times the single-precision pixel factor.
    static int ToPixels(double units);

    DornelDoc* m_pDocument;
    IDornelView* m_pView;
    Spread* m_pPage;
    PhotoGalleryObject* m_pGallery;
    PhotoGalleryPreviewWnd* m_pPreview = nullptr;
    bool m_bShowingValues = false;
    std::array<QComboBox*, FieldCount> m_boxes{};
    SelectionComboBox* m_pSelection = nullptr;
    QCheckBox* m_pAspect = nullptr;
};
