#pragma once

#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class PublishPDFSettings;
class PublishPdfSlideshowPropertySheet;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The slide show's own page: the default transition and time, the
// version, looping or leaving full screen at the end, the show's sound,
// and the profiles the settings can be kept in and taken from.
class PublishPdfSlideshowDlgGeneral : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20404,
        IDC_TRANSITION = 27120,
        IDC_TIME = 24677,
        IDC_MANUAL = 25539,
        IDC_COMPATIBILITY = 24554,
        IDC_OPEN_AFTER = 25894,
        IDC_LOOP = 25462,
        IDC_LEAVE_FULL_SCREEN = 24896,
        IDC_MEDIA = 25569,
        IDC_MEDIA_BROWSE = 24191,
        IDC_PROFILE = 26196,
        IDC_SAVE_PROFILE = 26568,
        IDS_ENTER_A_NUMBER = 2332,
        IDS_MEDIA_INVALID = 3667,
        IDS_MEDIA_FILTER = 4514,
        IDS_LAST_USED_DEFAULT = 4517,
        IDS_BROWSE = 4785,
        IDS_PROFILE_EXTENSION = 4788,
        IDS_PROFILE_FILTER = 4789,
    };
    static constexpr const char16_t* kProfilesFolderValue = u"PublishPDFSlideshowProfilesDir";

    PublishPdfSlideshowDlgGeneral(PublishPdfSlideshowPropertySheet& sheet, DornelDoc* document,
                                  PublishPDFSettings& settings);
    ~PublishPdfSlideshowDlgGeneral() override;

    BOOL OnSetActive() override;
    BOOL OnApply() override;
    virtual bool Validate();

    // The folder of the slide show profiles, made when missing.
    static CString GetProfileFolder();
    const CString& GetProfileName() const { return m_strProfileName; }

    void OnCompatibilityChanged();
    void OnManual();
    void OnLoop();
    void OnLeaveFullScreen();
    void OnMediaBrowse();
    void OnProfileSelected();
    void OnSaveProfile();

protected:
    BOOL OnInitDialog() override;

private:
    // Controls to values (taking also applies them to the settings at
    // once, so that the other pages see them) or values to controls.
    void DoDataExchange(bool take);
    void FillTransitions();
    void FillProfiles();
    void ClearProfiles();
    void ReadSettings();
    void EnableTime();

    PublishPdfSlideshowPropertySheet& m_rSheet;
    DornelDoc* m_pDocument;
    PublishPDFSettings& m_rSettings;
    QComboBox* m_pTransition = nullptr;
    int m_nTransitionIndex = 0;
    QComboBox* m_pTime = nullptr;
    CString m_strTime;
    QCheckBox* m_pManual = nullptr;
    bool m_bManual = false;
    QComboBox* m_pCompatibility = nullptr;
    int m_nCompatibilityIndex = 0;
    QCheckBox* m_pOpenAfter = nullptr;
    bool m_bOpenAfterPublishing = false;
    QCheckBox* m_pLoop = nullptr;
    bool m_bLoop = false;
    QCheckBox* m_pLeaveFullScreen = nullptr;
    bool m_bLeaveFullScreen = false;
    QLineEdit* m_pMedia = nullptr;
    CString m_strMediaPath;
    QComboBox* m_pProfile = nullptr;
    CString m_strProfileName;
    int m_nRememberedColourMode = 0;
};
