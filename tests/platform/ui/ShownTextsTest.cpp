/*
 * These two tests check what a user sees of menus, toolbars, dialogs and message boxes. The first
 * builds a frame with a menu bar, a toolbar and a popup, parses a small menu table and shows a
 * scripted message box. It then compares a table of probes with their expected strings and sweeps
 * the menu texts for a leftover placeholder. The second draws a two-item menu under each theme and
 * compares grey levels in the grabbed picture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "platform/ui/VUITheme.h"

namespace {

// The frame passes itself for both arguments of the command bars. Its bases are constructed before
// the member, so both references name finished objects.
class Frame : public QMainWindow, public CCmdTarget
{
public:
    Frame() : m_bars(*this, *this) {}
    VUICommandBars m_bars;
};

// Every text of the menu and its sub-menus, with what each item shows
// in the status bar and its tip.
void CollectTexts(const QMenu& menu, QStringList& texts)
{
    texts << menu.title();
    for (const QAction* action : menu.actions()) {
        texts << action->text() << action->statusTip() << action->toolTip();
        // A plain item has no menu, which ends the recursion. A sub-menu's title also shows as its
        // item's text, so it is collected twice; the callers only count and search the list.
        if (action->menu())
            CollectTexts(*action->menu(), texts);
    }
}

} // namespace

TEST(ShownTextsTest, VersionPlaceholdersAreExpandedInMenusToolbarsAndDialogs)
{
    Frame frame;
    ASSERT_TRUE(frame.m_bars.SetMenu(CString(u"Menu Bar"), 101));
    QToolBar* bar = frame.m_bars.Add(CString(u"%=ShortProductName% View"), VUICommandBars::Top, 300);
    const UINT buttons[] = {35303};
    ASSERT_TRUE(frame.m_bars.SetButtons(*bar, buttons, 1));
    std::vector<VUIMenuResource> parsed;
    QString error;
    // The doubled backslash hands the parser a backslash and a t, not a tab character. The parser
    // splits there, giving the text "Open site" and the shortcut "Ctrl+O". The first end closes
    // the popup, the second the menu.
    ASSERT_TRUE(VUIMenuResource::Parse(QStringLiteral("menu 5\npopup %=ProductName% &Tools\n"
                                                      " item 7 Open %=DocNameLower%\\tCtrl+O\nend\nend\n"),
                                       parsed, error))
        << error.toStdString();
    QMenu popup;
    ASSERT_TRUE(frame.m_bars.FillPopup(popup, 1049, 0));
    // The script must exist before the box is shown, or a real modal box would wait for a user. A
    // box with only OK needs no scripted answer.
    ScriptedMessageBoxes boxes;
    bool checked = false;
    MessageBoxService::ShowWithCheckBox(1, CString(u"Fonts"), MB_OK, 24623, checked);

    // Looks one level below the menu bar for the item carrying command 57664. If there is none it
    // returns an empty text, so the comparison below fails with a message.
    const auto about = [&] {
        for (QAction* action : frame.menuBar()->actions())
            if (action->menu())
                for (QAction* item : action->menu()->actions())
                    if (item->data().toUInt() == 57664)
                        return item->text();
        return QString();
    };
    struct Case
    {
        const char* where;
        // A function, so each row looks its text up only when the loop reaches it.
        std::function<QString()> shown;
        QString expected;
    };
    const Case cases[] = {
        {"menu bar item", about, QStringLiteral("&About Tessary...")},
        {"menu table popup", [&] { return parsed.at(0).GetItems().at(0).m_strText; }, QStringLiteral("Tessary &Tools")},
        {"menu table item", [&] { return parsed.at(0).GetItems().at(0).m_children.at(0).m_strText; },
         QStringLiteral("Open site")},
        {"menu table shortcut", [&] { return parsed.at(0).GetItems().at(0).m_children.at(0).m_strShortcut; },
         QStringLiteral("Ctrl+O")},
        {"toolbar title", [&] { return bar->windowTitle(); }, QStringLiteral("Tessary View")},
        {"toolbar caption", [&] { return bar->actions().at(0)->iconText(); }, QStringLiteral("Multi-page View")},
        {"toolbar status prompt", [&] { return bar->actions().at(0)->statusTip(); },
         QStringLiteral("See all the pages in your site.")},
        {"dialog text", [] { return DialogText(24623); },
         QStringLiteral("&Let Tessary pick alternative fonts automatically.")},
        {"message check box", [&] { return boxes.GetShown().at(0).checkText.ToQString(); },
         QStringLiteral("&Let Tessary pick alternative fonts automatically.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown().toStdString(), c.expected.toStdString()) << c.where;

    // Nothing the menus show keeps a placeholder.
    QStringList texts;
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu())
            CollectTexts(*action->menu(), texts);
    CollectTexts(popup, texts);
    // The sweep below would pass on an empty list, so a fair number of texts is required first. A
    // menu gives one text and each item three: seven items make 22, six only 19.
    ASSERT_GT(texts.size(), 20);
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("%="))) << text.toStdString();
}

namespace {

// How far the item's darkest or brightest pixel stands from the colour
// of its background (its commonest grey), in grey levels.
int InkContrast(const QImage& image, const QRect& item, int* ink = nullptr)
{
    std::array<int, 256> counts{};
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x <= item.right(); ++x)
            ++counts[qGray(image.pixel(x, y))];
    // On a tie the darkest of the commonest greys wins, as max_element returns the first.
    const int background = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    int contrast = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x <= item.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            // With background 240 and text down to 60, the contrast is 180 and the ink 60. An item
            // of one flat grey gives 0 and leaves the caller's ink untouched.
            if (std::abs(grey - background) > contrast) {
                contrast = std::abs(grey - background);
                if (ink)
                    *ink = grey;
            }
        }
    return contrast;
}

} // namespace

TEST(ShownTextsTest, ADisabledMenuItemIsDrawnFainterThanAnEnabledOne)
{
    // One fixed style keeps the drawing independent of the desktop's own. setStyle takes no
    // ownership, so the style is declared outside the loop and outlives every menu.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    for (int theme = 0; theme < VUITheme::kCount; ++theme) {
        SCOPED_TRACE(theme);
        const QPalette palette = VUITheme::Palette(theme);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            EXPECT_NE(palette.color(QPalette::Disabled, role), palette.color(QPalette::Active, role)) << role;

        QMenu menu;
        menu.setStyle(fusion.get());
        menu.setPalette(palette);
        // Both items carry the same text, so a difference in contrast comes from their state and
        // not from their letters.
        QAction* enabled = menu.addAction(QStringLiteral("Sample item"));
        QAction* disabled = menu.addAction(QStringLiteral("Sample item"));
        disabled->setEnabled(false);
        EXPECT_TRUE(enabled->isEnabled());
        EXPECT_FALSE(disabled->isEnabled());
        // The menu is never shown, so it is given its full size here; the item rectangles must lie
        // inside the grabbed picture.
        menu.resize(menu.sizeHint());
        const QImage image = menu.grab().toImage();
        const qreal scale = image.devicePixelRatio();
        // Item rectangles are in logical units, the picture in device pixels. At a ratio of 2, an
        // item at 4, 10 sized 100 by 20 is read at 8, 20 sized 200 by 40.
        const auto pixels = [scale](const QRect& rect) {
            return QRect(rect.topLeft() * scale, rect.size() * scale);
        };
        int enabledInk = 0;
        int disabledInk = 0;
        const int enabledContrast = InkContrast(image, pixels(menu.actionGeometry(enabled)), &enabledInk);
        const int disabledContrast = InkContrast(image, pixels(menu.actionGeometry(disabled)), &disabledInk);
        EXPECT_GT(disabledContrast, 0) << "the disabled text is still drawn";
        EXPECT_LT(disabledContrast, enabledContrast);
        // On the light themes the disabled text is the lighter one.
        if (qGray(palette.color(QPalette::Base).rgb()) > 128) {
            // Contrast is a distance without direction, so the ink greys are compared as well:
            // enabled 0 and disabled 120 would pass.
            EXPECT_GT(disabledInk, enabledInk);
        }
    }
}
