// HTML imported into a page as pasted: gumbo's tree, the walk and the
// import engine, with the layout's answer fuzzed too. The input is the
// HTML, then a NUL byte and the box table (HtmlBoxTable::FromText); then
// undone and redone.

#include "FuzzSupport.h"

#include <QByteArray>

#include "document/DornelDoc.h"
#include "import/html/WebImportHtml.h"
#include "platform/common/VCCmdStack.h"
#include "platform/htmlparse/HtmlBoxTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype split = input.indexOf('\0');
    QByteArray html = split < 0 ? input : input.left(split);
    QByteArray boxes = split < 0 ? QByteArray() : input.mid(split + 1);
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    {
        WebImportHtml engine(&document, nullptr, true, document.GetSpread(0));
        // Every kind of content; tables walk as tables.
        engine.SetOptions(0x7FF);
        engine.SetImportWithTables(true);
        engine.Initialise(800, 600);
        engine.SetLocation(u"http://example.com/site/page.html");
        engine.SetBoxTable(HtmlBoxTable::FromText(boxes));
        engine.RunFromString(CString(QString::fromUtf8(html)));
    }
    VCCmdStack* stack = document.GetCmdStack();
    if (stack->Undo())
        stack->Redo();
    return 0;
}
