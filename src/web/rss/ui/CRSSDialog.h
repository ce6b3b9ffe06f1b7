#pragma once

#include <optional>

#include "platform/ui/services/VCResourceDialog.h"
#include "web/rss/RSSTimeZoneList.h"

class CFontPreviewCombo;
class DornelDoc;
class IRSSObject;
class QComboBox;
class QLineEdit;
class QPushButton;
class VUIColourButton;
class VUIUnitCombo;

// "RSS Reader": the feed a hosted reader shows, the faces, sizes, styles
// and colours of its title, headlines and summaries, the zone its dates
// are shown in and their format. OK writes into the reader; Cancel leaves
// it as it was.
class CRSSDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20220,
        IDC_URL = 24767,
        IDC_TITLE_COLOUR = 26529,
        IDC_HEADLINE_COLOUR = 26530,
        IDC_SUMMARY_COLOUR = 26531,
        IDC_TITLE_FONT = 24518,
        IDC_HEADLINE_FONT = 24519,
        IDC_SUMMARY_FONT = 24520,
        IDC_TITLE_SIZE = 24521,
        IDC_HEADLINE_SIZE = 24522,
        IDC_SUMMARY_SIZE = 24523,
        IDC_TITLE_STYLE = 24524,
        IDC_HEADLINE_STYLE = 24525,
        IDC_SUMMARY_STYLE = 24526,
        IDC_TIME_ZONE = 24549,
        IDC_DATE_FORMAT = 24543,
        HelpTopic = 305,
    };
    enum Part
    {
        Title,
        Headline,
        Summary,
        PartCount
    };

    // Without zones given, the computer's are offered.
    CRSSDialog(DornelDoc* document, IRSSObject* reader, QWidget* parent = nullptr,
               std::optional<RSSTimeZoneList> zones = std::nullopt);
    ~CRSSDialog() override;

    QLineEdit* GetUrlEdit() const { return m_pUrl; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QComboBox* GetTimeZoneList() const { return m_pTimeZone; }
    QComboBox* GetDateFormatList() const { return m_pDateFormat; }
    VUIColourButton* GetColourButton(Part part) const { return m_pColour[part]; }
    CFontPreviewCombo* GetFontList(Part part) const { return m_pFont[part]; }
    VUIUnitCombo* GetSizeList(Part part) const { return m_pSize[part]; }
    QComboBox* GetStyleList(Part part) const { return m_pStyle[part]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnChangeURL();
    void OnColour(Part part);

    DornelDoc* m_pDocument;
    IRSSObject* m_pReader;
    RSSTimeZoneList m_Zones;
    QLineEdit* m_pUrl = nullptr;
    QPushButton* m_pOk = nullptr;
    VUIColourButton* m_pColour[PartCount] = {};
    CFontPreviewCombo* m_pFont[PartCount] = {};
    VUIUnitCombo* m_pSize[PartCount] = {};
    QComboBox* m_pStyle[PartCount] = {};
    QComboBox* m_pTimeZone = nullptr;
    QComboBox* m_pDateFormat = nullptr;
};
