#pragma once

#include "web/publish/WebFileTreeItem.h"

class WebOutputFile;

// A row of a file placed by an output file, named by it or by a default
// name.
class WebFileTreeItemNameAndDir : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemNameAndDir)

public:
    WebFileTreeItemNameAndDir(DornelDoc* document, WebOutputFile* file, const CString& defaultName);

    WebOutputFile* GetOutputFile() const { return m_pFile; }
    const CString& GetDefaultName() const { return m_strDefaultName; }

    CString GetName() const override;
    // The same kind, default name and output file.
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanRename() const override { return true; }
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;

protected:
    // A file whose name keeps its extension: not empty once trimmed, one
    // plain name, and something before the extension. Warns with the
    // string of the test that fails.
    static bool CheckFixedExtensionName(const CString& trimmed, UINT missingId, UINT nothingBeforeId,
                                        const Warn& warn);

private:
    WebOutputFile* m_pFile;
    CString m_strDefaultName;
};
