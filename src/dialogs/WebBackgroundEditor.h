/*
 * Declares a dialog that edits one WebBackgroundInfo held in a unique_ptr of its own, so the
 * caller's object is reached through SetBackground and GetBackground and not through a shared
 * pointer. SetBackground puts the values in before the dialog is shown, and GetBackground hands
 * out the copy for reading back. The remaining public methods take the steps a user would take and
 * give access to the controls, so the dialog can also be driven from code.
 */
#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VUIColourButton;
class VUIUnitSpinningEdit;
class WebBackgroundInfo;

// One web background on a copy: the on-page colour, the colour behind the
// page and an optional picture with its repetition, scrolling and place.
// The caller hands in a background and, after OK, takes the copy back.
class WebBackgroundEditor : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20764;
    enum : UINT
    {
        IDC_REPEAT = 27779,
        IDC_PATH = 27781,
        IDC_BROWSE = 27782,
        IDC_SCROLLS = 27778,
        IDC_POSITION = 27780,
        IDC_USE_IMAGE = 27783,
        IDC_X = 27784,
        IDC_Y = 27785,
        IDC_BACKGROUND_COLOUR = 27786,
        IDC_EXPORT_OPTIONS = 27787,
        IDC_ON_PAGE_COLOUR = 27788,
        IDC_BACKGROUND_LABEL = 27853,
        IDC_REPEAT_LABEL = 27854,
        IDC_POSITION_LABEL = 27856,
        IDC_X_LABEL = 27857,
        IDC_Y_LABEL = 27858,
    };
    static constexpr int kCustomPosition = 9;

    WebBackgroundEditor(DornelDoc* document, QWidget* parent = nullptr);
    // Declared here and defined where WebBackgroundInfo is a complete type, because the unique_ptr
    // has to delete it and this header only forward-declares the class.
    ~WebBackgroundEditor() override;

    // The edited copy becomes a copy of the background.
    void SetBackground(const WebBackgroundInfo* background);
    // Dereferences the copy without a check, so the pointer must be set. The reference is writable
    // even through a const dialog, and it ends with the dialog, so copy the value out before the
    // dialog goes.
    WebBackgroundInfo& GetBackground() const { return *m_pBackground; }

    void PickColour(VUIColourButton* button);
    void OnBrowse();
    void OnUseImage();
    void UpdateEnabling();

    VUIColourButton* GetBackgroundButton() const { return m_pBackgroundColour; }
    VUIColourButton* GetOnPageButton() const { return m_pOnPageColour; }
    QCheckBox* GetUseImage() const { return m_pUseImage; }
    QLineEdit* GetPathEdit() const { return m_pPath; }
    QComboBox* GetPosition() const { return m_pPosition; }
    QComboBox* GetRepeat() const { return m_pRepeat; }
    QCheckBox* GetScrolls() const { return m_pScrolls; }
    VUIUnitSpinningEdit* GetXEdit() const { return m_pX; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnExportOptions();

private:
    void LoadBackground();

    bool m_bEmbed = true;
    DornelDoc* m_pDocument;
    std::unique_ptr<WebBackgroundInfo> m_pBackground;
    // The control pointers start as null, and the accessors above pass on whatever they hold, so a
    // caller must not use them before the controls exist.
    VUIUnitSpinningEdit* m_pX = nullptr;
    VUIUnitSpinningEdit* m_pY = nullptr;
    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QComboBox* m_pRepeat = nullptr;
    QCheckBox* m_pScrolls = nullptr;
    QComboBox* m_pPosition = nullptr;
    QCheckBox* m_pUseImage = nullptr;
    VUIColourButton* m_pBackgroundColour = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    VUIColourButton* m_pOnPageColour = nullptr;
    QLabel* m_pBackgroundLabel = nullptr;
    QLabel* m_pRepeatLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pXLabel = nullptr;
    QLabel* m_pYLabel = nullptr;
    bool m_bNewPicture = false;
};
