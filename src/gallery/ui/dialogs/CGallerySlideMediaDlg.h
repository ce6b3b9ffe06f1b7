/*
 * Declares a dialog that holds one picture source, as a MediaType number, together with one
 * address. The caller hands both to the constructor and can read them back through GetMediaType
 * and GetUrl. The feed and the Director choice have a label and a combo box each, while local
 * images have neither.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;
class QLabel;
class QRadioButton;

// Where a slide-show gallery takes its pictures from: its own, an RSS 2.0
// Media feed or a Director installation, with the addresses used before.
class CGallerySlideMediaDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20157,
        IDC_LOCAL = 26260,
        IDC_RSS = 26270,
        IDC_DIRECTOR = 26254,
        IDC_RSS_LABEL = 26889,
        IDC_DIRECTOR_LABEL = 26860,
        IDC_RSS_URL = 24542,
        IDC_DIRECTOR_URL = 24530,
        IDC_EXPLANATION = 24869,
        IDC_NOTE = 24874,
    };
    // The numbers travel as plain int through the constructor, GetMediaType and GetChoice, so
    // renumbering touches the callers too.
    enum MediaType
    {
        LocalImages = 0,
        RssMedia = 1,
        Director = 2,
    };
    static constexpr int kHistory = 5;

    CGallerySlideMediaDlg(int mediaType, const CString& url, QWidget* parent = nullptr);

    int GetMediaType() const { return m_nMediaType; }
    // The reference is to the dialog's own member: copy it if it is needed after the dialog is
    // gone.
    const CString& GetUrl() const { return m_strUrl; }
    void UpdateUrlControls();

    QRadioButton* GetChoice(int mediaType) const;
    QComboBox* GetRssBox() const { return m_pRssBox; }
    QComboBox* GetDirectorBox() const { return m_pDirectorBox; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nMediaType;
    CString m_strUrl;
    QRadioButton* m_pChoices[3];
    QLabel* m_pRssLabel;
    QLabel* m_pDirectorLabel;
    QComboBox* m_pRssBox;
    QComboBox* m_pDirectorBox;
};
