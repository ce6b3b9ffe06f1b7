#pragma once

#include <memory>

#include "model/visitors/Visitor.h"

class CmdTransaction;
class CreateCurvesRC;
class DornelDoc;
class Selection;
class V2DLtGeneral;

namespace Story {
class CSelection;
}
namespace VorelGDI {
class CFill;
}

// Turns the objects it visits into editable curves: what each object draws
// becomes one curve object (a group of them when it draws several shapes)
// with the fills and line each shape was drawn with, put in the object's
// place. Groups are entered and their members converted; a frame with text
// goes with its text at the end of the walk. Every change joins one undo
// step, "Convert to Curves", which closes when the visitor goes.
class ConvertToCurvesVisitor : public Visitor
{
public:
    explicit ConvertToCurvesVisitor(DornelDoc* document);
    ~ConvertToCurvesVisitor() override;

    // 2 without a render context; 1 without a transaction or an object, or
    // after converting it (its children are not entered).
    int VisitDrawObject(DrawObject* object) override;
    // 0: the members are converted, not the group.
    int VisitGroupObject(GroupObject* object) override;
    // As a drawable, with the picture's resource current meanwhile.
    int VisitPictureObject(PictureObject* object) override;
    // As a drawable; its children are never entered.
    int VisitTextObject(TextObject* object) override;
    using Visitor::VisitObjectArray;
    // Each selected object with its subtree; the first walk that stops ends
    // it. Then the text of converted frames, then the frames, are deleted.
    int VisitObjectArray(Selection* selection);

private:
    // The fill as the curve takes it: a bitmap fill tied to a document
    // resource, anything else a copy; then mapped.
    VorelGDI::CFill* CopyFill(const VorelGDI::CFill& fill, const V2DLtGeneral& transform) const;

    std::unique_ptr<CreateCurvesRC> m_pRenderContext;
    std::unique_ptr<CmdTransaction> m_pTransaction;
    std::unique_ptr<Selection> m_pNewObjects;
    std::unique_ptr<Selection> m_pFramesToDelete;
    std::unique_ptr<Story::CSelection> m_pTextToDelete;
    DornelDoc* m_pDocument;
};
