#pragma once

#include <memory>
#include <vector>

#include "platform/ui/VUIPropSheet.h"

class CPropertyPage;
class DornelDoc;
class PublishPDFSettings;

// Sets up a PDF slide show: its general page, its slides, then the
// publishing sheet's compression, security and advanced pages over the
// same settings. It
// publishes nothing; it edits the settings it is given and the document's
// slide show.
class PublishPdfSlideshowPropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    static constexpr UINT kCaption = 4787;

    PublishPdfSlideshowPropertySheet(DornelDoc* document, PublishPDFSettings& settings, QWidget* parent = nullptr);
    ~PublishPdfSlideshowPropertySheet() override;

    // Pages with controls show the settings' values again; saving does
    // nothing (pages keep their values in OnApply).
    void RefreshPages(bool saving);
    PublishPDFSettings& GetSettings() const { return m_rSettings; }

    // The page the sheet last closed on, for the program's run.
    static ActivePageMemory& GetActivePageMemory();

private:
    std::vector<std::unique_ptr<CPropertyPage>> m_Pages;
    PublishPDFSettings& m_rSettings;
};
