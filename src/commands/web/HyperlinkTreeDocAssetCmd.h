#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DocAsset;
class Hyperlink;

// Replaces a hyperlink held inside a document asset's link tree (a
// navigation tree's entry): the live link and the command's exchange their
// values, and the asset's users are told. No view hints.
class HyperlinkTreeDocAssetCmd : public DocumentCmd
{
public:
    // The live link stays the asset's; the command takes the link (null
    // clears the live one).
    HyperlinkTreeDocAssetCmd(DocAsset* asset, Hyperlink* liveLink, Hyperlink* link);
    ~HyperlinkTreeDocAssetCmd() override;

    // "Insert Hyperlink".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    Kernel::CPtr<DocAsset> m_pAsset;
    Hyperlink* m_pLiveLink;
    std::unique_ptr<Hyperlink> m_pLink;
};
