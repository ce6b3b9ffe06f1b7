/*
 * Makes pictures of web pages through one installed renderer that all callers share. A page given
 * as bytes is first written to a temporary file and then takes the same path as an address.
 * Failure comes back as null, and Render itself does not consult the setting that AreEnabled
 * reports.
 */
#include "web/objects/HostedPreviews.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace HostedPreviews {

namespace {
constexpr UINT kPreviewFailed = 1424;
const CString kSetting(u"Hosted Object Previews");

Renderer& InstalledRenderer()
{
    // Holds an empty function until one is installed, which HasRenderer reports as false.
    static Renderer renderer;
    return renderer;
}

} // namespace

void InstallRenderer(Renderer renderer)
{
    InstalledRenderer() = std::move(renderer);
}

bool HasRenderer()
{
    return static_cast<bool>(InstalledRenderer());
}

bool AreEnabled()
{
    // Stays true when there are no application attributes to ask.
    bool enabled = true;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(kSetting, enabled);
    return enabled;
}

Kernel::CPtr<VorelGDI::BitmapResource> Render(const QString& address, int width, int height, bool twoPass)
{
    const Renderer& renderer = InstalledRenderer();
    // A page renders in a loop of its own; what that loop runs may ask for
    // another preview, which would render inside this one, and so on.
    static bool rendering = false;
    if (!renderer || width <= 0 || height <= 0 || rendering)
        return nullptr;
    bool timedOut = false;
    rendering = true;
    Kernel::CPtr<VorelGDI::BitmapResource> picture = renderer(address, width, height, twoPass, timedOut);
    rendering = false;
    // A timeout discards the picture even if the renderer gave one, tells the user, and then
    // switches the setting off.
    if (timedOut) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(kPreviewFailed), MB_OK, kPreviewFailed);
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Set(kSetting, false);
        return nullptr;
    }
    return picture;
}

Kernel::CPtr<VorelGDI::BitmapResource> RenderPage(const QByteArray& page, int width, int height, bool twoPass,
                                                  const QString& query)
{
    if (width <= 0 || height <= 0 || !HasRenderer())
        return nullptr;
    // Deletes its files when this function returns, so the renderer must be done with the page by
    // then.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("preview.html"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(page);
    // Closing flushes the buffered bytes, so the renderer finds the whole page on disk.
    file.close();
    QUrl address = QUrl::fromLocalFile(path);
    if (!query.isEmpty())
        address.setQuery(query);
    return Render(address.toString(), width, height, twoPass);
}

} // namespace HostedPreviews
