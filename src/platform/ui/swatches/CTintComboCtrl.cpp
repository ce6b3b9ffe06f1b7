/*
 * Keeps one tint in step between a list of steps and an edit field. A pick from the list or a
 * number read from the field goes through SetTint, which clamps and shows the value with signals
 * blocked; tintChanged is emitted by those two user paths, not by SetTint.
 */
#include "platform/ui/swatches/CTintComboCtrl.h"

#include <QLineEdit>

#include <algorithm>

#include "platform/ui/VUIDlgUtils.h"

CTintComboCtrl::CTintComboCtrl(QWidget* parent) : QComboBox(parent)
{
    VUIDlgUtils::MakeEditable(*this);
    setInsertPolicy(QComboBox::NoInsert);
    for (int tint = kMaximum; tint >= kMinimum; tint -= 10)
        addItem(TintText(tint), tint);
    SetTint(0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        SetTint(itemData(index).toInt());
        emit tintChanged(m_nTint);
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { ReadEdit(); });
}

QString CTintComboCtrl::TintText(int tint)
{
    return tint > 0 ? QStringLiteral("+%1").arg(tint) : QString::number(tint);
}

void CTintComboCtrl::SetTint(int tint)
{
    m_nTint = std::clamp(tint, kMinimum, kMaximum);
    m_bHasTint = true;
    const QSignalBlocker quiet(this);
    // A value between steps, such as 25, is not in the list: the index becomes -1 and the edit is
    // cleared, so the text must be set afterwards.
    setCurrentIndex(findData(m_nTint));
    setEditText(TintText(m_nTint));
}

void CTintComboCtrl::SetNoTint()
{
    m_bHasTint = false;
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(QString());
}

void CTintComboCtrl::ReadEdit()
{
    bool ok = false;
    QString text = currentText().trimmed();
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    const int typed = text.toInt(&ok);
    if (!ok) {
        // Not a number: the tint stays, and shows again.
        if (m_bHasTint)
            SetTint(m_nTint);
        return;
    }
    const int before = m_nTint;
    const bool had = m_bHasTint;
    SetTint(typed);
    // Compared after clamping: 150 typed over 100 emits nothing.
    if (!had || m_nTint != before)
        emit tintChanged(m_nTint);
}

void CTintComboCtrl::focusOutEvent(QFocusEvent* event)
{
    ReadEdit();
    QComboBox::focusOutEvent(event);
}
