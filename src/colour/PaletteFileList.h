#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CCmdUI;
class CMenu;
class DornelDoc;

// The palette submenu: the palette files of the user's palette folder, one
// command each from 38241. One list for the process, built the first time
// the submenu opens and again after a palette is saved to a file.
class PaletteFileList
{
public:
    static constexpr UINT kFirstCommand = 38241;
    static constexpr UINT kLastCommand = 38260;
    // The range has twenty commands: more files are not offered.
    static constexpr int kMaxFiles = int(kLastCommand - kFirstCommand + 1);

    static PaletteFileList& Instance();

    // Enables the command; in a menu, builds the submenu on the placeholder
    // while the list is not built, otherwise checks the item of the
    // document's palette file.
    void OnUpdateCommand(CCmdUI* cmdUI, DornelDoc* document);
    // Reads the chosen file into the document's colour table; false (and the
    // path in failedPath) when it could not be read, the document unchanged.
    bool OnCommand(UINT id, DornelDoc* document, CString* failedPath = nullptr);

    // The next update of the placeholder builds the submenu anew.
    void SetBuilt(bool built) { m_bBuilt = built; }
    bool IsBuilt() const { return m_bBuilt; }
    const QStringList& GetNames() const { return m_names; }
    // The path of the list's file for a command of the range; empty
    // outside the list.
    CString GetPathOf(UINT id) const;

    void BuildMenu(CMenu& menu, DornelDoc* document);

private:
    PaletteFileList() = default;
    bool IsDocumentPalette(const CString& path, const DornelDoc* document) const;

    QStringList m_names;
    bool m_bBuilt = false;
};
