#include "dialogs/options/OptionsCustomizeMenu.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

struct Entry
{
    UINT id;
    const char* text;
    // A group starts before it.
    bool group;
};
constexpr Entry kEntries[] = {
    {OptionsCustomizeMenu::ID_RESET, "&Reset", false},
    {OptionsCustomizeMenu::ID_DELETE, "&Delete", false},
    {OptionsCustomizeMenu::ID_STYLE_DEFAULT, "Defa&ult Style", true},
    {OptionsCustomizeMenu::ID_STYLE_TEXT, "&Text Only (Always)", false},
    {OptionsCustomizeMenu::ID_STYLE_IMAGE_AND_TEXT, "Image &and Text", false},
    {OptionsCustomizeMenu::ID_BEGIN_GROUP, "Begin a &Group", true},
};

} // namespace

OptionsCustomizeMenu::OptionsCustomizeMenu(VUICommandBars& bars, QWidget* parent)
    : QObject(parent), m_bars(bars), m_pMenu(new QMenu(parent))
{
    m_pMenu->setObjectName(QStringLiteral("customize-menu"));
    for (const Entry& entry : kEntries) {
        if (entry.group)
            m_pMenu->addSeparator();
        QAction* action = m_pMenu->addAction(QString::fromUtf8(entry.text));
        action->setData(entry.id);
        action->setCheckable(entry.id >= ID_STYLE_DEFAULT);
        connect(action, &QAction::triggered, this, [this, id = entry.id] { Run(id); });
    }
}

OptionsCustomizeMenu::~OptionsCustomizeMenu()
{
    delete m_pMenu;
}

void OptionsCustomizeMenu::Show(QToolBar& bar, int index, const QPoint& global)
{
    m_pBar = &bar;
    m_nIndex = index;
    Update();
    m_pMenu->popup(global);
}

void OptionsCustomizeMenu::Update()
{
    const CXTPCommandBar* commandBar = m_pBar ? m_bars.GetCommandBar(*m_pBar) : nullptr;
    const CXTPControl* control = commandBar ? commandBar->GetAt(m_nIndex) : nullptr;
    const int style = control ? control->GetStyle() : 0;
    const bool styled = control && control->GetType() >= CXTPControl::kTypeButton &&
                        control->GetType() <= CXTPControl::kTypeSplitButtonPopup && control->GetIconID() > 0;
    for (QAction* action : m_pMenu->actions()) {
        switch (action->data().toUInt()) {
        case ID_RESET:
            action->setEnabled(control && style != CXTPControl::kStyleDefault);
            break;
        case ID_DELETE:
            action->setEnabled(control != nullptr);
            break;
        case ID_STYLE_DEFAULT:
            // Not offered, it shows ticked.
            action->setEnabled(styled);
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
        setStyle(CXTPControl::kStyleDefault);
        break;
    case ID_DELETE:
        m_bars.RemoveButton(*m_pBar, m_nIndex);
        m_nIndex = -1;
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
        if (m_nIndex > 0)
            m_bars.SetBeginGroup(*m_pBar, m_nIndex, !m_bars.BeginsGroup(*m_pBar, m_nIndex));
        break;
    default:
        break;
    }
    Update();
}
