#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class ScriptNavBarBackground;
class VUIColourButton;

// "Background": a background's colour, picture, repeat, position and
// attachment, or no background. The opener reads IsSet and takes a copy
// of GetBackground.
class ScriptNavBarBackgroundCDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20606,
        IDC_SET = 25665,
        IDC_COLOUR = 25666,
        IDC_USE_PICTURE = 25669,
        IDC_FILE = 25667,
        IDC_EXPORT_OPTIONS = 25670,
        IDC_BROWSE = 25668,
        IDC_REPEAT = 25671,
        IDC_X = 25673,
        IDC_Y = 25675,
        IDC_ATTACHMENT = 25663,
        IDS_IMPORT_PICTURE = 3417,
    };

    ScriptNavBarBackgroundCDialog(DornelDoc* document, const ScriptNavBarBackground* background,
                                  const CString* caption, QWidget* parent = nullptr);
    ~ScriptNavBarBackgroundCDialog() override;

    bool IsSet() const { return m_bSet; }
    const ScriptNavBarBackground* GetBackground() const { return m_pBackground.get(); }

    // "Use picture" and "Browse...": the picture file to use.
    void OnPicture();
    void OnColour();
    // The controls into the working copy; the picture is imported here.
    bool UpdateValue();

    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetUsePictureCheck() const { return m_pUsePicture; }
    QLineEdit* GetFileEdit() const { return m_pFile; }
    QComboBox* GetBox(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateEnabling();

    DornelDoc* m_pDocument;
    const CString* m_pCaption;
    std::unique_ptr<ScriptNavBarBackground> m_pBackground;
    bool m_bSet;
    bool m_bEmbed = true;
    QCheckBox* m_pSet = nullptr;
    VUIColourButton* m_pColour = nullptr;
    QCheckBox* m_pUsePicture = nullptr;
    QLineEdit* m_pFile = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QPushButton* m_pExportOptions = nullptr;
};
