#include "settings/PaletteFile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/common/VCFileName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "settings/FillTable.h"
#include "settings/SettingsArchive.h"

namespace {

// The archive form: the table's own serialisation, without a class record.
bool ReadArchive(CFile& file, FillTable& table)
{
    try {
        CArchive ar(&file, CArchive::load);
        table.Serialize(ar);
        ar.Close();
        return true;
    } catch (const CException&) {
        table.Clear();
        return false;
    }
}

} // namespace

bool PaletteFile::Read(const CString& path, FillTable& table)
{
    table.Clear();
    if (!VCFileName::Exists(path))
        return false;
    if (VCFileName::IsCompressionArchiveFile(path)) {
        if (SettingsArchive::Load(path, table))
            return true;
        table.Clear();
        return false;
    }
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    return ReadArchive(file, table);
}

bool PaletteFile::ReadBytes(const QByteArray& bytes, FillTable& table)
{
    table.Clear();
    if (SettingsArchive::IsPackage(bytes)) {
        if (SettingsArchive::LoadFromBytes(bytes, table))
            return true;
        table.Clear();
        return false;
    }
    CMemFile memory(bytes);
    return ReadArchive(memory, table);
}

QByteArray PaletteFile::WriteBytes(FillTable& table, bool archiveForm)
{
    if (!archiveForm)
        return SettingsArchive::SaveToBytes(table);
    CMemFile memory;
    try {
        CArchive ar(&memory, CArchive::store);
        table.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return QByteArray();
    }
    return memory.Detach();
}

bool PaletteFile::Write(const CString& path, FillTable& table, bool archiveForm)
{
    if (!archiveForm)
        return SettingsArchive::Save(path, table);
    const QByteArray bytes = WriteBytes(table, true);
    if (bytes.isEmpty())
        return false;
    // The old file stays whole until the new one is complete.
    QSaveFile file(path.ToQString());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
