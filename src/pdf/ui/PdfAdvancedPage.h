/*
 * Declares the advanced options page. It keeps no copy of the values: they live in the settings
 * object, and the members are only the controls that show them.
 */
#pragma once

#include "pdf/ui/PdfSettingsPage.h"

class PublishPDFSettings;
class QCheckBox;
class QComboBox;

// Colours and transparency, what the file carries besides its pages, how
// it opens, and what publishing does when the file is written.
class PdfAdvancedPage : public PdfSettingsPage
{
    Q_OBJECT

public:
    // Each id becomes its control's object name, so the numbers must stay distinct within the
    // page.
    enum : UINT
    {
        IDC_COLOUR_MODE = 29621,
        IDC_TRANSPARENCY = 29622,
        IDC_HYPERLINKS = 29623,
        IDC_BOOKMARKS = 29624,
        IDC_NOTES = 29625,
        IDC_OPEN_MODE = 29626,
        IDC_FIT_PAGE = 29627,
        IDC_FIT_WIDTH = 29628,
        IDC_SHOW_REPORT = 29629,
        IDC_FULL_PAGINATION = 29630,
    };

    explicit PdfAdvancedPage(PublishPDFSettings& settings);
    ~PdfAdvancedPage() override;

protected:
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void TakeValues() override;

private:
    // Qt children of the page, which deletes them. They are null until OnInitDialog, and
    // ShowValues and TakeValues use them unchecked.
    QComboBox* m_pColourMode = nullptr;
    QComboBox* m_pTransparency = nullptr;
    QCheckBox* m_pHyperlinks = nullptr;
    QCheckBox* m_pBookmarks = nullptr;
    QCheckBox* m_pNotes = nullptr;
    QComboBox* m_pOpenMode = nullptr;
    QCheckBox* m_pFitPage = nullptr;
    QCheckBox* m_pFitWidth = nullptr;
    QCheckBox* m_pShowReport = nullptr;
    QCheckBox* m_pFullPagination = nullptr;
};
