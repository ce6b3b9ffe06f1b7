#pragma once

// The form-submission tests' server, browser run, placement and cart hosts,
// shared by the tests of the plain forms and those of each cart.
#include <httplib.h>

#include <QString>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/Layer.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/web/ServedFolder.h"
#include "web/forms/WebFormBaseObject.h"

namespace FormSubmissionSupport {

// Serves the published folder on 127.0.0.1 and records what reaches the
// form's script address.
class FormServer
{
public:
    explicit FormServer(const QString& folder)
    {
        m_server.set_mount_point("/", folder.toStdString());
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            ++m_requests;
            m_method = request.method;
            m_path = request.path;
            m_orderedNames.clear();
            // A followed link's fields are its query.
            const std::size_t query = request.target.find('?');
            const std::string fields = request.method == "GET" && query != std::string::npos
                                           ? request.target.substr(query + 1)
                                           : request.body;
            for (std::size_t start = 0; start < fields.size();) {
                std::size_t end = fields.find('&', start);
                if (end == std::string::npos)
                    end = fields.size();
                const std::string pair = fields.substr(start, end - start);
                m_orderedNames.push_back(pair.substr(0, pair.find('=')));
                start = end + 1;
            }
            m_params.clear();
            for (const auto& [name, value] : request.params)
                m_params.emplace(name, value);
            // The fields of a multipart body, and the lines of a plain one.
            for (const auto& [name, field] : request.files)
                m_params.emplace(name, field.content);
            m_contentType = request.get_header_value("Content-Type");
            if (m_contentType.rfind("text/plain", 0) == 0) {
                std::size_t start = 0;
                while (start < request.body.size()) {
                    std::size_t end = request.body.find("\r\n", start);
                    if (end == std::string::npos)
                        end = request.body.size();
                    const std::string line = request.body.substr(start, end - start);
                    if (const std::size_t equals = line.find('='); equals != std::string::npos)
                        m_params.emplace(line.substr(0, equals), line.substr(equals + 1));
                    start = end + 2;
                }
            }
            response.set_content("thanks", "text/plain");
        };
        m_server.Get("/submit", record);
        m_server.Post("/submit", record);
        // The hosted form service's script.
        m_server.Post("/form.php", record);
        // The carts' scripts.
        m_server.Post("/cgi-bin/webscr", record);
        m_server.Get("/cgi-bin/webscr", record);
        m_server.Post("/cart.asp", record);
        m_server.Get("/cart.asp", record);
        m_server.Post("/search.asp", record);
        m_server.Post("/cf/addmulti.cfm", record);
        m_server.Get("/cf/addmulti.cfm", record);
        m_server.Get("/cf/review.cfm", record);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~FormServer()
    {
        m_server.stop();
        m_thread.join();
    }

    int Port() const { return m_port; }
    int Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    std::multimap<std::string, std::string> Params() const
    {
        std::lock_guard lock(m_mutex);
        return m_params;
    }
    std::string Method() const
    {
        std::lock_guard lock(m_mutex);
        return m_method;
    }
    std::string Path() const
    {
        std::lock_guard lock(m_mutex);
        return m_path;
    }
    // The field names of a urlencoded body, in the order sent.
    std::vector<std::string> OrderedNames() const
    {
        std::lock_guard lock(m_mutex);
        return m_orderedNames;
    }
    std::string ContentType() const
    {
        std::lock_guard lock(m_mutex);
        return m_contentType;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    int m_requests = 0;
    std::string m_method;
    std::string m_contentType;
    std::string m_path;
    std::vector<std::string> m_orderedNames;
    std::multimap<std::string, std::string> m_params;
};

// Loads the page from the server in headless Chromium, long enough for
// the submission to leave; false when Chromium did not finish.
inline bool RunInChromium(const QString& url)
{
    return !DumpServedPage(url).isEmpty();
}

// In one of three columns of 200 pixels.
inline WebFormBaseObject* PlaceAt(Layer* layer, WebFormBaseObject* control, int column, int row)
{
    control->SetTransform(V2DLtTranslate(7500 + column * 150000, 7500 + row * 22500));
    layer->AppendChild(control);
    return control;
}

inline WebFormBaseObject* Place(Layer* layer, WebFormBaseObject* control, int row)
{
    control->SetTransform(V2DLtTranslate(7500, 7500 + row * 22500));
    layer->AppendChild(control);
    return control;
}


// Points the carts' hosts at the test server for the object's life.
class LocalCarts
{
public:
    explicit LocalCarts(int port)
    {
        const CString origin(QStringLiteral("http://127.0.0.1:%1").arg(port));
        ECommProviderHosts::SetPaypalLive(origin);
        ECommProviderHosts::SetPaypalSandbox(origin);
        ECommProviderHosts::SetRoman(origin);
    }
    ~LocalCarts()
    {
        ECommProviderHosts::SetPaypalLive(CString());
        ECommProviderHosts::SetPaypalSandbox(CString());
        ECommProviderHosts::SetRoman(CString());
    }
};


} // namespace FormSubmissionSupport
