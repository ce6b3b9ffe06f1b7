#include "web/objects/RebuildWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

RebuildWaitCursor::RebuildWaitCursor()
    : m_bShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_bShown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

RebuildWaitCursor::~RebuildWaitCursor()
{
    if (m_bShown)
        QGuiApplication::restoreOverrideCursor();
}
