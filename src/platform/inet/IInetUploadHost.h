#pragma once

#include <QString>

// What an upload asks of the program around it: whether to trust a
// server's unknown host key, and how far it has got (false stops it).
class IInetUploadHost
{
public:
    virtual ~IInetUploadHost() = default;
    virtual bool AskHostKey(const QString& host, const QString& key) = 0;
    virtual bool Progress(int done, int total, const QString& path) = 0;
};
