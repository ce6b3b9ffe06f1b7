#pragma once

#include <vector>

#include <QString>

#include <functional>
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QLocalServer;
class QLocalSocket;

// One running program per user and desktop session. The first instance
// listens on a local socket in a folder of the user's own (mode 0700,
// owner checked) under the runtime folder; a later one connects, hands
// over the file it was asked to open and ends. Only "open this file" goes
// through, and the first instance opens it only when it is an existing
// regular file given by an absolute path; everything else a start asked
// for stays with that start. A socket left by a killed instance is taken
// over.
class VCSingleInstance
{
public:
    static VCSingleInstance* Instance();

    // Becomes the first instance (true), or hands the file (when one was
    // set) to the running one and answers false. When the socket folder
    // cannot be made safe the program runs alone without the service.
    bool Create(UINT id, int flags, int reserved);
    void Close();
    bool IsListening() const;

    // The name the main window is made under, so the service can find it.
    CString GetClassName() const;

    // The file a later start hands over; nothing is handed over without one.
    void SetFileToHandOver(const CString& path);
    // Called in the first instance with each file handed over; an empty
    // path asks only that the window come forward. Files handed over
    // before a handler is set wait for it.
    using OpenHandler = std::function<void(const CString& path)>;
    void SetOpenHandler(OpenHandler handler);

    // The folder of the socket; the user's runtime folder by default.
    static QString DefaultFolder();
    void SetFolder(const QString& folder);
    QString GetSocketPath() const;

    // A hand-over longer than this is refused unread.
    static constexpr int kMaxMessage = 16384;

    // The message that asks the first instance to open a path.
    static QByteArray OpenMessage(const QString& path);
    // The path of a well-formed open message that names an existing regular
    // file by an absolute path; empty for an activate-only message; false
    // for anything else.
    static bool ParseMessage(const QByteArray& message, QString& path);

    VCSingleInstance();
    ~VCSingleInstance();

private:
    bool MakeFolderSafe(const QString& folder) const;
    void OnNewConnection();

    QString m_strFolder;
    CString m_strClassName;
    QString m_strHandOver;
    OpenHandler m_open;
    // Files handed over before there was a handler to open them.
    std::vector<CString> m_waitingFiles;
    std::unique_ptr<QLocalServer> m_pServer;
};
