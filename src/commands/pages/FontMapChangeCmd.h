#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;
class VCFontMap;

// Gives the document another font map (its substitutions and embedded
// fonts); Undo puts the previous one back whole. The text is told the map
// changed, then the views (hints 21 and 17).
class FontMapChangeCmd : public DocumentCmd
{
public:
    // Both maps are the command's own copies.
    FontMapChangeCmd(DornelDoc& document, VCFontMap* before, VCFontMap* after, const CString& description);
    ~FontMapChangeCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    void Put(VCFontMap* map);

    DornelDoc& m_document;
    Kernel::CPtr<VCFontMap> m_pBefore;
    Kernel::CPtr<VCFontMap> m_pAfter;
    CString m_strDescription;
};
