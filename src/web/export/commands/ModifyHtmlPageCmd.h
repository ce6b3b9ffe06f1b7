#pragma once

#include <memory>

#include "commands/web/WebTreeCmd.h"
#include "model/HyperlinkTarget.h"

class WebOutputFile;
class WebTreeHtmlPage;

// One undoable change of an HTML page of the site tree: its name, its
// output file, its search-engine settings and its link target, each only
// when set. Do, Undo and Redo exchange the set values with the page's.
class ModifyHtmlPageCmd : public WebTreeCmd
{
public:
    enum PageChangeBit : BYTE
    {
        PageName = 0x1,
        OutputFile = 0x2,
        SearchEngine = 0x4,
        Target = 0x8,
    };

    ModifyHtmlPageCmd(DornelDoc& document, WebTreeHtmlPage& page);
    ~ModifyHtmlPageCmd() override;

    void SetName(const CString& name);
    // A new record in the site's root and without a name, for the caller to
    // fill; the command owns it.
    WebOutputFile* NewOutputFile();
    void SetSearchEngine(int flags, int frequency, int priority);
    void SetTarget(const HyperlinkTarget& target);

    // "Edit HTML Page".
    CString GetDescription(int maxLength) const override;
    bool HasChanges() const override;

protected:
    // Also tells the navigation bars when the name, file or search-engine
    // settings changed; a new target alone needs no telling.
    bool Exchange() override;

private:
    WebTreeHtmlPage& m_Page;
    BYTE m_nPageChanges = 0;
    CString m_strName;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
    int m_nSearchEngineFlags = 496;
    int m_nSitemapFrequency = 4;
    int m_nSitemapPriority = 5;
    HyperlinkTarget m_Target;
};
