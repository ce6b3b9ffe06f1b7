#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "commands/DocumentCmd.h"
#include "model/PagePosition.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class AddWebPageCmd;
class CmdCopyDocumentSchemeTable;
class DornelDoc;
class Spread;
class WebSiteDocPage;

// Gives a spread another name and keeps the one it had: each Swap
// exchanges the two.
class SpreadNameSwap
{
public:
    SpreadNameSwap(Spread* spread, const CString& name) : m_pSpread(spread), m_strName(name) {}
    void Swap();

private:
    Spread* m_pSpread;
    CString m_strName;
};

// Adds pages of a design template to the site as one step: each becomes a
// new site page at the end of the site tree with the template page's size,
// settings and content and an output file name of its own; the masters the
// pages use are copied (or found among the masters of the same origin),
// the template's colour schemes are merged in and page links inside the
// copied content follow the pages they pointed at.
class InsertTemplateCmd : public DocumentCmd
{
public:
    enum MasterMode
    {
        // Copy masters; a master of the same name that existed before loses
        // its name to the copy.
        CopyMastersRenaming = 0,
        // Copy masters; reuse any master of the same name.
        CopyMastersReusing = 1,
        NoMasters = 2
    };
    // The category key of the user's own templates.
    static const char16_t* const UserTemplatesKey;

    InsertTemplateCmd(DornelDoc* templateDocument, DornelDoc* targetDocument);
    ~InsertTemplateCmd() override;

    void AddPage(WebSiteDocPage* node);
    void SetStripPrefix(const CString& prefix) { m_strStripPrefix = prefix; }
    void SetCategory(const CString& category) { m_strCategory = category; }
    void SetMasterMode(int mode) { m_nMasterMode = mode; }

    CString GetDescription(int maxLength) const override;
    // A page or master that cannot be made takes back everything made up
    // to then and throws.
    void Do() override;
    void Undo() override;
    void Redo() override;

    // "%s_%d_%c": the document's path name, the spread's number and "m" for
    // a master, "s" for a page spread.
    static CString GetSpreadKey(DornelDoc* document, Spread* spread);

private:
    using SpreadMap = std::vector<std::pair<Spread*, Spread*>>;

    CString OriginName(Spread* templateMaster) const;
    CString StripPrefix(const CString& text) const;
    Spread* CopyMaster(Spread* templateMaster, SpreadMap& spreadMap);
    void CopySpreadContent(Spread* templateSpread, Spread* targetSpread, bool htmlCode);
    void RemapPageLinks(const SpreadMap& spreadMap);
    // The name, or the first name of the form name0.ext, name1.ext ...
    // that no page uses; taken into the used names either way.
    CString TakeFreeFileName(const CString& name);
    Spread* SpreadOfNode(WebSiteDocPage* node) const;
    void SendHint(LONG hint, CObject* object);

    int m_nPageCountBefore = 0;
    int m_nFirstMasterIndex = 0;
    int m_nMasterMode = CopyMastersRenaming;
    bool m_bUndone = false;
    CString m_strCategory;
    CString m_strStripPrefix;
    DornelDoc* m_pTemplate;
    DornelDoc* m_pTarget;
    std::unique_ptr<CmdCopyDocumentSchemeTable> m_pSchemeCopy;
    std::vector<CString> m_OriginNames;
    std::vector<Spread*> m_PreExistingMasters;
    std::vector<WebSiteDocPage*> m_TemplatePages;
    std::map<CString, Spread*> m_MasterNames;
    std::vector<PagePosition> m_MasterPositions;
    std::vector<std::unique_ptr<SpreadNameSwap>> m_DisplacedMasters;
    std::vector<CString> m_UsedFileNames;
    std::vector<Kernel::CPtr<AddWebPageCmd>> m_PageCommands;
    // The styles the copied content brought into the target's sheet.
    std::vector<Kernel::CPtr<DocumentCmd>> m_StyleCommands;
};
