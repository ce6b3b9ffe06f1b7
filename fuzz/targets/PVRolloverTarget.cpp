// The drawing program's rollover exports on the input as a file: the
// recogniser, then the import into a document, which takes in the files the
// table names from the file's folder (one small picture lies beside it).
// What is imported is sized, drawn into nothing, stored again in both forms
// and copied, and its table's names are pointed at a site folder.

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "document/DornelDoc.h"
#include "web/objects/PVRolloverFileNames.h"
#include "web/objects/PVRolloverObject.h"

namespace {

const QString& InputPath()
{
    static const QString path = [] {
        const QString input = Fuzz::TempFilePath(QStringLiteral("rollover.html"));
        QFile picture(QFileInfo(input).absoluteDir().filePath(QStringLiteral("button.gif")));
        if (picture.open(QIODevice::WriteOnly | QIODevice::Truncate))
            picture.write("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14);
        return input;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (!Fuzz::WriteInputFile(InputPath(), data, size))
        return 0;
    const CString path(InputPath());
    const bool recognised = PVRolloverObject::IsRolloverFile(path);
    DornelDoc document;
    auto rollover = std::make_unique<PVRolloverObject>();
    if (!rollover->ImportRolloverFile(path, &document, (size & 1) != 0))
        return 0;
    (void)recognised;
    const CSize natural = rollover->GetDefaultSize();
    if (natural.cx <= 0 || natural.cy <= 0)
        __builtin_trap();
    rollover->FitToRect(CRect(CPoint(0, 0), natural), false);
    rollover->RecalcBoundingBoxes();
    Fuzz::StoreArchive(rollover.get());
    Fuzz::StoreProperties(*rollover);
    std::unique_ptr<DrawObject> copy(rollover->Clone());
    Fuzz::StoreArchive(copy.get());
    (void)PVRolloverFileNames::Rewrite(rollover->GetCode().ToQString(),
                                       [](const QString& name) { return QStringLiteral("images/") + name; });
    return 0;
}
