// A copy of the program's page view in a process of its own, on the
// display the environment names, for the tests of the desktop clipboard:
//   clipboard_peer copy <label>...   copies the fixture's labelled objects
//                                    to the clipboard, prints each one's
//                                    dump after "copied:", then "ready",
//                                    and keeps the clipboard until its
//                                    standard input closes; each line
//                                    "paste <flags>" it reads meanwhile
//                                    pastes the clipboard as below, then
//                                    prints "done";
//   clipboard_peer paste <flags> [<site.tsy> [copy]]
//                                    pastes the clipboard into the fixture
//                                    site's view with the paste flags
//                                    (decimal), prints "result: 0|1", the
//                                    current tool's class and a line for
//                                    each new object ("object: <class>
//                                    <width>x<height>" and its dump after
//                                    "dump:"); with a path it saves the site
//                                    there; with "copy" it then copies what
//                                    it pasted and stays as copy does.
//   clipboard_peer place             as paste with the placement tool: it
//                                    prints how many objects the tool holds
//                                    ("to place:"), then a click in the
//                                    middle of the view puts the first
//                                    down.
// Exit status 0 when it ran, 2 on bad arguments.

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/COleDataSource.h"
#include "platform/ui/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "tools/PlacementTool.h"

void TessaryRegisterAllClasses();

namespace {

std::vector<DrawObject*> TopObjects(DornelDoc& document)
{
    DrawObjectListVisitor walk;
    walk.SetSkipNonPrintingLayers(false);
    walk.VisitDocument(&document);
    std::vector<DrawObject*> objects;
    for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i)
        objects.push_back(walk.Objects.GetAt(i));
    return objects;
}

// The dump of one object on one line, its line breaks escaped.
std::string OneLine(const DrawObject& object)
{
    std::string dump = DocumentDump::DumpTree(object);
    std::string line;
    for (char c : dump)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

int Paste(ViewHarness& view, DWORD flags, bool place, const char* savePath, std::vector<DrawObject*>* pasted);

// Keeps our data on the clipboard until standard input closes; pastes on
// request meanwhile.
int Serve(ViewHarness& view, Selection selection)
{
    COleDataSource* source = ClipboardManager::CreateCopyData(&view.Document(), selection);
    if (!source)
        return 2;
    // The clipboard holds the source from here on.
    source->SetClipboard();
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, qApp, [&] {
        char buffer[256];
        const ssize_t read = ::read(0, buffer, sizeof buffer);
        if (read <= 0) {
            input.setEnabled(false);
            qApp->quit();
            return;
        }
        pending.append(buffer, size_t(read));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("paste ", 0) == 0) {
                Paste(view, DWORD(std::strtoul(line.c_str() + 6, nullptr, 10)), false, nullptr, nullptr);
                std::printf("done\n");
                std::fflush(stdout);
            }
        }
    });
    return QApplication::exec() == 0 ? 0 : 1;
}

int Copy(ViewHarness& view, int argc, char** argv)
{
    std::vector<const char16_t*> labels;
    std::vector<std::u16string> names;
    for (int i = 2; i < argc; ++i)
        names.push_back(QString::fromUtf8(argv[i]).toStdU16String());
    for (const std::u16string& name : names)
        labels.push_back(name.c_str());
    Selection selection = view.Site().Select(labels);
    for (int i = 0; i < selection.GetCount(); ++i)
        std::printf("copied: %s\n", OneLine(*selection.GetAt(i)).c_str());
    return Serve(view, selection);
}

void Report(ViewHarness& view, const std::vector<DrawObject*>& before, std::vector<DrawObject*>* pasted)
{
    std::printf("tool: %s\n", view.CurrentTool() ? view.CurrentTool()->GetRuntimeClass()->m_lpszClassName : "none");
    for (DrawObject* object : TopObjects(view.Document())) {
        // What a group holds shows in the group's dump.
        if (std::find(before.begin(), before.end(), object) != before.end() ||
            !dynamic_cast<Layer*>(object->GetParent()))
            continue;
        CRect box(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        std::printf("object: %s %dx%d\n", object->GetRuntimeClass()->m_lpszClassName, box.Width(), box.Height());
        std::printf("dump: %s\n", OneLine(*object).c_str());
        if (pasted)
            pasted->push_back(object);
    }
}

int Paste(ViewHarness& view, DWORD flags, bool place, const char* savePath, std::vector<DrawObject*>* pasted)
{
    const std::vector<DrawObject*> before = TopObjects(view.Document());
    ViewPasteTarget target(view.View());
    const bool done = ClipboardPaste(0).Paste(nullptr, &target, &view.Document(), flags, 0, 0);
    std::printf("result: %d\n", done ? 1 : 0);
    if (place && done) {
        std::printf("handed to: %s\n", view.CurrentTool()->GetRuntimeClass()->m_lpszClassName);
        if (auto* placement = dynamic_cast<PlacementTool*>(view.CurrentTool()))
            std::printf("to place: %d\n", placement->GetPendingCount() + (placement->GetPlacementObject() ? 1 : 0));
        const QRect client = view.View().viewport()->rect();
        view.Click(view.ToPaper(client.center()));
        view.Settle();
    }
    Report(view, before, pasted);
    if (savePath) {
        view.Document().SetQuiet(true);
        std::printf("saved: %d\n", view.Document().SavePackageFile(CString(QString::fromUtf8(savePath))) ? 1 : 0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QApplication app(argc, argv);
    TessaryRegisterAllClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    ClipboardFormatIds::RegisterAll();
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    ScriptedMessageBoxes boxes;
    int result = 2;
    {
        // Large enough to show the fixture's first page whole.
        ViewHarness view(1000, 1000);
        const std::string mode = argv[1];
        if (mode == "copy")
            result = Copy(view, argc, argv);
        else if (mode == "paste" && argc >= 3) {
            std::vector<DrawObject*> pasted;
            result = Paste(view, DWORD(std::strtoul(argv[2], nullptr, 10)), false, argc >= 4 ? argv[3] : nullptr,
                           &pasted);
            if (argc >= 5 && std::string(argv[4]) == "copy") {
                Selection copies(&view.Document());
                for (DrawObject* object : pasted)
                    copies.AddObject(object);
                result = Serve(view, copies);
            }
        } else if (mode == "place") {
            result = Paste(view, ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool, true, nullptr,
                           nullptr);
        }
        std::fflush(stdout);
    }
    ModelServices::SetFilterManager(nullptr);
    return result;
}
