#pragma once

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class COleDataObject;

namespace Story {

class CStory;

// One form text is pasted or dropped in: the clipboard format that carries
// it and how its data becomes text with its attributes.
class CImportFormat : public CObject, public Kernel::CRefCount
{
    DECLARE_DYNAMIC(CImportFormat)

public:
    ~CImportFormat() override = default;

    // The Paste Special entry, "name\nresult".
    virtual CString GetDescription() const = 0;
    virtual CLIPFORMAT GetClipboardFormat() const = 0;
    // "*.txo" and the like; empty when files are not read in this form.
    virtual CString GetFilePattern() const { return CString(); }
    bool IsAvailable(const COleDataObject& data) const;
    // A new story, in no root, holding the text the data carries; null when
    // the data is not offered or cannot be read.
    Kernel::CPtr<CStory> Import(const COleDataObject& data) const;
    // The same from a file's bytes, for a format that reads files.
    Kernel::CPtr<CStory> ImportBytes(const QByteArray& data) const;
    virtual CImportFormat* Clone() const = 0;

protected:
    virtual Kernel::CPtr<CStory> ReadStory(const QByteArray& data) const = 0;
};

} // namespace Story
