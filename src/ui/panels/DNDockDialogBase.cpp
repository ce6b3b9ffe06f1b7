#include "ui/panels/DNDockDialogBase.h"

#include "platform/ui/commandbars/CommandIcons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>

#include "model/IDornelView.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CView.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/MenuMnemonics.h"
#include "ui/LayoutHelper.h"
#include "ui/panels/DockMenus.h"

IMPLEMENT_DYNAMIC(DNDockDialogBase, CObject)

namespace {

// The context of the panel under construction; the factory sets it for
// exactly the time of one construction.
const DNDockDialogBase::Context*& Constructing()
{
    static thread_local const DNDockDialogBase::Context* context = nullptr;
    return context;
}

const DNDockDialogBase::Context& CurrentContext()
{
    static const DNDockDialogBase::Context none;
    return Constructing() ? *Constructing() : none;
}

class ConstructionScope
{
public:
    explicit ConstructionScope(const DNDockDialogBase::Context& context) : m_previous(Constructing())
    {
        Constructing() = &context;
    }
    ~ConstructionScope() { Constructing() = m_previous; }

private:
    const DNDockDialogBase::Context* m_previous;
};

constexpr UINT kTinySwatches = 34182;
constexpr UINT kFullSizeSwatches = 34178;

} // namespace

DNDockDialogBase* DNDockDialogBase::Create(const char* className, const Context& context)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    if (!cls || !cls->m_pfnCreateObject)
        return nullptr;
    CObject* object = nullptr;
    {
        ConstructionScope scope(context);
        object = cls->CreateObject();
    }
    if (auto* panel = dynamic_cast<DNDockDialogBase*>(object)) {
        panel->DropAccessKeys();
        return panel;
    }
    delete object;
    return nullptr;
}

void DNDockDialogBase::DropAccessKeys()
{
    // A panel sits inside the main window, where an access key of its own
    // ("&Add") would take Alt+A from the menu bar's Arrange menu: the
    // window's menus keep the keys, the panel's controls show plain text.
    // A literal '&' stays one, written doubled again for the control.
    const auto plain = [](const QString& text) {
        return WithoutMnemonics(text).replace(u'&', QStringLiteral("&&"));
    };
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->text().contains(u'&'))
            button->setText(plain(button->text()));
    for (QLabel* label : findChildren<QLabel*>())
        if (label->textFormat() != Qt::RichText && label->text().contains(u'&'))
            label->setText(plain(label->text()));
}

DNDockDialogBase::DNDockDialogBase(UINT templateId)
    : VCResourceDialog(templateId, nullptr),
      HintObjectNotify(CurrentContext().frame, CurrentContext().hints),
      m_pManager(CurrentContext().manager)
{
    // A panel lives inside its pane, never as a window of its own.
    setWindowFlags(Qt::Widget);
    setAutoFillBackground(true);
    m_buttonStrip = LoadStrip(kButtonStrip, 16, 65);
    m_largeButtonStrip = LoadStrip(kLargeButtonStrip, 18, 8);
    RefreshColours();
}

DNDockDialogBase::~DNDockDialogBase() = default;

QPixmap DNDockDialogBase::LoadStrip(UINT id, int cell, int count)
{
    // A strip is a PNG resource named by its number, or else drawn from its
    // table of icon names (":/panels/<id>.tsv"); cells without a picture
    // stay empty, so a panel's buttons keep their size.
    const QString name = QStringLiteral(":/panels/%1.%2").arg(id).arg(LoadResString(2367).ToQString());
    QPixmap strip;
    if (QFile::exists(name) && strip.load(name))
        return strip;
    strip = QPixmap(cell * count, cell);
    strip.fill(Qt::transparent);
    QFile table(QStringLiteral(":/panels/%1.tsv").arg(id));
    std::map<UINT, QString> icons;
    QString error;
    if (!table.open(QIODevice::ReadOnly) || !CommandIcons::Parse(QString::fromUtf8(table.readAll()), icons, error, 0))
        return strip;
    QPainter painter(&strip);
    for (const auto& [index, icon] : icons)
        if (index < UINT(count))
            painter.drawPixmap(int(index) * cell, 0, CommandIcons::IconNamed(icon).pixmap(cell, cell));
    return strip;
}

QPixmap DNDockDialogBase::GetButtonImage(int index) const
{
    const int cell = m_buttonStrip.height();
    if (index < 0 || cell <= 0 || (index + 1) * cell > m_buttonStrip.width())
        return QPixmap();
    return m_buttonStrip.copy(index * cell, 0, cell, cell);
}

void DNDockDialogBase::RefreshColours()
{
    const QPalette system = QApplication::palette();
    m_background = system.color(QPalette::Active, QPalette::Button);
    m_text = system.color(QPalette::Active, QPalette::ButtonText);
    m_disabledText = system.color(QPalette::Disabled, QPalette::Text);
    QPalette own = palette();
    own.setColor(QPalette::Window, m_background);
    own.setColor(QPalette::Active, QPalette::WindowText, m_text);
    own.setColor(QPalette::Inactive, QPalette::WindowText, m_text);
    own.setColor(QPalette::Disabled, QPalette::WindowText, m_disabledText);
    setPalette(own);
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->update();
    update();
}

void DNDockDialogBase::EnableAllChildren(bool enable)
{
    if (enable)
        LayoutHelper::EnableAllChildren(this);
    else
        LayoutHelper::DisableAllChildren(this);
}

QMenu* DNDockDialogBase::BuildSwatchMenu(bool withoutTiny, bool withoutFullSize)
{
    QMenu* menu = DockMenus::NamedMenu(CString(u"DornelDockTabSwatches"));
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        const UINT id = DockMenus::CommandOf(action);
        if ((withoutTiny && id == kTinySwatches) || (withoutFullSize && id == kFullSizeSwatches))
            menu->removeAction(action);
    }
    return menu;
}

QMenu* DNDockDialogBase::BuildFillMenu()
{
    QMenu* menu = DockMenus::NamedMenu(CString(u"DornelDockTabFill"));
    if (!menu)
        return nullptr;
    if (QMenu* swatches = BuildSwatchMenu(true, true)) {
        menu->addSeparator();
        DockMenus::AppendCopy(*menu, *swatches);
        delete swatches;
    }
    return menu;
}

Selection* DNDockDialogBase::GetSelection()
{
    auto* view = dynamic_cast<IDornelView*>(GetView());
    return view ? view->GetSelection() : nullptr;
}

void DNDockDialogBase::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    // Every size reaches the panel, a zero height too.
    RepositionControls();
}
