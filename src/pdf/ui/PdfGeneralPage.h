#pragma once

#include "pdf/ui/PdfSettingsPage.h"

class PublishPDFSettings;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The file's version and, for a book, whether every page or only the
// chosen chapters are written.
class PdfGeneralPage : public PdfSettingsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_COMPATIBILITY = 29631,
        IDC_OPEN_AFTER = 29632,
        IDC_ALL_PAGES = 29633,
        IDC_PAGE_RANGES = 29634,
    };

    // With pageRanges, the page offers the settings' page ranges.
    PdfGeneralPage(PublishPDFSettings& settings, bool pageRanges);
    ~PdfGeneralPage() override;

protected:
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void TakeValues() override;

private:
    bool m_bPageRanges;
    QComboBox* m_pCompatibility = nullptr;
    QCheckBox* m_pOpenAfter = nullptr;
    QRadioButton* m_pAllPages = nullptr;
    QRadioButton* m_pRanges = nullptr;
};
