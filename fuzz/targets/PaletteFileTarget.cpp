// A palette file of the palette folder, in its package or archive form, as
// the Swatches panel, the palette manager and the palette submenu read it.
// Whatever is accepted writes again in both forms and reads back to the
// same entries; whatever is refused leaves every kind of target table as
// it was.

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "colour/PaletteFiles.h"
#include "document/DocFillTableSolid.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "settings/PaletteFile.h"

namespace {

// The file the bytes make, read by the one reader into a target that holds
// an entry already: on refusal the entry is all it holds.
template <typename Table> void ReadIntoTarget(const CString& path, FillTable& accepted, bool wasAccepted)
{
    Table target;
    target.Clear();
    target.Add(VorelGDI::CFillSolid(0x123456u));
    FillTable before;
    before.Add(VorelGDI::CFillSolid(0x123456u));
    const bool read = LoadPaletteFile(path, target);
    if (read != wasAccepted)
        std::abort();
    if (!(read ? accepted : before).HasSameEntries(target))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FillTable table;
    table.Add(VorelGDI::CFillSolid(0x123456u));
    const bool accepted = PaletteFile::ReadBytes(bytes, table);
    if (!accepted && (table.GetCount() != 1 || *table.GetFill(0) != VorelGDI::CFillSolid(0x123456u)))
        std::abort();

    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("input.plt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }
    ReadIntoTarget<FillTable>(CString(path), table, accepted);
    ReadIntoTarget<DocFillTableSolid>(CString(path), table, accepted);
    if (!accepted)
        return 0;
    for (const bool archiveForm : {false, true}) {
        const QByteArray written = PaletteFile::WriteBytes(table, archiveForm);
        FillTable again;
        if (written.isEmpty() || !PaletteFile::ReadBytes(written, again) || !table.HasSameEntries(again))
            std::abort();
    }
    return 0;
}
