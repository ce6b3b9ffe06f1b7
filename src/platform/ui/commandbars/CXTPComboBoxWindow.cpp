#include "platform/ui/commandbars/CXTPComboBoxWindow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

CXTPComboBoxWindow::CXTPComboBoxWindow(QWidget* parent) : QComboBox(parent)
{
    // The list's own filter moves its current row with the pointer; this
    // one is installed later, so it learns first that the pointer did it.
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
    view()->setMouseTracking(true);
    QObject::connect(this, QOverload<int>::of(&QComboBox::highlighted), this, [this](int) {
        if (m_bDropped)
            Tell(kNotifyHotChanged);
    });
    QObject::connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (!m_bEditHandingOver)
            Tell(kNotifyChosen);
    });
}

void CXTPComboBoxWindow::SetEditable(bool editable)
{
    setEditable(editable);
    // A typed entry is handed over as typed, never added to the list.
    if (lineEdit()) {
        setInsertPolicy(QComboBox::NoInsert);
        // The keyboard gives Enter to the edit part, which would choose the
        // matching row itself and then pass the key on to the box: Enter is
        // handled once, by the box.
        lineEdit()->installEventFilter(this);
    }
}

void CXTPComboBoxWindow::Tell(int code)
{
    if (m_listen)
        m_listen(code);
}

void CXTPComboBoxWindow::SetHot(int row)
{
    m_nHot = row;
}

void CXTPComboBoxWindow::showPopup()
{
    if (m_bDropped)
        return;
    // The owner may fill the list before it shows.
    Tell(kNotifyDropDown);
    m_nHot = -1;
    m_bDropped = true;
    QComboBox::showPopup();
}

void CXTPComboBoxWindow::hidePopup()
{
    QComboBox::hidePopup();
    if (!m_bDropped)
        return;
    m_bDropped = false;
    m_nHot = -1;
    Tell(kNotifyCloseUp);
}

void CXTPComboBoxWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !lineEdit() || m_bDropped) {
        QComboBox::keyPressEvent(event);
        return;
    }
    m_bEditHandingOver = true;
    QComboBox::keyPressEvent(event);
    m_bEditHandingOver = false;
    event->accept();
    Tell(kNotifyChosen);
}

void CXTPComboBoxWindow::focusOutEvent(QFocusEvent* event)
{
    m_bEditHandingOver = true;
    QComboBox::focusOutEvent(event);
    m_bEditHandingOver = false;
    // Opening the list moves the focus into it; that is no leaving.
    if (event->reason() != Qt::PopupFocusReason && !m_bDropped)
        Tell(kNotifyFocusLost);
}

bool CXTPComboBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && !m_bDropped) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            keyPressEvent(key);
            return true;
        }
    }
    if (watched == view()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const QModelIndex row = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            SetHot(row.isValid() && (row.flags() & Qt::ItemIsEnabled) ? row.row() : -1);
            break;
        }
        case QEvent::Leave:
            if (m_nHot >= 0 && m_bDropped) {
                SetHot(-1);
                Tell(kNotifyHotChanged);
            }
            break;
        default:
            break;
        }
    } else if (watched == view() && event->type() == QEvent::KeyPress) {
        // Rows reached by the keyboard are not hovered.
        SetHot(-1);
    }
    return QComboBox::eventFilter(watched, event);
}
