#pragma once

#include <map>
#include <memory>
#include <vector>

#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"
#include "model/connect/Connectable.h"

class DecorationObject;
class ObjectPosition;

// Attaches a decoration object in front of or behind an object, turns an
// object's decorations back into page objects, or applies and removes
// decoration settings.
class DecorationCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(DecorationCmd)

public:
    enum Kind
    {
        Create = 0, // the first selected decoration object goes onto the base
        Remove = 1, // the base's decorations become page objects
        Apply = 2,  // the template's settings onto every framed object
        UnApply = 3,
    };
    // Which settings kind 2 takes from the template.
    enum ApplyFlag : unsigned
    {
        TakeWeight = 1,
        TakeBits300 = 2,
        TakeBitsC00 = 4,
        TakeBitsF = 8,
        TakeSide = 0x10,
        TakeBit1000 = 0x20,
        WholeTemplate = 0x40,
    };
    // Set in a decoration's flags: it belongs behind the object.
    static constexpr DWORD BehindBit = 0x4000;

    explicit DecorationCmd(int kind);
    // Kind 2; the template is copied.
    DecorationCmd(int kind, const DecorationObject* decorationTemplate, unsigned applyFlags = 0xFFFF);
    ~DecorationCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    // An object's decorations as they were before a Redo.
    struct OldDecorations
    {
        DrawObject* object;
        std::unique_ptr<DrawObject> front;
        std::unique_ptr<DrawObject> back;
    };
    void PushOld(DrawObject& object);
    void PopOldInto(DrawObject& object);
    DrawObject* FirstBase() const;

    void RedoCreate();
    void UndoCreate();
    void RedoRemove();
    void UndoRemove();
    void RedoApply();
    void RedoUnApply();
    void UndoSettings();
    DrawObject* UpdatedDecoration(DrawObject& object, const DrawObject* current) const;

    int m_nKind;
    ObjectStyleDetacher m_Detacher;
    std::unique_ptr<DecorationObject> m_pTemplate;
    unsigned m_nApplyFlags = 0xFFFF;
    std::vector<OldDecorations> m_Old;

    // Kind 0: the decoration object taken off the page, with its place,
    // transform and links; owned while it is off the page.
    std::unique_ptr<ObjectPosition> m_pDecorationPlace;
    DrawObject* m_pDecoration = nullptr;
    bool m_bDecorationOut = false;
    LinkArray m_SavedLinks;

    // Kind 1: the page objects made from the decorations, kept for every
    // Redo so that Undo takes out exactly these; owned while off the page.
    std::unique_ptr<DrawObject> m_pPageFrontHeld;
    std::unique_ptr<DrawObject> m_pPageBackHeld;
    DrawObject* m_pPageFront = nullptr;
    DrawObject* m_pPageBack = nullptr;
};
