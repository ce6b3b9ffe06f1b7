/*
 * Runs a popup menu that changes one control of a toolbar: its caption, picture, style, group
 * start or presence. Show records the toolbar and the control's index, and Update sets the entries
 * to match that control. A chosen entry goes through Run, which makes the change through the
 * command bars and updates the menu again; the name edit and the stock pictures have their own
 * ways in, ApplyName and ChooseStockImage. No control pointer is kept between calls: each looks
 * the control up from the stored bar and index. CopyImage and ImageOf are the two ends of the
 * clipboard and must agree on its formats.
 */
#include "dialogs/options/OptionsCustomizeMenu.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <cmath>

#include "dialogs/options/OptionsStockImages.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"
#include "platform/ui/commandbars/PointerLeave.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIImageEditorDlg.h"

// Carries the picture as PNG, with its transparency, beside the ordinary clipboard image.
const char* const OptionsCustomizeMenu::kImageFormat = "application/x-tessary-button-image";
// Its presence alone tells ImageOf that the ordinary image's alpha is to be kept; the byte stored
// under it is not read.
const char* const OptionsCustomizeMenu::kAlphaFormat = "application/x-tessary-button-image-alpha";

namespace {

struct Entry
{
    UINT id;
    const char* text;
    // A group starts before it.
    bool group;
};
// Listed in menu order. The id becomes the action's data, by which Update recognises the entry,
// and a plain entry also passes it to Run.
constexpr Entry kEntries[] = {
    {OptionsCustomizeMenu::ID_RESET, "&Reset", false},
    {OptionsCustomizeMenu::ID_DELETE, "&Delete", false},
    {OptionsCustomizeMenu::ID_NAME, "&Name:", true},
    {OptionsCustomizeMenu::ID_COPY_IMAGE, "&Copy Button Image", true},
    {OptionsCustomizeMenu::ID_PASTE_IMAGE, "&Paste Button Image", false},
    {OptionsCustomizeMenu::ID_RESET_IMAGE, "Reset &Button Image", false},
    {OptionsCustomizeMenu::ID_EDIT_IMAGE, "&Edit Button Image...", false},
    {OptionsCustomizeMenu::ID_CHANGE_IMAGE, "Change &Button Image", false},
    {OptionsCustomizeMenu::ID_STYLE_DEFAULT, "Defa&ult Style", true},
    {OptionsCustomizeMenu::ID_STYLE_TEXT, "&Text Only (Always)", false},
    {OptionsCustomizeMenu::ID_STYLE_IMAGE_AND_TEXT, "Image &and Text", false},
    {OptionsCustomizeMenu::ID_BEGIN_GROUP, "Begin a &Group", true},
};

constexpr int kIconSize = 16;
// A pasted PNG of our own format larger than this is not a button's.
constexpr int kLargestPastedImage = 256;

// An image can have an alpha channel and still be opaque throughout, so the pixels decide: the
// first one with alpha below 255 settles it.
bool HasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return true;
    return false;
}

QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

OptionsCustomizeMenu::OptionsCustomizeMenu(VUICommandBars& bars, QWidget* parent)
    : OptionsCustomizeMenu(bars, parent, nullptr)
{
}

// A null stock is replaced by a default OptionsStockImages, which is what the shorter constructor
// relies on.
OptionsCustomizeMenu::OptionsCustomizeMenu(VUICommandBars& bars, QWidget* parent,
                                           std::unique_ptr<OptionsStockImages> stock)
    : QObject(parent), m_bars(bars), m_pStock(stock ? std::move(stock) : std::make_unique<OptionsStockImages>()),
      m_pMenu(new QMenu(parent))
{
    m_pMenu->setObjectName(QStringLiteral("customize-menu"));
    // The button right-clicked is not left drawn raised.
    connect(m_pMenu, &QMenu::aboutToHide, this, [this] {
        const CXTPCommandBar* commandBar = m_pBar ? m_bars.GetCommandBar(*m_pBar) : nullptr;
        const CXTPControl* control = commandBar ? commandBar->GetAt(m_nIndex) : nullptr;
        QAction* entry = control ? commandBar->EntryOf(*control) : nullptr;
        if (QWidget* button = entry ? m_pBar->widgetForAction(entry) : nullptr)
            ForgetPointerUnlessOver(*button);
    });
    for (const Entry& entry : kEntries) {
        if (entry.group)
            m_pMenu->addSeparator();
        const QString text = QString::fromUtf8(entry.text);
        if (entry.id == ID_NAME) {
            // The caption is edited in the menu itself.
            auto* holder = new QWidget(m_pMenu);
            auto* row = new QHBoxLayout(holder);
            row->setContentsMargins(24, 2, 6, 2);
            auto* label = new QLabel(text, holder);
            m_pName = new QLineEdit(holder);
            m_pName->setObjectName(QString::number(ID_NAME));
            m_pName->setMaxLength(int(CommandBarsLayout::kLongestCaption));
            // The buddy makes the label's mnemonic move the focus to the edit.
            label->setBuddy(m_pName);
            row->addWidget(label);
            row->addWidget(m_pName, 1);
            auto* action = new QWidgetAction(m_pMenu);
            action->setDefaultWidget(holder);
            action->setData(entry.id);
            m_pMenu->addAction(action);
            connect(m_pName, &QLineEdit::returnPressed, this, [this] {
                ApplyName();
                m_pMenu->close();
            });
            // Also emitted when the edit loses the focus, so a name typed and then left without
            // Return is applied too.
            connect(m_pName, &QLineEdit::editingFinished, this, [this] { ApplyName(); });
            continue;
        }
        if (entry.id == ID_CHANGE_IMAGE) {
            m_pStockMenu = m_pMenu->addMenu(text);
            m_pStockMenu->setObjectName(QString::number(ID_CHANGE_IMAGE));
            // A submenu is represented by its menu action, so the id goes there for Update to
            // find.
            m_pStockMenu->menuAction()->setData(entry.id);
            connect(m_pStockMenu, &QMenu::aboutToShow, this, [this] { FillStockPanel(); });
            continue;
        }
        QAction* action = m_pMenu->addAction(text);
        action->setData(entry.id);
        // The order of the ids matters here: those from ID_STYLE_DEFAULT upward can show a tick,
        // those below cannot. A new entry needs an id on the right side of that limit.
        action->setCheckable(entry.id >= ID_STYLE_DEFAULT);
        connect(action, &QAction::triggered, this, [this, id = entry.id] { Run(id); });
    }
}

OptionsCustomizeMenu::~OptionsCustomizeMenu()
{
    // The name edit loses the focus as it goes: that is no renaming.
    if (m_pName)
        m_pName->disconnect(this);
    // The menu is a child of the parent widget, not of this object, so it would otherwise stay
    // behind with the parent.
    delete m_pMenu;
}

void OptionsCustomizeMenu::Show(QToolBar& bar, int index, const QPoint& global)
{
    m_pBar = &bar;
    m_nIndex = index;
    // The entries must match the new target before the menu appears, as they still show the state
    // of the last one.
    Update();
    m_pMenu->popup(global);
}

bool OptionsCustomizeMenu::HoldsImage(const QMimeData* data)
{
    return data && (data->hasImage() || data->hasFormat(QString::fromLatin1(kImageFormat)));
}

void OptionsCustomizeMenu::Update()
{
    // Any link of this chain may be missing; control is then null, and the entries that need one
    // are disabled below.
    const CXTPCommandBar* commandBar = m_pBar ? m_bars.GetCommandBar(*m_pBar) : nullptr;
    const CXTPControl* control = commandBar ? commandBar->GetAt(m_nIndex) : nullptr;
    const int style = control ? control->GetStyle() : 0;
    const bool button = control && control->GetType() >= CXTPControl::kTypeButton &&
                        control->GetType() <= CXTPControl::kTypeSplitButtonPopup;
    // Copying, editing and styling need a button that has an icon. Pasting asks only for a button,
    // so one without an icon can be given a picture.
    const bool styled = button && control->GetIconID() > 0;
    // Reset is offered once the picture, the caption or the style differs from the control's
    // defaults.
    const bool own = control && (control->GetCustomIconID() != 0 || !control->GetCustomCaption().isEmpty() ||
                                 style != CXTPControl::kStyleDefault);
    if (m_pName) {
        const QSignalBlocker quiet(m_pName);
        m_pName->setText(control ? m_bars.ControlCaption(*m_pBar, m_nIndex) : QString());
    }
    for (QAction* action : m_pMenu->actions()) {
        switch (action->data().toUInt()) {
        case ID_RESET:
            action->setEnabled(own);
            break;
        case ID_DELETE:
        case ID_NAME:
            action->setEnabled(control != nullptr);
            break;
        case ID_COPY_IMAGE:
        case ID_EDIT_IMAGE:
        case ID_CHANGE_IMAGE:
            action->setEnabled(styled);
            break;
        case ID_PASTE_IMAGE:
            action->setEnabled(button && HoldsImage(QApplication::clipboard()->mimeData()));
            break;
        case ID_RESET_IMAGE:
            action->setEnabled(control && control->GetCustomIconID() != 0);
            break;
        case ID_STYLE_DEFAULT:
            // Not offered, it shows ticked.
            action->setEnabled(styled);
            // The icon-only style has no entry of its own and is shown as the default. A control
            // without an icon has this entry ticked and all three style entries disabled.
            action->setChecked(!styled || style == CXTPControl::kStyleDefault || style == CXTPControl::kStyleIcon);
            break;
        case ID_STYLE_IMAGE_AND_TEXT:
            action->setEnabled(styled);
            action->setChecked(styled && style == CXTPControl::kStyleIconAndCaption);
            break;
        case ID_STYLE_TEXT:
            action->setEnabled(styled);
            action->setChecked(styled && style == CXTPControl::kStyleCaption);
            break;
        case ID_BEGIN_GROUP:
            // The first control, at index 0, has nothing before it to be separated from.
            action->setEnabled(control && m_nIndex > 0);
            action->setChecked(control && m_nIndex > 0 && m_bars.BeginsGroup(*m_pBar, m_nIndex));
            break;
        default:
            break;
        }
    }
}

void OptionsCustomizeMenu::Run(UINT id)
{
    CXTPCommandBar* commandBar = m_pBar ? m_bars.GetCommandBar(*m_pBar) : nullptr;
    CXTPControl* control = commandBar ? commandBar->GetAt(m_nIndex) : nullptr;
    if (!control)
        return;
    // A style or group is changed only when it differs.
    const auto setStyle = [&](int style) {
        if (control->GetStyle() != style)
            m_bars.SetControlStyle(*m_pBar, m_nIndex, style);
    };
    switch (id) {
    case ID_RESET:
        m_bars.ResetControl(*m_pBar, m_nIndex);
        break;
    case ID_DELETE:
        m_bars.RemoveButton(*m_pBar, m_nIndex);
        // The index no longer stands for the removed control. Left as it was, it could name a
        // neighbour, and the Update below would describe that one.
        m_nIndex = -1;
        break;
    case ID_COPY_IMAGE:
        CopyImage();
        break;
    case ID_PASTE_IMAGE:
        PasteImage();
        break;
    case ID_RESET_IMAGE:
        // Icon 0 means no custom picture, the same value Update tests for.
        m_bars.SetControlIcon(*m_pBar, m_nIndex, 0);
        break;
    case ID_EDIT_IMAGE:
        EditImage();
        break;
    case ID_STYLE_DEFAULT:
        setStyle(CXTPControl::kStyleDefault);
        break;
    case ID_STYLE_IMAGE_AND_TEXT:
        setStyle(CXTPControl::kStyleIconAndCaption);
        break;
    case ID_STYLE_TEXT:
        setStyle(CXTPControl::kStyleCaption);
        break;
    case ID_BEGIN_GROUP:
        // The same limit as in Update. The entry works as a switch, so the new state is the
        // opposite of the bar's present one.
        if (m_nIndex > 0)
            m_bars.SetBeginGroup(*m_pBar, m_nIndex, !m_bars.BeginsGroup(*m_pBar, m_nIndex));
        break;
    default:
        break;
    }
    Update();
}

void OptionsCustomizeMenu::ApplyName()
{
    // The edit can also lose the focus when the bar or the control is already gone; there is then
    // nothing to rename.
    if (!m_pBar || !m_pName || !m_bars.GetCommandBar(*m_pBar) || !m_bars.GetCommandBar(*m_pBar)->GetAt(m_nIndex))
        return;
    // Only a changed text is the control's own.
    if (m_pName->text() != m_bars.ControlCaption(*m_pBar, m_nIndex))
        m_bars.SetControlCaption(*m_pBar, m_nIndex, m_pName->text());
}

void OptionsCustomizeMenu::CopyImage()
{
    // Called from Run, which has already found the bar and the control. A control without a
    // picture leaves the clipboard as it was.
    const QImage image = m_bars.ControlImage(*m_pBar, m_nIndex);
    if (image.isNull())
        return;
    auto* data = new QMimeData;
    const bool alpha = HasTransparency(image);
    if (alpha) {
        data->setImageData(image);
        data->setData(QString::fromLatin1(kAlphaFormat), QByteArray(1, '\0'));
    } else {
        // Drawn on the button face, as a bitmap without alpha.
        QImage face(image.size(), QImage::Format_RGB32);
        face.fill(ButtonFace());
        // The painter is a temporary that ends with this statement, so the image is no longer
        // being painted on when it is handed over below.
        QPainter(&face).drawImage(0, 0, image);
        data->setImageData(face);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is made from the original picture, not from the copy on the button face. If it
    // cannot be written, the ordinary image still goes to the clipboard.
    if (image.save(&buffer, "PNG"))
        data->setData(QString::fromLatin1(kImageFormat), png);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

// Tries the formats from the most exact to the least: the PNG format, then an image marked as
// having alpha, then a plain bitmap whose transparency is worked out from the button face. A null
// image means that nothing usable was found.
QImage OptionsCustomizeMenu::ImageOf(const QMimeData& data)
{
    // When this format is present it decides alone: a PNG that is refused or cannot be read does
    // not fall back to the ordinary image.
    if (data.hasFormat(QString::fromLatin1(kImageFormat))) {
        QByteArray png = data.data(QString::fromLatin1(kImageFormat));
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        // Its size is read before its pixels: another program may have
        // put anything there.
        QImageReader reader(&buffer, "PNG");
        // A header that cannot be read gives an invalid size, which counts as empty. 256 by 256 is
        // still accepted, 257 by 16 is not.
        const QSize size = reader.size();
        if (size.isEmpty() || size.width() > kLargestPastedImage || size.height() > kLargestPastedImage)
            return QImage();
        return reader.read();
    }
    if (!data.hasImage())
        return QImage();
    const QImage bitmap = qvariant_cast<QImage>(data.imageData());
    if (bitmap.isNull())
        return QImage();
    if (data.hasFormat(QString::fromLatin1(kAlphaFormat)))
        return bitmap.convertToFormat(QImage::Format_ARGB32);
    // One 16-pixel cell of a masked list: the button face is transparent,
    // and a bitmap of no cell or of several gives nothing.
    if (bitmap.width() / kIconSize != 1)
        return QImage();
    // The bitmap is 16 to 31 pixels wide here, as 15 / 16 is 0 and 32 / 16 is 2. Columns beyond
    // the sixteenth are dropped, and rows that a lower bitmap lacks stay transparent.
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    // The colour CopyImage paints behind an opaque picture. Only the lower 24 bits are compared,
    // leaving out the alpha byte, and each pixel that differs is stored fully opaque.
    const QRgb face = ButtonFace().rgb();
    for (int y = 0; y < std::min(kIconSize, source.height()); ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (const QRgb pixel = source.pixel(x, y); (pixel & 0xffffff) != (face & 0xffffff))
                icon.setPixel(x, y, pixel | 0xff000000u);
    return icon;
}

void OptionsCustomizeMenu::PasteImage()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QImage icon = data ? ImageOf(*data) : QImage();
    if (icon.isNull())
        return;
    // The picture has to be registered first, since a control refers to it by id. An id of 0 means
    // it was not added, and the control keeps what it had.
    if (const UINT id = m_bars.AddCustomIcon(icon))
        m_bars.SetControlIcon(*m_pBar, m_nIndex, id);
}

void OptionsCustomizeMenu::EditImage()
{
    // Followed without checks because Run has found this control just before the call.
    const CXTPControl* control = m_bars.GetCommandBar(*m_pBar)->GetAt(m_nIndex);
    const UINT custom = control->GetCustomIconID();
    // The editor runs its own event loop, during which the toolbar can be destroyed or the menu
    // shown for another control. The guarded pointer and the copied index stay with the control
    // the editing began on.
    QPointer<QToolBar> bar = m_pBar;
    const int index = m_nIndex;
    VUIImageEditorDlg editor(m_bars.ControlImage(*m_pBar, m_nIndex), QSize(kIconSize, kIconSize),
                             qobject_cast<QWidget*>(parent()));
    if (editor.DoModal() != IDOK || editor.IsEmpty() || !bar)
        return;
    // A picture the control already has of its own is replaced under the same id, so the control
    // needs no new one. Otherwise the edited picture is added and the control is pointed at it.
    if (custom != 0)
        m_bars.SetCustomIcon(custom, editor.GetImage());
    else if (const UINT id = m_bars.AddCustomIcon(editor.GetImage()))
        m_bars.SetControlIcon(*bar, index, id);
}

void OptionsCustomizeMenu::FillStockPanel()
{
    // Built when the submenu first opens and kept from then on.
    if (m_pStockPanel)
        return;
    const int count = m_pStock->GetCount();
    // As near to a square as whole columns allow: 42 pictures give 6 columns and 7 rows. The lower
    // limit of 1 keeps the column count from being 0 when there are no pictures.
    const int columns = std::max(1, int(std::sqrt(double(count))));
    m_pStockPanel = new QWidget(m_pStockMenu);
    m_pStockPanel->setObjectName(QStringLiteral("stock-images"));
    auto* grid = new QGridLayout(m_pStockPanel);
    grid->setContentsMargins(kStockMargin / 2, kStockMargin / 2, kStockMargin / 2, kStockMargin / 2);
    grid->setSpacing(0);
    // Picture ids start at 1, grid positions at 0. With 6 columns, picture 8 goes to row 7 / 6 = 1
    // and column 7 % 6 = 1.
    for (int icon = 1; icon <= count; ++icon) {
        auto* button = new QToolButton(m_pStockPanel);
        button->setObjectName(QStringLiteral("stock-%1").arg(icon));
        button->setAutoRaise(true);
        button->setFixedSize(kStockButtonWidth, kStockButtonWidth - 1);
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setIcon(QIcon(QPixmap::fromImage(m_pStock->GetImage(icon))));
        // A click on a widget inside a menu does not close the menu as choosing an action does, so
        // it is closed here.
        connect(button, &QToolButton::clicked, this, [this, icon] {
            ChooseStockImage(icon);
            m_pMenu->close();
        });
        grid->addWidget(button, (icon - 1) / columns, (icon - 1) % columns);
    }
    m_pStockPanel->setFixedWidth(columns * kStockButtonWidth + kStockMargin);
    // A menu holds actions only, so the panel is wrapped in one.
    auto* action = new QWidgetAction(m_pStockMenu);
    action->setDefaultWidget(m_pStockPanel);
    m_pStockMenu->addAction(action);
}

void OptionsCustomizeMenu::ChooseStockImage(int iconId)
{
    // The buttons call this directly and not through Run, so the target is checked here and the
    // menu is updated at the end.
    CXTPCommandBar* commandBar = m_pBar ? m_bars.GetCommandBar(*m_pBar) : nullptr;
    const QImage image = m_pStock->GetImage(iconId);
    if (!commandBar || !commandBar->GetAt(m_nIndex) || image.isNull())
        return;
    if (const UINT id = m_bars.AddCustomIcon(image))
        m_bars.SetControlIcon(*m_pBar, m_nIndex, id);
    Update();
}
