/*
 * Points the application settings at a throwaway user.txt in a temporary folder and enters there
 * the path of a TableFormats.zip beside it, until destruction puts the default user file back.
 */
#pragma once

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

// The user's format file in a fresh folder, named through the settings.
class UserFormatFile
{
public:
    UserFormatFile()
    {
        m_path = m_dir.File(QStringLiteral("TableFormats.zip"));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
        // Set after SetFiles, so the entry is made with the temporary files in place.
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Misc"), CString(u"TableFormats"), CString(m_path));
    }
    ~UserFormatFile()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    const QString& Path() const { return m_path; }

private:
    TempDir m_dir;
    QString m_path;
};
