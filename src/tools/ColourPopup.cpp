/*
 * Builds the menu of scheme and palette colours that hangs from a toolbar control, and fills in
 * the creation record to match. CreateColourPopup makes two grids, wraps each in a menu action
 * with AddGrid, and hands their ownership to a child object of the popup. Each time the menu is
 * about to show, the grids take the current document and mark the fill the hooks report. The
 * record is written last, so a false return leaves it as it was.
 */
#include "tools/ColourPopup.h"

#include <QMenu>
#include <QToolBar>
#include <QWidgetAction>

#include "app/CMainFrame.h"
#include "app/DNXTPControlPaletteColorSelector.h"
#include "app/DNXTPControlSchemeColorSelector.h"
#include "app/DornelApp.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr UINT kMoreColours = 9949;

// Keeps the popup's two grids as long as the popup lives; made after the
// grids' actions, so that it goes after their windows.
class SelectorOwner : public QObject
{
public:
    SelectorOwner(QMenu* popup, std::unique_ptr<DNXTPControlSchemeColorSelector> scheme,
                  std::unique_ptr<DNXTPControlPaletteColorSelector> palette)
        : QObject(popup), scheme(std::move(scheme)), palette(std::move(palette))
    {
    }
    std::unique_ptr<DNXTPControlSchemeColorSelector> scheme;
    std::unique_ptr<DNXTPControlPaletteColorSelector> palette;
};

void AddGrid(QMenu* popup, DNXTPControlColorSelector& selector)
{
    popup->addSeparator();
    auto* action = new QWidgetAction(popup);
    action->setObjectName(QString::number(selector.GetID()));
    // The command id, by which the bars' updates find it.
    action->setData(selector.GetID());
    action->setDefaultWidget(selector.CreateWidget(popup));
    selector.SetAction(action);
    popup->addAction(action);
}

} // namespace

bool CreateColourPopup(ContextControlCreate* record, DWORD userFlag, ColourPopupCaption caption,
                       ColourPopupHooks hooks)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    VUICommandBars* bars = frame ? frame->GetCommandBars() : nullptr;
    if (!record || !bars)
        return false;
    QAction* control = bars->GetAction(record->id);
    auto* popup = new QMenu(record->bar);
    popup->setObjectName(QString::number(record->id));
    if (caption != ColourPopupCaption::None) {
        // The tooltip part of the command's string.
        const QString text = LoadResString(record->id).ToQString();
        // Takes what follows the first line break: "Fill colour\nFill" gives "Fill". Without a
        // break indexOf returns -1, and the whole string is taken.
        popup->setTitle(text.mid(text.indexOf('\n') + 1));
        popup->setTearOffEnabled(caption == ColourPopupCaption::TearOffCaption);
    }
    auto scheme = std::make_unique<DNXTPControlSchemeColorSelector>();
    auto palette = std::make_unique<DNXTPControlPaletteColorSelector>();
    // Plain pointers, which stay good after the unique_ptrs move into SelectorOwner, since moving
    // them does not move the grids.
    DNXTPControlColorSelector* grids[] = {scheme.get(), palette.get()};
    for (DNXTPControlColorSelector* grid : grids) {
        AddGrid(popup, *grid);
        grid->SetOnPicked(hooks.picked);
    }
    popup->addAction(bars->GetAction(kMoreColours));
    // The popup is its QObject parent and deletes it, and the grids with it.
    new SelectorOwner(popup, std::move(scheme), std::move(palette));
    // The grids follow the active site's scheme and palette each time.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [grids, shown = hooks.shown, document = hooks.document] {
        // One fill serves both grids and is held until the loop ends.
        const std::unique_ptr<VorelGDI::CFill> current = shown ? shown() : nullptr;
        for (DNXTPControlColorSelector* grid : grids) {
            grid->SetDocument(document ? document() : nullptr);
            grid->OnCalcDynamicSize();
            grid->SelectFill(current.get());
        }
    });
    control->setMenu(popup);
    control->setProperty("controlStyle", 3);
    control->setProperty("userFlags", QVariant::fromValue<uint>(userFlag));
    record->control = control;
    record->type = ContextControlCreate::kPopup;
    record->style = 3;
    return true;
}
