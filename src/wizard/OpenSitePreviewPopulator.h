#pragma once

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

// What the open-saved-site page shows of one file besides its name: the
// preview picture and the summary values read from the site's package.
struct OpenSitePreview
{
    QString path;
    QImage picture;
    bool hasSummary = false;
    int pages = 0;
    QDateTime created;
    QDateTime modified;
};

// Reads the previews of the page's files on a thread of its own, one file
// after another, and hands each to the page on the page's own thread. Only
// the latest request runs: a new one stops the pass in progress after its
// current file, and what a stopped pass still delivers is dropped.
class OpenSitePreviewPopulator
{
public:
    using Apply = std::function<void(const OpenSitePreview& preview)>;

    // apply runs on receiver's thread, while receiver lives.
    OpenSitePreviewPopulator(QObject* receiver, Apply apply);
    ~OpenSitePreviewPopulator();
    OpenSitePreviewPopulator(const OpenSitePreviewPopulator&) = delete;
    OpenSitePreviewPopulator& operator=(const OpenSitePreviewPopulator&) = delete;

    // A pass over the files; stops the one in progress first.
    void Start(const QStringList& paths);
    // Stops the pass and waits for its thread; nothing of it is applied
    // afterwards.
    void Stop();
    bool IsRunning() const { return m_bRunning.load(); }
    // Passes started so far (a stopped pass counts).
    int GetPassCount() const { return m_nPass.load(); }

    // The preview and summary of a package site; the path alone for any
    // other file.
    static OpenSitePreview Load(const QString& path);

private:
    void Run(std::stop_token stop, int pass, QStringList paths);

    QPointer<QObject> m_pReceiver;
    Apply m_apply;
    std::atomic<int> m_nPass{0};
    std::atomic<bool> m_bRunning{false};
    std::jthread m_thread;
};
