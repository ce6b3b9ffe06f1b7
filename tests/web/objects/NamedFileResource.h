#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "model/resources/FileResource.h"
#include "platform/kernel/CPtr.h"
#include "support/TempDir.h"

// A file of the name in the folder, holding its name, as a file resource.
inline Kernel::CPtr<FileResource> NamedFileResource(TempDir& folder, const char* name)
{
    const QString path = folder.File(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name);
    file.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(path), true, nullptr));
    return resource;
}
