#pragma once

class QWidget;

namespace VorelGDI {

// The automation server of the separate photo editor that "Edit in Lumira"
// hands pictures to. That editor does not exist on this system, so every
// connection fails and the caller tells the user so.
class LumiraServer
{
public:
    // The one server of the process; the window is the owner of the
    // editor's windows.
    static LumiraServer* Instance(QWidget* window);

    // Non-zero when the editor answered.
    int Connect();
    void Disconnect();

private:
    LumiraServer() = default;
};

} // namespace VorelGDI
