#pragma once

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class DeleteCmd;
class InsertObject;
class PolyCurveObject;
class V2DPolyCurve;

// Makes one curve from the outlines of every selected object by a boolean
// operation (the first object's outline, less, within, apart from or with
// the others'), puts it where the first object is and deletes the objects.
class JoinCurvesCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(JoinCurvesCmd)

public:
    // The operation codes of the polygon clipper.
    static constexpr int Subtract = 0;
    static constexpr int Intersect = 1;
    static constexpr int Exclude = 2;
    static constexpr int Add = 3;

    // Rings of a result whose edges add up to no more than this (before the
    // closing edge) are specks the clipping left: they are dropped.
    static constexpr int SpeckLength = 1000;

    explicit JoinCurvesCmd(int operation);
    ~JoinCurvesCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    int GetOperation() const { return m_nOperation; }
    // The curve made by Do; null when the operation left nothing.
    PolyCurveObject* GetResult() const { return m_pResult; }

    // The result of the operation on the selection's outlines, in the
    // first object's coordinates, with its attributes; null when nothing
    // is left. The caller owns it.
    static PolyCurveObject* BuildResult(Selection& selection, int operation);

private:
    int m_nOperation;
    PolyCurveObject* m_pResult = nullptr;
    // Puts the result in and takes it out; it owns the result.
    Kernel::CPtr<InsertObject> m_pInsert;
    Kernel::CPtr<DeleteCmd> m_pDelete;
};
