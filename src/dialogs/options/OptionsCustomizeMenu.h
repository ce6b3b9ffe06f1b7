#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "platform/mfc/Types.h"

class OptionsStockImages;
class QLineEdit;
class QMenu;
class QMimeData;
class QPoint;
class QImage;
class QToolBar;
class QWidget;
class VUICommandBars;

// The menu a right click on a toolbar control opens while customising: the
// control reset or deleted, its caption, its picture (copied, pasted,
// dropped, edited or chosen among the stock pictures), its style, and
// whether a group starts before it. Each entry is offered as the control
// allows and ticked as it is.
class OptionsCustomizeMenu : public QObject
{
public:
    enum : UINT
    {
        ID_RESET = 9123,
        ID_DELETE = 9124,
        ID_NAME = 9125,
        ID_COPY_IMAGE = 9126,
        ID_PASTE_IMAGE = 9127,
        ID_RESET_IMAGE = 9128,
        ID_EDIT_IMAGE = 9129,
        ID_CHANGE_IMAGE = 9130,
        ID_STYLE_DEFAULT = 9131,
        ID_STYLE_IMAGE_AND_TEXT = 9132,
        ID_STYLE_TEXT = 9133,
        ID_BEGIN_GROUP = 9134,
    };
    // Each stock picture's button in the change-image popup is so wide,
    // the popup its columns of them and a margin.
    static constexpr int kStockButtonWidth = 23;
    static constexpr int kStockMargin = 6;

    // Our own clipboard formats beside the image: the picture as PNG, and
    // a marker that the image has an alpha channel.
    static const char* const kImageFormat;
    static const char* const kAlphaFormat;

    // The stock pictures are the program's and the installation's unless
    // given.
    OptionsCustomizeMenu(VUICommandBars& bars, QWidget* parent);
    OptionsCustomizeMenu(VUICommandBars& bars, QWidget* parent, std::unique_ptr<OptionsStockImages> stock);
    ~OptionsCustomizeMenu() override;

    // The control the entries act on; the menu shows at the point.
    void Show(QToolBar& bar, int index, const QPoint& global);
    // The entries brought up to the control's state (as Show does).
    void Update();
    QMenu* GetMenu() const { return m_pMenu; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    // The stock pictures' popup, filled the first time it opens.
    QMenu* GetStockMenu() const { return m_pStockMenu; }
    QWidget* GetStockPanel() const { return m_pStockPanel; }
    // Runs an entry on the control; nothing without one.
    void Run(UINT id);
    // Gives the control the stock picture of the icon id (from 1).
    void ChooseStockImage(int iconId);
    // The name edit's text becomes the control's caption.
    void ApplyName();

private:
    void CopyImage();
    void PasteImage();
    void EditImage();
    void FillStockPanel();
    // The picture a clipboard holds as a button's; null for none usable.
    static QImage ImageOf(const QMimeData& data);
    static bool HoldsImage(const QMimeData* data);

    VUICommandBars& m_bars;
    std::unique_ptr<OptionsStockImages> m_pStock;
    QMenu* m_pMenu;
    QLineEdit* m_pName = nullptr;
    QMenu* m_pStockMenu = nullptr;
    QWidget* m_pStockPanel = nullptr;
    QPointer<QToolBar> m_pBar;
    int m_nIndex = -1;
};
