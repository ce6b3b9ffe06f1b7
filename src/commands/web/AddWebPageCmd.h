#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "commands/pages/PageNamesRecord.h"
#include "commands/web/WebPageCmd.h"
#include "model/PagePosition.h"

class LayerInfo;
class ObjectPositions;
class Spread;
class TreeConnection;

// Adds a node to the site tree: a new page at the end of the page list (a
// blank one or, given a template page, one that copies it), or a given
// HTML-page or offsite-link node. The node goes after the reference, or
// under it as its first or last child; without a reference it becomes the
// home page.
class AddWebPageCmd : public WebPageCmd
{
public:
    // A null node asks for a new page; template -1 makes it blank. A
    // template index not below the number of page spreads counts as a
    // master page (less that number).
    AddWebPageCmd(DornelDoc& document, Spread* master, WebTree* node, WebTree* reference, bool asChild,
                  int templateIndex, bool atEnd, bool copyHtmlCode);
    ~AddWebPageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    // What the new page copies, read before the page is made.
    struct TemplateLayer
    {
        LayerInfo* info = nullptr;
        std::vector<int> vertical;
        std::vector<int> horizontal;
    };
    struct TemplateContent
    {
        Spread* spread = nullptr;
        std::unique_ptr<ObjectPositions> objects;
        std::vector<TemplateLayer> layers;
    };
    using LayerMap = std::vector<std::pair<LayerInfo*, LayerInfo*>>;

    // Whether the node stands for a page of the document.
    bool HasPage() const;
    void CaptureTemplate(TemplateContent& content) const;
    void MakePage();
    void FillFromTemplate(const TemplateContent& content);
    void CopyTemplate(const TemplateContent& content, const LayerMap& map);
    // Takes a page made by a Do that cannot finish out again.
    void TakeBackPage();
    void SetChildAdded();

    std::unique_ptr<TreeConnection> m_pConnection;
    WebTree* m_pReference;
    Spread* m_pMaster;
    bool m_bAsChild;
    bool m_bAtEnd;
    int m_nTemplate;
    bool m_bCopyHtmlCode;
    PagePosition m_PagePosition;
    // The reference's flag before Do, given back by Undo.
    BYTE m_nReferenceChildAdded = 0;
    // Do got as far as placing the node.
    bool m_bPlaced = false;
    PageNamesRecord m_NamesBefore;
    PageNamesRecord m_NamesAfter;
};
