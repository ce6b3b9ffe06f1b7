/*
 * Turns values of the installation's registry into usable paths and addresses. Both getters read
 * the value and pass it through ResolveInstallRegistryPath, except for an address that carries its
 * own scheme.
 */
#include "platform/common/InstallRegistryPath.h"

#include <QDir>
#include <QFileInfo>

#include "platform/common/VCAppRegistry.h"

namespace {

constexpr int kInstallationRegistry = 2;

} // namespace

CString ResolveInstallRegistryPath(const CString& stored)
{
    QString value = stored.ToQString();
    // Without this check an empty value would resolve to the registry's own folder.
    if (value.isEmpty())
        return CString();
    value.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(value))
        return CString(QDir::cleanPath(value));
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    if (!registry || registry->GetPath().isEmpty())
        return CString(QDir::cleanPath(value));
    // With the registry at /opt/app/share/registry.txt, a stored "..\docs" becomes /opt/app/docs.
    return CString(QDir::cleanPath(QFileInfo(registry->GetPath()).absoluteDir().filePath(value)));
}

CString GetInstallRegistryPath(const CString& key, const CString& name)
{
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    if (!registry)
        return CString();
    return ResolveInstallRegistryPath(registry->GetString(key, name));
}

QUrl GetInstallRegistryAddress(const CString& key, const CString& name)
{
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    const CString value = registry ? registry->GetString(key, name) : CString();
    if (value.IsEmpty())
        return QUrl();
    const QUrl url(value.ToQString());
    // A scheme of one letter is taken for a drive, as in C:/docs, and goes the way of a path.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(ResolveInstallRegistryPath(value).ToQString());
}
