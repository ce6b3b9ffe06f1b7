/*
 * Lets a later start of the program pass its file to the instance already running, over a local
 * socket. Create first tries to connect: if an instance answers, it sends an open or activate
 * message and returns false; otherwise it tries to listen itself. On the listening side
 * OnNewConnection gathers a client's bytes until it disconnects, ParseMessage checks them, and the
 * path goes to the open handler or waits until SetOpenHandler supplies one. SetFolder and
 * SetFileToHandOver must come before Create, which reads both values.
 */
#include "platform/common/VCSingleInstance.h"

#include "platform/common/files/VCPrivateFolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOpen = "tessary-open\n";
const QByteArray kActivate = "tessary-activate\n";
// A client that neither finishes nor goes away is dropped after this long.
constexpr int kClientTimeout = 5000;
constexpr int kConnectTimeout = 2000;

// Asks the kernel for the user id of the process at the other end. When it cannot be had the
// answer is false, and the connection is dropped.
bool PeerIsUs(const QLocalSocket& socket)
{
    struct ucred cred {};
    socklen_t length = sizeof cred;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
}

} // namespace

VCSingleInstance::VCSingleInstance() = default;
VCSingleInstance::~VCSingleInstance() = default;

VCSingleInstance* VCSingleInstance::Instance()
{
    static VCSingleInstance instance;
    return &instance;
}

QString VCSingleInstance::DefaultFolder()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("tessary"));
}

void VCSingleInstance::SetFolder(const QString& folder)
{
    m_strFolder = folder;
}

QString VCSingleInstance::GetSocketPath() const
{
    const QString folder = m_strFolder.isEmpty() ? DefaultFolder() : m_strFolder;
    return QDir(folder).filePath(QStringLiteral("instance-") + GetClassName().ToQString());
}

CString VCSingleInstance::GetClassName() const
{
    return m_strClassName.IsEmpty() ? CString(QStringLiteral("TessaryFrame100")) : m_strClassName;
}

void VCSingleInstance::SetFileToHandOver(const CString& path)
{
    m_strHandOver = path.ToQString();
}

void VCSingleInstance::SetOpenHandler(OpenHandler handler)
{
    // The handler is in place and the queue emptied before the first call, so a file that arrives
    // while the handler runs goes straight to it.
    m_open = std::move(handler);
    // Files handed over while the program was still starting.
    std::vector<CString> waiting;
    waiting.swap(m_waitingFiles);
    if (m_open)
        for (const CString& path : waiting)
            m_open(path);
}

bool VCSingleInstance::IsListening() const
{
    return m_pServer && m_pServer->isListening();
}

bool VCSingleInstance::MakeFolderSafe(const QString& folder) const
{
    return VCPrivateFolder::Make(folder);
}

QByteArray VCSingleInstance::OpenMessage(const QString& path)
{
    return kOpen + path.toUtf8() + '\n';
}

// True with an empty path means activate only, and the open handler is then called with an empty
// path; true with a path means open that file. For /tmp/a.txt the message is tessary-open, a
// newline, /tmp/a.txt and a newline.
bool VCSingleInstance::ParseMessage(const QByteArray& message, QString& path)
{
    path.clear();
    if (message.size() > kMaxMessage)
        return false;
    if (message == kActivate)
        return true;
    if (!message.startsWith(kOpen) || !message.endsWith('\n'))
        return false;
    const QByteArray bytes = message.mid(kOpen.size(), message.size() - kOpen.size() - 1);
    if (bytes.isEmpty() || bytes.contains('\n') || bytes.contains('\0'))
        return false;
    const QString text = QString::fromUtf8(bytes);
    // Malformed UTF-8 does not survive the round trip, because fromUtf8 puts replacement
    // characters in its place. A relative path is refused since it would resolve against this
    // process's working directory, not the sender's.
    if (text.toUtf8() != bytes || !QDir::isAbsolutePath(text))
        return false;
    const QFileInfo info(text);
    if (!info.isFile())
        return false;
    path = QDir::cleanPath(info.absoluteFilePath());
    return true;
}

// False means that a running instance answered. True means this process carries on, also when the
// folder or the socket cannot be used and no service runs.
bool VCSingleInstance::Create(UINT id, int /*flags*/, int /*reserved*/)
{
    Close();
    m_strClassName = CString(QStringLiteral("TessaryFrame%1").arg(id));
    const QString folder = m_strFolder.isEmpty() ? DefaultFolder() : m_strFolder;
    // Comes before the lock, whose file lies in the same folder as the socket.
    if (!MakeFolderSafe(folder)) {
        qWarning().noquote() << "Not a private folder, running without the single-instance service:" << folder;
        return true;
    }
    const QString socketPath = GetSocketPath();
    // Two starts at once: one looks and listens while the other waits.
    QLockFile lock(socketPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    lock.tryLock(kConnectTimeout * 2);

    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(kConnectTimeout)) {
        QString handOver;
        // Made absolute on the sending side, whose working directory a relative path refers to.
        if (!m_strHandOver.isEmpty())
            handOver = QFileInfo(m_strHandOver).absoluteFilePath();
        probe.write(handOver.isEmpty() ? kActivate : OpenMessage(handOver));
        probe.waitForBytesWritten(kConnectTimeout);
        // The receiver parses the message when the connection ends, so the disconnect is what
        // completes it.
        probe.disconnectFromServer();
        if (probe.state() != QLocalSocket::UnconnectedState)
            probe.waitForDisconnected(kConnectTimeout);
        return false;
    }

    // Nobody answers: whatever socket is there was left by a dead instance.
    QLocalServer::removeServer(socketPath);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(socketPath)) {
        qWarning().noquote() << "Cannot listen for other starts:" << m_pServer->errorString();
        m_pServer.reset();
        return true;
    }
    QObject::connect(m_pServer.get(), &QLocalServer::newConnection, m_pServer.get(), [this] { OnNewConnection(); });
    return true;
}

void VCSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        // deleteLater takes effect only back in the event loop, so the handler connected to the
        // same signal below can still read from the socket.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsUs(*socket)) {
            socket->abort();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        auto refused = std::make_shared<bool>(false);
        const auto read = [socket, buffer, refused] {
            if (*refused)
                return;
            buffer->append(socket->readAll());
            // The flag is set before abort, because abort can raise disconnected at once and that
            // handler must already find the message refused.
            if (buffer->size() > kMaxMessage) {
                *refused = true;
                buffer->clear();
                socket->abort();
            }
        };
        QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, read, buffer, refused] {
            read();
            QString path;
            if (!*refused && ParseMessage(*buffer, path)) {
                if (m_open)
                    m_open(CString(path));
                else
                    m_waitingFiles.push_back(CString(path));
            }
        });
        QTimer::singleShot(kClientTimeout, socket, [socket] { socket->abort(); });
        // Bytes that arrived before readyRead was connected may raise no further signal, so they
        // are fetched here.
        if (socket->bytesAvailable() > 0)
            read();
    }
}

void VCSingleInstance::Close()
{
    if (m_pServer) {
        // Accepted sockets are children of the server and are destroyed with it, along with their
        // handlers and timers.
        m_pServer->close();
        m_pServer.reset();
    }
}
