// A plain-text file imported into a story: the bytes decoded (byte-order
// marker, UTF-8, else a code page), put over a selection of a story, the
// root stored again in both forms, then the import undone and redone.
// Bit 3 of the selector also reads the bytes as a file whose wrapped lines
// are joined: no empty paragraph may be left.

#include "FuzzSupport.h"

#include <cstdlib>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/VCCmdStack.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/cmds/CCmdBaseImport.h"
#include "platform/story/cmds/CCmdImportFile.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    // Low two bits: the code page for bytes without a marker that are not
    // UTF-8; bit 2: the import replaces a word instead of going in at the caret.
    static const UINT kCodePages[] = {1252, 1251, 932, 65001};
    const UINT codePage = kCodePages[input.selector % 4];

    if (input.selector & 8) {
        const QString joined = Story::CCmdImportFile::PlainText(input.bytes, int(codePage), true).ToQString();
        if (joined.contains(QStringLiteral("\n\n")))
            std::abort();
    }

    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"before after"));
    Story::CSelection selection(&root);
    if (input.selector & 4)
        selection.SetRange(story->ToLogPos(0), story->ToLogPos(6));
    else
        selection.SetCaret(story->ToLogPos(7));
    const CString original = story->GetText();

    VCCmdStack stack(4);
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new Story::CCmdBaseImport(input.bytes, codePage)));
    stack.Close();
    const CString imported = story->GetText();

    Fuzz::StoreArchive([&](CArchive& ar) { root.Serialize(ar); });
    Fuzz::StoreProperties([&](VCClassProperty& node) { root.GetProperties(&node); });

    if (!stack.Undo() || story->GetText() != original)
        std::abort();
    if (!stack.Redo() || story->GetText() != imported)
        std::abort();
    return 0;
}
