// An object style from the clipboard, as Paste Format reads it: our
// package of the style or an archive holding one style object. What is
// read is written again in both forms and as clipboard data.

#include "FuzzSupport.h"

#include "model/styles/ObStyle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    Kernel::CPtr<ObStyle> style = ObStyle::ReadClipboardData(input.bytes);
    if (!style) {
        Fuzz::NoteRefusal("no style in the data");
        return 0;
    }
    Fuzz::StoreBothForms(style.get());
    (void)style->GetClipboardData();
    return 0;
}
