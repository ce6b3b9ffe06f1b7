// The user's AutoCorrect file: the package the program writes, or the older
// single-object archive. What is read must store again in both forms and
// read back equal, and every formatted entry is put into a story as typing
// it would, then undone.

#include "FuzzSupport.h"

#include <cstdlib>

#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "settings/SettingsArchive.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/CmdAtCorrectFormatted.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    AppAutoCorrectCfgOptions options;
    bool loaded = false;
    if (input.selector % 2 == 0) {
        if (!Fuzz::Accepted([&] { loaded = SettingsArchive::LoadFromBytes(input.bytes, options); }))
            return 0;
    } else {
        loaded = Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { options.Serialize(ar); }); });
    }
    if (!loaded) {
        Fuzz::NoteRefusal("not an AutoCorrect file");
        return 0;
    }

    const QByteArray package = SettingsArchive::SaveToBytes(options);
    AppAutoCorrectCfgOptions again;
    if (package.isEmpty() || !SettingsArchive::LoadFromBytes(package, again) || !(again == options))
        std::abort();
    Fuzz::StoreArchive([&](CArchive& ar) { options.Serialize(ar); });

    for (const auto& [key, entry] : options.GetReplacementMap()) {
        if (!entry.IsFormatted())
            continue;
        Story::CRoot root;
        Kernel::CPtr<Story::CStory> story(new Story::CStory);
        root.Append(story);
        story->SetText(CString(u"a word here"));
        const CString original = story->GetText();
        Story::CSelection selection(&root);
        selection.SetRange(story->ToLogPos(2), story->ToLogPos(6));
        VCCmdStack stack(4);
        stack.Open(CString());
        stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CmdAtCorrectFormatted(entry.GetFormattedText().GetBuffer())));
        stack.Close();
        Fuzz::StoreProperties([&](VCClassProperty& node) { root.GetProperties(&node); });
        if (!stack.Undo() || story->GetText() != original)
            std::abort();
    }
    return 0;
}
