#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/Types.h"
#include "text/commands/ITextToolbarCombo.h"

class CXTPControlComboBox;
class QAction;
class QToolBar;
class QWidgetAction;
class TextToolbarComboAdapter;
struct CmdNotifyInfo;

// The font face, font size and text style boxes of one text tool's context
// toolbar, or of a window's own text bar (the story editor's). The tool
// makes them as its bar is built; what the user does with a box goes, as
// that box's notification, to the sender (the tool's view), and the text
// commands find the boxes of the context bar now shown through the finder
// that the program installs. A window's own boxes are found through
// GetFinder while its commands run.
class TextToolbarCombos
{
public:
    enum : UINT
    {
        kFontCombo = 35108,
        kSizeCombo = 35111,
        kStyleCombo = 35112,
    };
    using Sender = std::function<void(UINT id, int code, CmdNotifyInfo& info)>;

    // Boxes of the context bar (the finder finds them) or of a window's
    // own bar.
    enum class Bar
    {
        Context,
        Window,
    };
    explicit TextToolbarCombos(Sender sender, Bar bar = Bar::Context);
    ~TextToolbarCombos();
    TextToolbarCombos(const TextToolbarCombos&) = delete;
    TextToolbarCombos& operator=(const TextToolbarCombos&) = delete;

    static bool IsComboId(UINT id);
    // The box's place on the bar, its window made for the bar; null for an
    // id that is not a box.
    QAction* CreateControl(UINT id, QToolBar* bar);
    // The bar let the box's window go.
    void OnControlRemoved(UINT id);

    // The box of the id while it shows on a bar; null otherwise.
    CXTPControlComboBox* GetCombo(UINT id) const;
    TextToolbarComboAdapter* GetAdapter(UINT id) const;
    // Finds these boxes while they show.
    ITextToolbarCombo::Finder GetFinder() const;

    // Lets the text commands find the boxes of the bar shown now.
    static void InstallFinder();
    static void RemoveFinder();

private:
    struct Box;
    Box* BoxOf(UINT id) const;

    Sender m_send;
    Bar m_bar;
    std::unique_ptr<Box> m_boxes[3];
};
