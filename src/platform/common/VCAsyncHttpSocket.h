#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// What the socket's three events carry.
struct VCHttpSocketDisconnectEventArgs
{
};

struct VCHttpSocketErrorEventArgs
{
    QString message;
};

struct VCHttpSocketDataReceivedEventArgs
{
    QByteArray data;
};

enum class VCHttpRequestMethod
{
    Post = 0,
    Get = 1
};

// One HTTP request at a time, answered through events on the thread that
// made the socket, while its event loop runs. The body arrives whole in one
// data event, then the disconnect; a failure gives the error event alone,
// and a connection closed with nothing received the disconnect alone.
// Deleting the socket cancels its request: no event reaches its handlers
// afterwards.
class VCAsyncHttpSocket
{
public:
    // keepAlive: reuse the connection for a further request.
    explicit VCAsyncHttpSocket(bool keepAlive = false);
    ~VCAsyncHttpSocket();
    VCAsyncHttpSocket(const VCAsyncHttpSocket&) = delete;
    VCAsyncHttpSocket& operator=(const VCAsyncHttpSocket&) = delete;

    void OnDisconnect(std::function<void(const VCHttpSocketDisconnectEventArgs&)> handler);
    void OnError(std::function<void(const VCHttpSocketErrorEventArgs&)> handler);
    void OnDataReceived(std::function<void(const VCHttpSocketDataReceivedEventArgs&)> handler);

    // Starts the request; the port is used unless the address names one.
    // False (with an error event to come) for an address that is not http.
    bool BeginRequest(VCHttpRequestMethod method, const QString& url, int port);
    bool IsBusy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
