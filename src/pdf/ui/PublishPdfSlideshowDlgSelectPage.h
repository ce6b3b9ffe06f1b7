/*
 * A dialog that offers the document's page numbers in a combo and holds the picked one as an
 * index.
 */
#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QComboBox;

// Asks which page a new slide shows.
class PublishPdfSlideshowDlgSelectPage : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20406,
        IDC_PAGE = 25948,
    };

    PublishPdfSlideshowDlgSelectPage(DornelDoc* document, QWidget* parent = nullptr);

    // The chosen page's index (first 0).
    int GetChosenIndex() const { return m_nChosen; }
    QComboBox* GetPageCombo() const { return m_pPage; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DornelDoc* m_pDocument;
    // Null until OnInitDialog builds the combo, which OnOK then reads without a check.
    QComboBox* m_pPage = nullptr;
    int m_nChosen = 0;
};
