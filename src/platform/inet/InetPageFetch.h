#pragma once

#include <QByteArray>
#include <QString>

// One HTTP or HTTPS GET, bounded: no other scheme, no redirect followed (the
// caller decides whether the next address may be fetched), at most a given
// number of bytes kept, and a time limit. The address probe of the HTML
// import and its downloads stand on it.
class InetPageFetch
{
public:
    // Why an address gave no page: 0 not an HTML page, 1 no connection (or
    // a status other than 200), 2 no such file.
    enum ErrorKind : int
    {
        WrongType = 0,
        NoConnection = 1,
        NotFound = 2,
    };

    struct Result
    {
        int code = 0;             // the HTTP status, 0 without an answer
        QByteArray body;          // up to the limit
        bool overLimit = false;   // the body was longer and is cut off
        QString location;         // a redirect's target, resolved
        QString contentType;
        QString error;            // what the transfer said when it failed
    };

    // Fetches the address, keeping at most maxBytes of its body.
    static Result Get(const QString& address, qint64 maxBytes, int timeoutSeconds = 30);
    static bool IsWebAddress(const QString& address);
};
