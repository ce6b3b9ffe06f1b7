#pragma once

// The web-resources service stood in by a server on 127.0.0.1: every page
// of crossbar.php runs the script the test set once the program's object
// is there, and each request is kept for the test to look at.

#include <httplib.h>

#include <QString>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ServiceRequest
{
    std::string method;
    std::string target;  // path and query
    std::string body;
    std::string contentType;
    std::string userName;  // the form's fields, decoded
    std::string password;
};

// The service: every page of crossbar.php is the script the test set,
// run once the program's object is there.
class StandInService
{
public:
    StandInService()
    {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            ServiceRequest seen{request.method, request.target, request.body, request.get_header_value("Content-Type"),
                         request.get_param_value("username"), request.get_param_value("password")};
            std::string script;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(seen);
                script = m_script;
            }
            response.set_content("<html><body><input id=\"field\"><script>"
                                 "window.addEventListener('externalready', function () {" +
                                     script + "});</script></body></html>",
                                 "text/html");
        };
        // One request a connection: a browser's kept connection would hold
        // the server's end for seconds.
        m_server.set_keep_alive_max_count(1);
        m_server.Get("/crossbar.php", answer);
        m_server.Post("/crossbar.php", answer);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~StandInService()
    {
        m_server.stop();
        m_thread.join();
    }
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    void SetScript(const std::string& script)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_script = script;
    }
    std::vector<ServiceRequest> Requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<ServiceRequest> m_requests;
    std::string m_script;
    int m_port = 0;
};
