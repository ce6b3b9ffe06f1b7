#pragma once

#include <atomic>
#include <optional>

#include "platform/mfc/CString.h"

// The external-link test: whether an internet address answers at all.
namespace InetUrl {

struct Settings
{
    long linkTimeout = 30;    // seconds for one address, answer included
    long connectTimeout = 15; // seconds to connect
};
void SetSettings(const Settings& settings);
Settings GetSettings();

// http, https and ftp addresses that parse; anything else is never opened.
bool IsValidURL(const CString& url);
// Whether the machine is online, as the desktop's network state says (an
// unknown state counts as online); tests force either answer.
bool InternetGetConnectedState();
void ForceConnectedState(std::optional<bool> state);
// A HEAD request, then GET when the server refuses HEAD, with the agent
// "InetURL/1.0"; redirects are followed within the three schemes. Any HTTP
// answer (an error page included) means reachable; no answer within the
// time-outs, a refused connection or a cancel means not.
bool InternetOpenUrlW(const CString& url, const std::atomic<bool>* cancel = nullptr);

} // namespace InetUrl
