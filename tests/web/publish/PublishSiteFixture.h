#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "platform/ui/services/DesktopService.h"
#include "support/TempDir.h"

class WebTreeExternalLink;
class WebTreeHtmlPage;

// A site of three pages ("Home", "About" with "Team" below it) and one HTML
// page, with an external link below "About"; the user's registry lives in a
// temporary folder, and the folder dialog's run-wide memory starts empty.
class PublishSiteFixture
{
public:
    PublishSiteFixture();
    ~PublishSiteFixture();
    PublishSiteFixture(const PublishSiteFixture&) = delete;
    PublishSiteFixture& operator=(const PublishSiteFixture&) = delete;

    DornelDoc& GetDocument() { return m_Document; }
    WebTreeHtmlPage* GetHtmlPage() const { return m_pHtmlPage; }
    WebTreeExternalLink* GetLink() const { return m_pLink; }
    // A path in the temporary folder.
    QString Path(const QString& relative) const { return m_Dir.File(relative); }

    // Every file under the folder with its bytes, by relative path; folders
    // are listed with a trailing '/' and no bytes.
    static std::map<QString, QByteArray> Snapshot(const QString& folder);
    // Publishes the whole site into the folder with the real export.
    bool Publish(const QString& folder);

private:
    TempDir m_Dir;
    DornelDoc m_Document;
    WebTreeHtmlPage* m_pHtmlPage = nullptr;
    WebTreeExternalLink* m_pLink = nullptr;
};

// The program's road from the export engine to the desktop, installed for
// the object's life.
struct DesktopRoad : IModelUIServices
{
    DesktopRoad() { ModelServices::SetUIServices(this); }
    ~DesktopRoad() override { ModelServices::SetUIServices(nullptr); }
    void ShowAdjustingImageStatus() override {}
    bool IsToolBusy() override { return false; }
    bool OpenUrl(const CString& url, const std::function<void()>& whenItFails) override
    {
        return DesktopService::OpenUrl(QUrl(url.ToQString()), whenItFails);
    }
    bool StartProgram(const CString& program, const QStringList& arguments,
                      const std::function<void()>& whenItFails) override
    {
        return DesktopService::StartDetached(program.ToQString(), arguments, whenItFails);
    }
};
