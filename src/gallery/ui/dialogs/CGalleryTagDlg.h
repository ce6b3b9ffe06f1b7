#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CTagFormatCombo;
class IImageTagList;
class QComboBox;
class QLineEdit;
class QRadioButton;

// Builds a caption from the pictures' own tags: free text with tag
// placeholders, previewed for an example picture, added before or after
// the caption or put in its place.
class CGalleryTagDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20177,
        IDC_FORMAT = 24546,
        IDC_TAGS = 24547,
        IDC_PREVIEW = 24818,
        IDC_ADD_TAG = 24242,
        IDC_TO_START = 26273,
        IDC_TO_END = 26255,
        IDC_OVERWRITE = 26268,
    };
    static constexpr int kHistory = 10;

    // The caption mode of the program run: 0 start, 1 end, 2 overwrite.
    static int& RunCaptionMode();

    // The tags of the example picture, or null.
    explicit CGalleryTagDlg(IImageTagList* exampleTags, QWidget* parent = nullptr);

    void GetResult(CString& format, int& mode) const;
    void FillTagList();
    void UpdatePreview();
    void OnAddTag();

    QComboBox* GetTagBox() const { return m_pTags; }
    CTagFormatCombo* GetFormatBox() const { return m_pFormat; }
    QLineEdit* GetPreview() const { return m_pPreview; }
    QRadioButton* GetModeButton(int mode) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    IImageTagList* m_pExampleTags;
    CString m_strFormat;
    QComboBox* m_pTags;
    CTagFormatCombo* m_pFormat;
    QLineEdit* m_pPreview;
    QRadioButton* m_pModes[3];
};
