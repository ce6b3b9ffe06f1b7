#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

class IAutomationObject;

// The automation object as the session bus sees it: each call is passed to
// the program's object; a call that gives no metadata is a D-Bus error.
class AutomationBusObject : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Dornel.AutomationSvr")

public:
    static constexpr const char* kErrorName = "Dornel.AutomationSvr.Error.Failed";

    AutomationBusObject(IAutomationObject& object, QObject* parent = nullptr);

public slots:
    QString GetMetadata(const QString& path);
    void ExtractPreviewBitmap();
    void Close();

private:
    IAutomationObject& m_object;
};
