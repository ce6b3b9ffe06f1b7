#pragma once

#include <QString>

#include <vector>

// One use of the scanner library: started when made, ended when it goes,
// so that every look for devices sees what is plugged in now and reads the
// backends' settings afresh. UI thread only; one at a time.
class SaneSession
{
public:
    // A device as the library lists it.
    struct Device
    {
        QString name;
        QString vendor;
        QString model;
        QString type;
    };

    SaneSession();
    ~SaneSession();
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // False when the library could not start.
    bool IsOpen() const { return m_bOpen; }
    // The devices attached now, in the library's order; empty on failure.
    std::vector<Device> GetDevices() const;

private:
    bool m_bOpen = false;
};
