#pragma once

#include <QByteArray>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CFile;
class COleDataSource;

namespace Story {

class CLayout;
class CSelection;
class CStory;

// One form copied text is offered in. The exporter hands each format a
// file, lets it write the selection into it, then takes the file back.
class CExportFormat : public CObject, public Kernel::CRefCount
{
    DECLARE_DYNAMIC(CExportFormat)

public:
    ~CExportFormat() override = default;

    virtual bool IsOle() const { return true; }
    // Whether the text can be exported into a file of this form, and the
    // file names it takes ("*.txt").
    virtual bool IsFile() const { return false; }
    virtual CString GetFilePattern() const { return CString(); }
    // Writes the selection into a memory file and caches it in the source
    // under the format; nothing when the selection holds no text or the
    // format wrote nothing.
    virtual void CacheData(COleDataSource& source, CSelection& selection);

    virtual CString GetDescription() const = 0;
    virtual CLIPFORMAT GetClipboardFormat() const = 0;
    // The file the next Export writes into (not owned); null ends it.
    virtual void SetFile(CFile* file, int mode);
    virtual void Prepare(int) {}
    virtual bool Export(CSelection& selection) = 0;
    virtual bool ExportRange(CLayout* layout, int from, int to);
    virtual CExportFormat* Clone() const = 0;

    // A story, in no root, holding copies of the selection's text with its
    // attributes, range after range; null for a selection without text.
    static Kernel::CPtr<CStory> CopySelectedText(const CSelection& selection);

protected:
    CFile* GetFile() const { return m_pFile; }
    bool WriteBytes(const QByteArray& bytes);

private:
    CFile* m_pFile = nullptr;
};

} // namespace Story
