// The "Do it for me" script player: the input is a script (UTF-8), parsed
// and each statement dispatched on an offscreen page view of a small site.
// Tool choices are left out: their commands open tools' windows. What a
// run changed is undone, so every input starts from the same site.

#include "FuzzSupport.h"

#include <memory>

#include <QString>

#include "app/doit/DoItScriptPlayer.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/docmodel/DocModelMultiple.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

struct Site
{
    DornelDoc document;
    std::unique_ptr<DornelView> view;
    ScriptedMessageBoxes boxes;

    Site()
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();
        document.GetDocModel()->InsertPage(-1, nullptr, document.GetMasterSpread(0));
        view = std::make_unique<DornelView>();
        view->SetDocument(&document);
        view->resize(640, 480);
        view->show();
        view->OnInitialUpdate();
        view->OnActivateView(true, view.get(), nullptr);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::StartWithWidgets();
    // Lives as long as the process, as the application's windows do.
    static Site& site = *new Site;
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    VCCmdStack& stack = *site.document.GetCmdStack();
    const int steps = stack.UndoSize();
    DoItScriptPlayer player(script, site.view.get());
    for (const DoItScriptPlayer::Statement& statement : player.GetStatements())
        if (statement.keyword != u"SELECTTOOL")
            player.Execute(statement.keyword, statement.arguments);
    while (stack.UndoSize() > steps)
        stack.Undo();
    site.view->ClearSelection(false);
    return 0;
}
