#pragma once

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

// The user's and the installation's registries in files of the test's own
// while it lives; the installation's is filled by the function given.
class ScopedRegistryFiles
{
public:
    explicit ScopedRegistryFiles(const std::function<void(VCRegistry&)>& installation = {})
    {
        VCRegistry install(0);
        if (installation)
            installation(install);
        QFile file(m_dir.File(QStringLiteral("install.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(install.WriteText());
        file.close();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file.fileName());
    }
    ~ScopedRegistryFiles()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    ScopedRegistryFiles(const ScopedRegistryFiles&) = delete;
    ScopedRegistryFiles& operator=(const ScopedRegistryFiles&) = delete;
    static VCRegistry& User() { return *VCAppRegistry::Instance()->GetRegistry(0); }

private:
    TempDir m_dir;
};
