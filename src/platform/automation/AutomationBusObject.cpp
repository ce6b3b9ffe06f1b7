/*
 * Forwards bus calls to the program's object, which is held by reference and must outlive this
 * one.
 */
#include "platform/automation/AutomationBusObject.h"

#include "platform/automation/IAutomationObject.h"

AutomationBusObject::AutomationBusObject(IAutomationObject& object, QObject* parent)
    : QObject(parent), m_object(object)
{
}

QString AutomationBusObject::GetMetadata(const QString& path)
{
    const IAutomationObject::Metadata metadata = m_object.GetMetadata(path);
    // An error reply is possible only while a bus call is being handled; a direct caller just gets
    // an empty string.
    if (!metadata.ok && calledFromDBus())
        sendErrorReply(QString::fromLatin1(kErrorName), metadata.text);
    return metadata.ok ? metadata.text : QString();
}

void AutomationBusObject::ExtractPreviewBitmap()
{
    m_object.ExtractPreviewBitmap();
}

void AutomationBusObject::Close()
{
    m_object.Close();
}
