/*
 * Carries a block of cells as bytes by way of a temporary table. Write copies the clipped block
 * into a table of its own and serialises that; SetBytes and Import read the bytes back into such a
 * table. SetData looks up the clipboard format and passes its bytes to SetBytes. Between calls
 * only the bytes and the block's size are kept, so Import reads the table anew each time and a
 * clone is a plain member copy.
 */
#include "platform/table/CImportFormatNative.h"

#include <algorithm>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/table/CUndoCells.h"

namespace Table {

namespace {

// The block read back as a table of its own; false for a damaged form.
bool ReadBlock(const QByteArray& bytes, CTable& block)
{
    // A read that throws becomes a plain false; the block may then be partly filled and must not
    // be used.
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        block.Serialize(ar);
        return !block.IsEmpty();
    } catch (const CException&) {
        return false;
    }
}

} // namespace

QByteArray CImportFormatNative::Write(const CTable& table, const CRange& range)
{
    CRange block = range;
    block.Clip(table.GetCellRange());
    if (block.IsEmpty())
        return QByteArray();
    CTable copy;
    copy.SetUnit(table.GetUnit());
    // The copy counts from 0, so its column x is column x1 + x of the table.
    copy.Create(block.GetWidth(), block.GetHeight(), 1, 1);
    for (int x = 0; x < block.GetWidth(); ++x)
        copy.SetColWidth(x, table.GetColWidth(block.GetX1() + x));
    for (int y = 0; y < block.GetHeight(); ++y)
        copy.SetRowHeight(y, table.GetRowHeight(block.GetY1() + y));
    for (int y = 0; y < block.GetHeight(); ++y)
        for (int x = 0; x < block.GetWidth(); ++x) {
            // The text goes with its runs and paragraph formats, for a
            // paste that keeps them.
            const CCell* source = table.GetCell(block.GetX1() + x, block.GetY1() + y);
            copy.GetCell(x, y)->Paste(source, CCell::PasteFormat);
            copy.GetCell(x, y)->RestoreText(*source);
        }
    CMemFile file;
    {
        // The inner scope ends the archive before Detach, so that what it still buffers reaches
        // the file first.
        CArchive ar(&file, CArchive::store);
        copy.Serialize(ar);
    }
    return file.Detach();
}

bool CImportFormatNative::SetBytes(const QByteArray& bytes)
{
    // Cleared before any check, so each refusal below leaves the format empty.
    m_bytes.clear();
    m_nColumns = m_nRows = 0;
    CTable block;
    if (bytes.isEmpty() || !ReadBlock(bytes, block))
        return false;
    // Widened before multiplying: 70000 by 70000 cells would overflow an int and could slip under
    // the limit.
    if ((long long)block.GetColumnCount() * block.GetRowCount() > kMaxCells)
        return false;
    m_bytes = bytes;
    m_nColumns = block.GetColumnCount();
    m_nRows = block.GetRowCount();
    return true;
}

bool CImportFormatNative::SetData(const COleDataObject& data)
{
    const CLIPFORMAT format = RegisterClipboardFormat(GetFormatName());
    if (!data.IsDataAvailable(format)) {
        SetBytes(QByteArray());
        return false;
    }
    return SetBytes(data.GetGlobalData(format));
}

CRange CImportFormatNative::Import(CTable& table, CUndoCells* undo, const CRange& at) const
{
    CTable block;
    if (!ReadBlock(m_bytes, block))
        return CRange();
    const CRange written = PrepareImport(table, undo, at, block.GetColumnCount(), block.GetRowCount());
    // Offsets count from `at`, not from the clipped corner: with `at` starting at column -1, table
    // column 0 takes block column 1.
    for (int y = written.GetY1(); y < written.GetY2(); ++y)
        for (int x = written.GetX1(); x < written.GetX2(); ++x)
            PasteCell(*table.GetCell(x, y), *block.GetCell(x - at.GetX1(), y - at.GetY1()));
    return written;
}

void CImportFormatNative::PasteCell(CCell& target, const CCell& source) const
{
    target.Paste(&source, CCell::PasteAll);
}

CString CImportFormatNative::GetDescription() const
{
    return CString(u"Table Cells");
}

} // namespace Table
