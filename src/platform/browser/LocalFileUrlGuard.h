#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

// Keeps a page's file requests inside one folder: every request for a file
// URL elsewhere (a link, a frame, a picture, a script's fetch) is blocked,
// and a link inside the folder that leads out through a symbolic link too.
// Without a folder no file URL loads. Other schemes pass unless the guard
// is local only.
class LocalFileUrlGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    explicit LocalFileUrlGuard(QObject* parent = nullptr);

    void SetFolder(const QString& folder);
    QString GetFolder() const { return m_folder; }
    // Local only: the network is refused too (every scheme but the
    // folder's files and the page's own data).
    void SetLocalOnly(bool on) { m_bLocalOnly = on; }
    bool IsLocalOnly() const { return m_bLocalOnly; }

    bool Allows(const QUrl& url) const;
    // A file URL, or a local path, inside the folder.
    bool IsInsideFolder(const QUrl& url) const;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    void Refused(const QUrl& url);

private:
    QString m_folder;  // canonical, without a trailing separator
    bool m_bLocalOnly = false;
};
