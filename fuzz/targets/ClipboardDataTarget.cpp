// Clipboard and drop data read as a paste reads it. The selector picks the
// reader: 0 our package, 1 to 6 the archive form of versions 7 to 12, 7 the
// HTML format header, 8 a page hint. What was read is written again, as a
// copy of it would be.

#include "FuzzSupport.h"

#include <memory>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/HtmlClipboardData.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/CPageHint.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCClassProperty.h"
#include "platform/mfc/CMemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    const int kind = input.selector % 9;
    if (kind == 7) {
        HtmlClipboardData html;
        if (html.Read(input.bytes))
            (void)html.GetHtml().ToQString().toUtf8();
        return 0;
    }
    DornelDoc doc;
    doc.SetQuiet(true);
    CMemFile file(input.bytes);
    if (kind == 8) {
        std::unique_ptr<CPageHint> hint(ClipboardManager::ReadPageHint(&doc, file));
        if (hint)
            Fuzz::StoreBothForms(hint.get());
        return 0;
    }
    const int version = kind == 0 ? 1 : 6 + kind;
    NativeClipboardObjects objects(&doc, version);
    if (ClipboardManager::ReadNativeData(&doc, objects, file)) {
        VCClassPropertySession session(&doc);
        objects.WriteProperties(session.GetRoot());
    }
    objects.DeleteObjects();
    return 0;
}
