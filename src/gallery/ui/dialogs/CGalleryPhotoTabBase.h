#pragma once

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CGalleryPreviewPhotoDlg;
class DornelDoc;
class PhotoGalleryObject;
class PhotoGallery_Standard;
class PhotoGallery_ThumbGrid;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QKeyEvent;
class QPushButton;
class CGalleryPhotoTabCtrl;
class VUIColourButton;
class VUIUnitSpinningEdit;

// One settings page of a JavaScript gallery beside its live preview. Every
// change goes into the style object at once and the preview is rebuilt.
// The pages edit the preview page's two style objects: the slideshow and
// the grid, whichever the gallery uses.
class CGalleryPhotoTabBase : public VCResourceDialog
{
    Q_OBJECT

public:
    // What an edit does with a value outside its range.
    enum class OutOfRange
    {
        Reset,
        Ignore
    };

    CGalleryPhotoTabBase(UINT templateId, DornelDoc* document, PhotoGalleryObject* gallery,
                         CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                         PhotoGallery_ThumbGrid* grid, QWidget* parent);
    ~CGalleryPhotoTabBase() override;

    virtual void LoadControls() = 0;
    virtual void UpdateEnabling() {}
    // A live preview of the change.
    virtual void NotifyChanged();

    bool IsReady() const { return m_bReady; }
    bool IsInUse() const { return m_bInUse; }
    void SetInUse(bool inUse) { m_bInUse = inUse; }
    PhotoGallery_Standard* GetStandard() const { return m_pStandard; }
    PhotoGallery_ThumbGrid* GetGrid() const { return m_pGrid; }
    void SetPreviewPage(CGalleryPreviewPhotoDlg* preview) { m_pPreview = preview; }
    void SetTabCtrl(CGalleryPhotoTabCtrl* tabs) { m_pTabs = tabs; }

    // Reads an edit's text as a whole number (not a number reads as 0).
    // False when the value is the present one or out of range; a reset
    // puts the nearest bound back into the edit, whose own change then
    // delivers it.
    static bool ReadNumber(VUIUnitSpinningEdit* edit, int minimum, int maximum, int present, OutOfRange rule,
                           int& value);
    static void ShowNumber(VUIUnitSpinningEdit* edit, int value);

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

    // Controls in a column of labelled rows, named for tests.
    VUIUnitSpinningEdit* AddNumber(const QString& label, const char* name, std::function<void()> changed);
    QCheckBox* AddCheck(const QString& text, const char* name, std::function<void(bool)> changed);
    QComboBox* AddCombo(const QString& label, const char* name, const QStringList& items,
                        std::function<void(int)> changed);
    VUIColourButton* AddColour(const QString& label, const char* name, std::function<void(const CString&)> write);
    QPushButton* AddButton(const QString& text, const char* name, std::function<void()> pressed);
    QFormLayout* GetForm() const { return m_pForm; }
    void ShowColour(VUIColourButton* button, const CString& text);

    // The gallery's size changed: the pages that measure against it show
    // their values again, and the preview is laid out anew.
    void ReloadSizePages();
    void RelayoutPreview();

    // Opens the colour flyout under the button; the chosen colour is
    // stored as text and shown.
    void PickColour(VUIColourButton* button, const std::function<void(const CString&)>& write);

    DornelDoc* m_pDocument;
    PhotoGalleryObject* m_pGallery;
    CGalleryPreviewPhotoDlg* m_pPreview;
    PhotoGallery_Standard* m_pStandard;
    PhotoGallery_ThumbGrid* m_pGrid;
    CGalleryPhotoTabCtrl* m_pTabs = nullptr;

private:
    QFormLayout* m_pForm;
    bool m_bReady = false;
    bool m_bInUse = false;
};
