#include "settings/PaletteFile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFill.h"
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

// A file that fails partway must not leave the target half read: each form
// reads into a scratch table, which the target takes only on success.
bool TakeOnSuccess(bool read, FillTable& scratch, FillTable& table)
{
    if (read)
        table.TakeEntriesFrom(scratch);
    return read;
}

} // namespace

bool PaletteFile::Read(const CString& path, FillTable& table)
{
    if (!VCFileName::Exists(path))
        return false;
    FillTable scratch;
    if (VCFileName::IsCompressionArchiveFile(path))
        return TakeOnSuccess(SettingsArchive::Load(path, scratch), scratch, table);
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    return TakeOnSuccess(ReadArchive(file, scratch), scratch, table);
}

bool PaletteFile::ReadBytes(const QByteArray& bytes, FillTable& table)
{
    FillTable scratch;
    if (SettingsArchive::IsPackage(bytes))
        return TakeOnSuccess(SettingsArchive::LoadFromBytes(bytes, scratch), scratch, table);
    CMemFile memory(bytes);
    return TakeOnSuccess(ReadArchive(memory, scratch), scratch, table);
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
