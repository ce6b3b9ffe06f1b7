#include "platform/common/VCAppUserFile.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/common/VCAppRegistry.h"

CString VCAppUserFile::GetUserFolderName()
{
    return CString(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/tessary"));
}

CString VCAppUserFile::GetUserRegFile(const CString& section, const CString& valueName,
                                      const CString& defaultRelative)
{
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0)) {
        const CString named = registry->GetString(section, valueName);
        if (!named.IsEmpty())
            return named;
    }
    QString relative = defaultRelative.ToQString();
    relative.replace(u'\\', u'/');
    return CString(QDir::cleanPath(GetUserFolderName().ToQString() + u'/' + relative));
}
