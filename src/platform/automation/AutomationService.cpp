/*
 * Puts the automation object on a bus connection and takes it off again. Register starts from a
 * clean state and undoes partial work on failure; the destructor also unregisters, so the object
 * passed in must live at least as long as the service.
 */
#include "platform/automation/AutomationService.h"

#include <QDBusConnectionInterface>
#include <QDBusError>

#include "platform/automation/AutomationBusObject.h"

AutomationService::AutomationService(IAutomationObject& object) : m_object(object)
{
}

AutomationService::~AutomationService()
{
    Unregister();
}

bool AutomationService::Register(const QDBusConnection& connection, QString* error)
{
    Unregister();
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        Unregister();
        return false;
    };
    if (!connection.isConnected())
        return fail(connection.lastError().message().isEmpty() ? QStringLiteral("No session bus.")
                                                               : connection.lastError().message());
    m_pConnection = std::make_unique<QDBusConnection>(connection);
    m_pBusObject = std::make_unique<AutomationBusObject>(m_object);
    // The object is registered before the name, so a client that sees the name finds the object
    // already there.
    if (!m_pConnection->registerObject(QString::fromLatin1(kObjectPath), m_pBusObject.get(),
                                       QDBusConnection::ExportAllSlots))
        return fail(QStringLiteral("The automation object cannot be registered."));
    if (!m_pConnection->registerService(QString::fromLatin1(kServiceName)))
        return fail(m_pConnection->lastError().message().isEmpty()
                        ? QStringLiteral("The name %1 is taken.").arg(QString::fromLatin1(kServiceName))
                        : m_pConnection->lastError().message());
    return true;
}

void AutomationService::Unregister()
{
    // A null connection means nothing was registered, so repeated calls do no harm. The bus object
    // is taken off the connection before it is destroyed.
    if (m_pConnection) {
        m_pConnection->unregisterService(QString::fromLatin1(kServiceName));
        m_pConnection->unregisterObject(QString::fromLatin1(kObjectPath));
    }
    m_pBusObject.reset();
    m_pConnection.reset();
}
