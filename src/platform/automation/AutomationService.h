#pragma once

#include <QDBusConnection>
#include <QString>

#include <memory>

class AutomationBusObject;
class IAutomationObject;

// The program's automation class as a service of the session bus, under its
// class name, for as long as the service object lives.
class AutomationService
{
public:
    static constexpr const char* kServiceName = "Dornel.AutomationSvr";
    static constexpr const char* kObjectPath = "/AutomationSvr";

    explicit AutomationService(IAutomationObject& object);
    ~AutomationService();
    AutomationService(const AutomationService&) = delete;
    AutomationService& operator=(const AutomationService&) = delete;

    // False, with the bus's reason, when the name or the object cannot be
    // registered (no session bus, or another server holds the name).
    bool Register(const QDBusConnection& connection, QString* error = nullptr);
    void Unregister();

private:
    IAutomationObject& m_object;
    std::unique_ptr<AutomationBusObject> m_pBusObject;
    std::unique_ptr<QDBusConnection> m_pConnection;
};
