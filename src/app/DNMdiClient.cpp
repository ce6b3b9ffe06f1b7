/*
 * An MDI area with a fixed object name and scroll bars shown on demand.
 */
#include "app/DNMdiClient.h"

DNMdiClient::DNMdiClient(QWidget* parent) : QMdiArea(parent)
{
    setObjectName(QStringLiteral("DNMdiClient"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
