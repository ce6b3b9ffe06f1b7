/*
 * Runs AutomationService against a private session bus, with server and client as two connections
 * of one process. A request goes from Call through the bus to the service, which asks the
 * AnsweringObject; its answer comes back as a reply or as a D-Bus error. Register must succeed
 * before a client call can be answered, and the connections are dropped by name at the end because
 * QtDBus keeps them in a table for the whole process.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include "platform/automation/AutomationBusObject.h"
#include "platform/automation/AutomationService.h"
#include "platform/automation/IAutomationObject.h"
#include "support/PrivateSessionBus.h"

namespace {

// The program's side as the bus layer sees it: answers by path.
class AnsweringObject : public IAutomationObject
{
public:
    Metadata GetMetadata(const QString& path) override
    {
        // The flag tells success from failure, and the text is the metadata or the reason. The
        // tests expect that reason word for word as the D-Bus error message.
        if (path == QStringLiteral("/sites/harbour.tsy"))
            return {true, QStringLiteral("Title=Harbour Walks")};
        return {false, QStringLiteral("%1 is not a site document.").arg(path)};
    }
    void ExtractPreviewBitmap() override { ++previews; }
    void Close() override { ++closes; }

    int previews = 0;
    int closes = 0;
};

QDBusConnection Connect(const PrivateSessionBus& bus, const char* name)
{
    // The name is the key in QtDBus's table, and a name already in use gives back the existing
    // connection. Distinct names are what make server and client separate peers on the bus.
    return QDBusConnection::connectToBus(bus.Address(), QString::fromLatin1(name));
}

// A call through the bus to the service of this process: the service's
// object lives on this thread, so the call waits in the event loop, where
// it answers. (An interface object would ask the object to describe itself
// first, blocking this thread.)
QDBusMessage Call(const QDBusConnection& connection, const char* method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(AutomationService::kServiceName),
                                                          QString::fromLatin1(AutomationService::kObjectPath),
                                                          QStringLiteral("Dornel.AutomationSvr"),
                                                          QString::fromLatin1(method));
    message.setArguments(arguments);
    return connection.call(message, QDBus::BlockWithGui);
}

} // namespace

TEST(AutomationServiceTest, CallsReachTheObjectAndAFailureIsADBusErrorWithItsReason)
{
    PrivateSessionBus bus;
    ASSERT_NO_FATAL_FAILURE(bus.Start());
    AnsweringObject object;
    AutomationService service(object);
    QString reason;
    ASSERT_TRUE(service.Register(Connect(bus, "server"), &reason)) << reason.toStdString();

    QDBusConnection client = Connect(bus, "client");
    ASSERT_TRUE(client.interface()->isServiceRegistered(QString::fromLatin1(AutomationService::kServiceName)));
    const QDBusReply<QString> good = Call(client, "GetMetadata", {QStringLiteral("/sites/harbour.tsy")});
    // A QDBusReply is invalid for an error reply and also when the returned type is not the
    // expected string.
    ASSERT_TRUE(good.isValid()) << good.error().message().toStdString();
    EXPECT_EQ(good.value(), QStringLiteral("Title=Harbour Walks"));

    const QDBusReply<QString> bad = Call(client, "GetMetadata", {QStringLiteral("/notes.txt")});
    ASSERT_FALSE(bad.isValid());
    EXPECT_EQ(bad.error().name(), QString::fromLatin1(AutomationBusObject::kErrorName));
    EXPECT_EQ(bad.error().message(), QStringLiteral("/notes.txt is not a site document."));

    EXPECT_TRUE(QDBusReply<void>(Call(client, "ExtractPreviewBitmap")).isValid());
    EXPECT_TRUE(QDBusReply<void>(Call(client, "Close")).isValid());
    // Both calls waited for their replies, so the counters are final here; exactly 1 also shows
    // that no call was delivered twice.
    EXPECT_EQ(object.previews, 1);
    EXPECT_EQ(object.closes, 1);

    service.Unregister();
    // The question goes to the bus itself, so it shows that the name was released there.
    EXPECT_FALSE(client.interface()->isServiceRegistered(QString::fromLatin1(AutomationService::kServiceName)));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
}

TEST(AutomationServiceTest, ASecondServerAndAMissingBusAreRefusedWithTheirReason)
{
    PrivateSessionBus bus;
    ASSERT_NO_FATAL_FAILURE(bus.Start());
    AnsweringObject first;
    AutomationService running(first);
    ASSERT_TRUE(running.Register(Connect(bus, "first")));

    AnsweringObject second;
    AutomationService refused(second);
    QString reason;
    // The first service still holds the name on the same bus, so the second registration has to
    // fail although its own connection works.
    EXPECT_FALSE(refused.Register(Connect(bus, "second"), &reason));
    EXPECT_FALSE(reason.isEmpty());

    // A bus that is not there: the address of one stopped.
    const QString gone = bus.Address();
    // The address was copied above, before the bus stops, and the first service gives up its name
    // while the bus still runs.
    running.Unregister();
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    bus.Stop();
    // Cleared so that the check below cannot pass on the text left by the earlier refusal.
    reason.clear();
    EXPECT_FALSE(refused.Register(QDBusConnection::connectToBus(gone, QStringLiteral("gone")), &reason));
    EXPECT_FALSE(reason.isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("gone"));
}
