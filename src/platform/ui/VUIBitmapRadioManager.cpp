/*
 * Keeps a list of checkable buttons in step with an exclusive QButtonGroup, so that a button's
 * position in the list is also its group id. Mouse clicks and arrow keys both end in the group's
 * buttonClicked signal, which leads to OnClicked and the owner's callback. SetCurrentIndex changes
 * the checked state directly and so stays silent.
 */
#include "platform/ui/VUIBitmapRadioManager.h"

#include <QButtonGroup>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

VUIBitmapRadioManager::VUIBitmapRadioManager(QObject* parent) : QObject(parent), m_pGroup(new QButtonGroup(this))
{
    m_pGroup->setExclusive(true);
    connect(m_pGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) { OnClicked(button); });
}

VUIBitmapRadioManager::~VUIBitmapRadioManager() = default;

int VUIBitmapRadioManager::AddButton(QAbstractButton* button)
{
    // Taken before the button is stored, so that the count is the new button's position in
    // m_Buttons.
    const int index = GetCount();
    button->setCheckable(true);
    m_pGroup->addButton(button, index);
    m_Buttons.push_back(button);
    button->installEventFilter(this);
    // A destroyed button leaves a null in its slot instead of being erased, so the buttons after
    // it keep their indexes. This is why the loops over m_Buttons test for null. The pointer is
    // only compared here, not followed, since the button is already being torn down.
    connect(button, &QObject::destroyed, this, [this, button] {
        const auto it = std::find(m_Buttons.begin(), m_Buttons.end(), button);
        if (it != m_Buttons.end())
            *it = nullptr;
    });
    return index;
}

QToolButton* VUIBitmapRadioManager::CreateButton(QWidget* parent, const QRect& place, UINT commandId, UINT bitmapId,
                                                 const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::number(commandId));
    button->setText(caption);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // The png is tried before the gif, and the first file that exists ends the search: if it can't
    // be decoded, the button stays without an icon.
    for (const char* type : {"png", "gif"}) {
        const QString path = QStringLiteral(":/pictures/%1.%2").arg(bitmapId).arg(QLatin1String(type));
        if (!QFile::exists(path))
            continue;
        const QImage picture(path);
        if (!picture.isNull()) {
            button->setIcon(QIcon(QPixmap::fromImage(picture)));
            button->setIconSize(picture.size());
        }
        break;
    }
    if (place.isValid())
        button->setGeometry(place);
    AddButton(button);
    return button;
}

QAbstractButton* VUIBitmapRadioManager::GetButton(int index) const
{
    return index >= 0 && index < GetCount() ? m_Buttons[index] : nullptr;
}

int VUIBitmapRadioManager::GetCurrentIndex() const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_Buttons[i] && m_Buttons[i]->isChecked())
            return i;
    }
    return -1;
}

void VUIBitmapRadioManager::SetCurrentIndex(int index)
{
    // The slot of a destroyed button yields null as well, so its index clears the choice just as
    // -1 does.
    if (QAbstractButton* button = GetButton(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last button go.
    m_pGroup->setExclusive(false);
    for (QAbstractButton* button : m_Buttons) {
        if (button)
            button->setChecked(false);
    }
    // Exclusive mode must come back after the clearing, or later clicks could leave several
    // buttons checked.
    m_pGroup->setExclusive(true);
}

void VUIBitmapRadioManager::OnClicked(QAbstractButton* button)
{
    const auto it = std::find(m_Buttons.begin(), m_Buttons.end(), button);
    if (it == m_Buttons.end())
        return;
    button->setChecked(true);
    if (m_OnSelect)
        m_OnSelect(static_cast<int>(it - m_Buttons.begin()));
}

bool VUIBitmapRadioManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        step = 1;
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        step = -1;
    if (step == 0)
        return false;
    const auto it = std::find(m_Buttons.begin(), m_Buttons.end(), watched);
    if (it == m_Buttons.end())
        return false;
    // The next enabled button along, wrapping round; the choice moves with
    // the focus, as in a group of radio buttons.
    const int count = GetCount();
    int index = static_cast<int>(it - m_Buttons.begin());
    // At most count - 1 steps are tried, so the search ends before it comes back to the button it
    // started from.
    for (int tried = 1; tried < count; ++tried) {
        // Adding count keeps the sum from going negative: with 4 buttons, a step of -1 from index
        // 0 gives (0 - 1 + 4) % 4 = 3.
        index = (index + step + count) % count;
        QAbstractButton* next = m_Buttons[index];
        if (next && next->isEnabled() && !next->isHidden()) {
            next->setFocus(Qt::TabFocusReason);
            // A click, not setChecked, so that the owner's callback hears a choice made by key.
            next->click();
            return true;
        }
    }
    // The arrow key is swallowed even when no other button can take the choice, so it doesn't
    // reach the button's own key handling.
    return true;
}

void DDX_BitmapRadio(VUIBitmapRadioManager& manager, bool saveAndValidate, int& index)
{
    if (saveAndValidate)
        index = manager.GetCurrentIndex();
    else
        manager.SetCurrentIndex(index);
}
