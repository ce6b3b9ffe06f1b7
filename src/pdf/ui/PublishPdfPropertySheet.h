#pragma once

#include <memory>
#include <vector>

#include "platform/ui/VUIPropSheet.h"

class CPropertyPage;
class PublishPDFSettings;

// The PDF publishing sheet over one settings object: general, compression,
// security and advanced pages. Other sheets over the same settings take
// the last three from here.
class PublishPdfPropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    // With pageRanges the general page offers the settings' page ranges.
    PublishPdfPropertySheet(PublishPDFSettings& settings, QWidget* parent, bool pageRanges);
    ~PublishPdfPropertySheet() override;

    static std::unique_ptr<CPropertyPage> CreateCompressionPage(PublishPDFSettings& settings);
    static std::unique_ptr<CPropertyPage> CreateSecurityPage(PublishPDFSettings& settings);
    static std::unique_ptr<CPropertyPage> CreateAdvancedPage(PublishPDFSettings& settings);

private:
    std::vector<std::unique_ptr<CPropertyPage>> m_Pages;
};
