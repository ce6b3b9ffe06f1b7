#include "app/CTessaryStatusBar.h"

CTessaryStatusBar::CTessaryStatusBar(QWidget* parent) : QStatusBar(parent) {}

bool CTessaryStatusBar::Create(QWidget* parent, UINT id)
{
    setParent(parent);
    setObjectName(QStringLiteral("bar-%1").arg(id));
    setSizeGripEnabled(true);
    return true;
}
