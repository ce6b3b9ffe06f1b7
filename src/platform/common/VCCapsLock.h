#pragma once

// The toggled state of the Caps Lock key, and a way to switch it off, as
// the windowing layer reads the keyboard. Until a reader is installed Caps
// Lock reads as off and switching it does nothing.
class VCCapsLock
{
public:
    class Reader
    {
    public:
        virtual ~Reader() = default;
        virtual bool IsOn() const = 0;
        // Presses and releases the key once.
        virtual void Toggle() = 0;
    };

    // The reader is not owned; null removes it.
    static void SetReader(Reader* reader);
    static Reader* GetReader();
    static bool IsOn();
    static void Toggle();
};
