#include "tools/text/BaseTextTool.h"

#include <QMenu>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/CFill.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(BaseTextTool, SelectTool)

namespace {

constexpr UINT kApplyToFill = 34397;
constexpr UINT kApplyToHighlight = 34398;
constexpr UINT kApplyToLine = 34399;
constexpr UINT kApplyToText = 34402;

} // namespace

BaseTextTool::BaseTextTool() = default;

BaseTextTool::~BaseTextTool()
{
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc())
            document->RemoveTextNotify(this);
}

Story::CSelection* BaseTextTool::GetTextSelectionOfView() const
{
    DornelView* view = GetDornelView();
    return view ? view->GetTextSelection() : nullptr;
}

bool BaseTextTool::HasObjectSelection()
{
    return IsObjectLevel();
}

void BaseTextTool::DeleteObjectSelection()
{
    DeleteSelection();
}

void BaseTextTool::SetCaret(Story::CLayout*, const Story::CLogPos* position)
{
    if (!position)
        return;
    if (Story::CSelection* selection = GetTextSelectionOfView())
        selection->SetCaret(*position, false);
}

void BaseTextTool::Activate()
{
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc()) {
            document->AddTextNotify(this);
            if (Story::CSelection* text = view->GetTextSelection(); text && !text->GetRoot())
                text->SetRoot(document->GetStoryRoot());
        }
    SelectTool::Activate();
}

void BaseTextTool::Deactivate()
{
    SelectTool::Deactivate();
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc())
            document->RemoveTextNotify(this);
}

void BaseTextTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    if (!menu || !fill)
        return;
    // Each goes in at the top, so the last added ends up first.
    auto insertAtTop = [menu](QAction* action) {
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        menu->insertAction(first, action);
    };
    auto item = [menu](UINT id) {
        auto* action = new QAction(LoadResString(id).ToQString(), menu);
        action->setData(QVariant::fromValue(id));
        return action;
    };
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    insertAtTop(separator);
    insertAtTop(item(kApplyToHighlight));
    if (fill->GetKind() == VorelGDI::CFill::Kind::Solid) {
        insertAtTop(item(kApplyToLine));
        insertAtTop(item(kApplyToText));
    }
    insertAtTop(item(kApplyToFill));
}
