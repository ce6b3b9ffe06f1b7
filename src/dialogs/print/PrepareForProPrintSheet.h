#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIPropSheet.h"

class CPropertyPage;
class DornelDoc;
class PublishPDFSettings;

// Takes a design to a professional print service in four steps: an
// introduction, the design published with an output profile (a PDF or
// page pictures), the result opened for review, and the print service's
// site.
class PrepareForProPrintSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    static constexpr UINT kCaption = 4643;
    static constexpr UINT kIdsSettingsName = 4913;
    static constexpr UINT kIdsCannotLoadProfile = 1427;
    static constexpr UINT kIdsCannotShowFile = 1436;
    static constexpr UINT kIdsCannotLaunchBrowser = 1437;
    static constexpr UINT kIdsVisit = 4781;
    static constexpr UINT kIdsFromWizard = 4782;
    static constexpr const char16_t* kProfilesFolderValue = u"ProPrintProfilesDir";
    static constexpr const char16_t* kLastUsedValue = u"LastUsedProPrintProfile";
    static constexpr const char16_t* kResourcesValue = u"PrintingResourcesURL";

    PrepareForProPrintSheet(QWidget* owner, DornelDoc* document);
    ~PrepareForProPrintSheet() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    PublishPDFSettings& GetSettings() const { return *m_pSettings; }
    // The profiles' folder, made when missing.
    static QString GetProfileFolder();
    const QString& GetProfilePath() const { return m_strProfilePath; }
    void SetProfilePath(const QString& path) { m_strProfilePath = path; }
    const CString& GetOutputPath() const { return m_strOutputPath; }

    // Step 1's Next: the design published with the current profile; false
    // keeps the wizard on its page.
    bool PublishForPrintService();
    // Step 2's Next: the file opened for review.
    bool ReviewFile();
    // The print service's information site, from the wizard's end or not.
    void OpenPrintingResources(bool fromWizardEnd);

private:
    std::unique_ptr<PublishPDFSettings> m_pSettings;
    QWidget* m_pOwner;
    DornelDoc* m_pDocument;
    std::vector<std::unique_ptr<CPropertyPage>> m_Pages;
    QString m_strProfilePath;
    CString m_strOutputPath;
};
