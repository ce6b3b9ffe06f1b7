#pragma once

// The flow commands' road to the frame-size question, a window of the
// windows layer above them: the application installs the dialog's adapter
// at start-up, tests install one over the dialog service's script. With
// none installed the question counts as cancelled.
class IAutoFlowPrompts
{
public:
    // The answers: new frames as big as the last frame, or filling the
    // page margins; 0 is Cancel.
    enum : int
    {
        SameSizeAsLastFrame = 24120,
        SizeOfPage = 24121
    };

    virtual ~IAutoFlowPrompts() = default;

    virtual int AskFrameSize() = 0;

    static IAutoFlowPrompts* Get();
    // Not owned; null removes it.
    static void Set(IAutoFlowPrompts* prompts);
    // Through the installed one, or 0 without one.
    static int FrameSize();
};
