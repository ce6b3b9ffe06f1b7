/*
 * Keeps up to three boxes, one slot each for font, size and style, made on first request and
 * reused when the bar is built again. Only the window inside a box is new each time. CreateControl
 * marks a box shown and OnControlRemoved marks it gone; lookups give null in between. For context
 * bars a file-wide pointer names the set last shown, and the installed finder searches through it.
 */
#include "app/TextToolbarCombos.h"

#include <QToolBar>
#include <QWidgetAction>

#include <stdexcept>

#include "platform/mfc/CCmdTarget.h"
#include "app/TextToolbarComboAdapter.h"
#include "ui/DNFontFaceToolbarCombo.h"
#include "ui/DNFontSizeToolbarCombo.h"
#include "ui/DNFontStyleToolbarCombo.h"

namespace {

// The set whose boxes the context toolbar shows; null for none.
TextToolbarCombos* g_pShown = nullptr;

// The slot is the index into m_boxes; -1 marks an id that is not a box, and callers must test for
// it before indexing.
int SlotOf(UINT id)
{
    switch (id) {
    case TextToolbarCombos::kFontCombo:
        return 0;
    case TextToolbarCombos::kSizeCombo:
        return 1;
    case TextToolbarCombos::kStyleCombo:
        return 2;
    default:
        return -1;
    }
}

} // namespace

struct TextToolbarCombos::Box
{
    std::unique_ptr<CXTPControlComboBox> combo;
    // Refers to the combo above, so it is declared after it and destroyed before it.
    std::unique_ptr<TextToolbarComboAdapter> adapter;
    // Declared last: it goes first and takes the box's window with it.
    std::unique_ptr<QWidgetAction> action;
    bool shown = false;
};

TextToolbarCombos::TextToolbarCombos(Sender sender, Bar bar) : m_send(std::move(sender)), m_bar(bar) {}

TextToolbarCombos::~TextToolbarCombos()
{
    // A newer set may already have taken over; then the pointer is left to it.
    if (g_pShown == this)
        g_pShown = nullptr;
}

bool TextToolbarCombos::IsComboId(UINT id)
{
    return SlotOf(id) >= 0;
}

TextToolbarCombos::Box* TextToolbarCombos::BoxOf(UINT id) const
{
    const int slot = SlotOf(id);
    // Null both for an id that is not a box and for a box not made yet.
    return slot >= 0 ? m_boxes[slot].get() : nullptr;
}

QAction* TextToolbarCombos::CreateControl(UINT id, QToolBar* bar)
{
    const int slot = SlotOf(id);
    if (slot < 0 || !bar)
        return nullptr;
    std::unique_ptr<Box>& box = m_boxes[slot];
    if (!box) {
        box = std::make_unique<Box>();
        if (id == kFontCombo)
            box->combo = std::make_unique<DNFontFaceToolbarCombo>(id);
        else if (id == kSizeCombo)
            box->combo = std::make_unique<DNFontSizeToolbarCombo>(id);
        else
            box->combo = std::make_unique<DNFontStyleToolbarCombo>(id);
        box->adapter = std::make_unique<TextToolbarComboAdapter>(*box->combo);
        // The handler keeps a pointer to this set, which is one reason the set cannot be copied.
        box->combo->SetNotifyHandler([this](CXTPControlComboBox& combo, int code) {
            if (!m_send)
                return;
            CmdNotifyInfo info;
            info.m_pData = &combo;
            // What a handler throws ends here, as on the bars' own controls.
            try {
                m_send(combo.GetID(), code, info);
            } catch (const std::exception& error) {
                CCmdTarget::ReportException(error);
            }
        });
        // Without a parent the action belongs to the box alone, so clearing a bar does not delete
        // it.
        box->action = std::make_unique<QWidgetAction>(nullptr);
        // The bars' idle update finds the box's command by it.
        box->action->setData(id);
    }
    // Clearing the bar took the last window; a new one shows the entries.
    QWidget* window = box->combo->CreateWidget(bar);
    box->action->setDefaultWidget(window);
    box->shown = true;
    if (m_bar == Bar::Context)
        g_pShown = this;
    return box->action.get();
}

void TextToolbarCombos::OnControlRemoved(UINT id)
{
    if (Box* box = BoxOf(id))
        box->shown = false;
    bool any = false;
    for (const auto& box : m_boxes)
        any = any || (box && box->shown);
    // While even one box still shows, the set stays findable; it steps down with the last one.
    if (!any && g_pShown == this)
        g_pShown = nullptr;
}

CXTPControlComboBox* TextToolbarCombos::GetCombo(UINT id) const
{
    const Box* box = BoxOf(id);
    return box && box->shown ? box->combo.get() : nullptr;
}

TextToolbarComboAdapter* TextToolbarCombos::GetAdapter(UINT id) const
{
    const Box* box = BoxOf(id);
    return box && box->shown ? box->adapter.get() : nullptr;
}

ITextToolbarCombo::Finder TextToolbarCombos::GetFinder() const
{
    // The finder holds this set's address and must not be used after the set is destroyed.
    return [this](UINT id) -> ITextToolbarCombo* { return GetAdapter(id); };
}

void TextToolbarCombos::InstallFinder()
{
    // Captures nothing and reads the pointer at each call, so it follows a change of bar without
    // being installed again.
    ITextToolbarCombo::SetFinder(
        [](UINT id) -> ITextToolbarCombo* { return g_pShown ? g_pShown->GetAdapter(id) : nullptr; });
}

void TextToolbarCombos::RemoveFinder()
{
    ITextToolbarCombo::SetFinder(nullptr);
}
