#pragma once

#include "platform/inet/IInetUploadHost.h"
#include "platform/mfc/Types.h"

class QWidget;

// Transfers' questions put to the user: an SFTP server's unknown host key
// is kept only when the user says Yes. Progress is let through (events
// run, so the window stays drawn).
class VUIInetUploadHost : public IInetUploadHost
{
public:
    enum : UINT
    {
        IDS_UNKNOWN_HOST_KEY = 51044,
    };

    explicit VUIInetUploadHost(QWidget* parent = nullptr) : m_pParent(parent) {}

    bool AskHostKey(const QString& host, const QString& key) override;
    bool Progress(int done, int total, const QString& path) override;

private:
    QWidget* m_pParent;
};
