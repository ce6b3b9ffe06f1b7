/*
 * Starts the scanner library in the constructor, ends it in the destructor, and in between copies
 * its device list into Qt strings.
 */
#include "platform/scan/SaneSession.h"

#include <sane/sane.h>

SaneSession::SaneSession()
{
    SANE_Int version = 0;
    // No authorisation callback: a backend that wants a password is refused
    // rather than handed one kept somewhere.
    m_bOpen = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
}

SaneSession::~SaneSession()
{
    // Only a successful sane_init is paired with sane_exit.
    if (m_bOpen)
        sane_exit();
}

std::vector<SaneSession::Device> SaneSession::GetDevices() const
{
    std::vector<Device> devices;
    const SANE_Device** list = nullptr;
    if (!m_bOpen || sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list)
        return devices;
    // The list ends with a null pointer and belongs to the library, hence the copies.
    for (int i = 0; list[i]; ++i) {
        const SANE_Device& device = *list[i];
        if (!device.name)
            continue;
        const auto text = [](const char* value) { return value ? QString::fromUtf8(value) : QString(); };
        devices.push_back({text(device.name), text(device.vendor), text(device.model), text(device.type)});
    }
    return devices;
}
