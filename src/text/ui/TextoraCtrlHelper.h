#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class AutoCorrector;
class ITextoraCtrlOwner;
class QImage;
class VCCmd;
class StoryViewExpander;
namespace VuiStory {
class CBaseCtrl;
}

// What ties an edit control of the story editor to its view: the shared
// selection, edits on the document's command stack, AutoCorrect while
// typing, one zoom for every control, and drawing with the editor's
// display options.
class TextoraCtrlHelper
{
public:
    static constexpr int kSelectMargin = 20;
    static constexpr int kScrollMargin = 15;
    // Render-context flags the text renderer reads.
    static constexpr unsigned long kUnfocused = 128;
    static constexpr unsigned long kShowSpecial = 1024;
    static constexpr unsigned long kShowSpaces = 2048;

    TextoraCtrlHelper(VuiStory::CBaseCtrl& control, ITextoraCtrlOwner& owner);
    virtual ~TextoraCtrlHelper();
    TextoraCtrlHelper(const TextoraCtrlHelper&) = delete;
    TextoraCtrlHelper& operator=(const TextoraCtrlHelper&) = delete;

    // Margins, the document's command stack and the AutoCorrect engine.
    virtual void Init();
    AutoCorrector* GetAutoCorrector() const { return m_pAutoCorrector.get(); }
    ITextoraCtrlOwner& GetOwner() const { return m_owner; }

    // Typed: the key controller's command, then AutoCorrect on it.
    void OnChar(UINT character, UINT repeat, UINT flags);
    // The edit through a transaction on the document, so that the page
    // layouts follow and the step is the document's; directly without one.
    bool ApplyOnDocument(const Kernel::CPtr<VCCmd>& command);
    // Every control and the options end at the same, clamped zoom.
    void SyncZoom(double percent);
    // The render-context flags of a drawing pass now.
    unsigned long GetRenderFlags() const;
    // The control's text and selection into the image.
    void Render(QImage& target, const CRect& clip, bool notes);

protected:
    VuiStory::CBaseCtrl& m_control;
    ITextoraCtrlOwner& m_owner;
    std::unique_ptr<AutoCorrector> m_pAutoCorrector;
};
