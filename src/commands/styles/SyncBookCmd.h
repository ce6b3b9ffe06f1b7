#pragma once

#include <QVector>

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/common/VCCryptoID.h"
#include "platform/mfc/Types.h"

class CmdTransaction;
class DocFillTableSolid;
class DornelDoc;
class ObStyleCategory;
class ObStyleCategoryParent;
class ObjectStyleSheetCmd;
namespace Story {
class CSelection;
}

// Makes one document take over shared settings of another: its text
// styles, object styles, colour scheme and colour palette. The work is
// done by further commands executed into the transaction that runs this
// one, so that one Undo reverts the whole synchronisation; the palette,
// which no command of its own changes, this command keeps and puts back.
class SyncBookCmd : public DocumentCmd
{
public:
    enum Parts : UINT
    {
        kTextStyles = 0x1,
        kObjectStyles = 0x2,
        kColourScheme = 0x4,
        kPalette = 0x8,
        kAllParts = 0xF,
    };

    SyncBookCmd(DornelDoc* target, DornelDoc* source, UINT parts, CmdTransaction* transaction);
    ~SyncBookCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    void SyncTextStyles();
    void SyncObjectStyles();
    // The styles of the source's category (reached by the path) and of
    // its sub-categories, depth first.
    void SyncCategory(const ObStyleCategoryParent& level, QVector<VCCryptoID>& path);
    // The target's category at the path, the missing tail made like the
    // source's.
    ObStyleCategory* EnsureTargetCategory(const QVector<VCCryptoID>& path);
    void SyncColourScheme();
    // The palette of the one document into the other's colour table.
    static void TakePalette(DornelDoc& target, DocFillTableSolid& colours, const CString& name);

    DornelDoc* m_pTarget;
    DornelDoc* m_pSource;
    UINT m_nParts;
    CmdTransaction* m_pTransaction;
    // The last object-style command made, which sends the hint.
    Kernel::CPtr<ObjectStyleSheetCmd> m_pLastStyleCmd;
    std::unique_ptr<Story::CSelection> m_pRootSelection;
    // The target's palette before and after.
    std::unique_ptr<DocFillTableSolid> m_pOldColours;
    std::unique_ptr<DocFillTableSolid> m_pNewColours;
    CString m_strOldPalette;
    CString m_strNewPalette;
};
