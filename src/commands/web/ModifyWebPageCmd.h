#pragma once

#include <memory>

#include "commands/web/WebPageCmd.h"

// Gives a site-tree node another set of its settings (title, navigation,
// separators, merge publishing, child-added flag); Undo and Redo exchange
// the node's set with the one the command holds. The node keeps its place.
class ModifyWebPageCmd : public WebPageCmd
{
public:
    // Takes the values.
    ModifyWebPageCmd(DornelDoc& document, WebTree* node, WebTree* values);
    ~ModifyWebPageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

private:
    void Exchange();

    std::unique_ptr<WebTree> m_pValues;
};
