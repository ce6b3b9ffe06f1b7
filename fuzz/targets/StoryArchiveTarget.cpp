// The text engine's archive form: the story root with every story
// (selector even) or one story by class (odd); frame text is then cleaned
// of the effects it does not keep.

#include "FuzzSupport.h"

#include "model/text/TextEffects.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        Story::CRoot root;
        if (Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { root.Serialize(ar); }); })) {
            Fuzz::StoreArchive([&](CArchive& ar) { root.Serialize(ar); });
            Fuzz::StoreProperties([&](VCClassProperty& node) { root.GetProperties(&node); });
            for (int i = 0; i < root.GetStoryCount(); ++i)
                TextEffects::StripTextEffects(root.GetStory(i));
        }
    } else {
        Kernel::CPtr<Story::CStory> story;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    story = Kernel::CPtr<Story::CStory>(
                        static_cast<Story::CStory*>(ar.ReadObject(RUNTIME_CLASS(Story::CStory))));
                });
            }) && story) {
            Fuzz::StoreArchive(story.get());
            Fuzz::StoreProperties(*story);
            (void)story->Clone();
            TextEffects::StripTextEffects(story.get());
        }
    }
    return 0;
}
