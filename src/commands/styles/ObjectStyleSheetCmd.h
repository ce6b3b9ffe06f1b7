#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QVector>

#include "commands/DocumentCmd.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "platform/common/VCCryptoID.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class DrawObjectArray;
class ObStyleCategoryParent;
class ObStyleSheet;

// Every undoable change of a document's object style sheet: adding,
// renaming, deleting, editing and moving styles and categories. The
// operation chosen at construction decides what Do, Undo and Redo do.
// Objects that use a deleted style lose it on Do and Redo and get it back
// on Undo.
class ObjectStyleSheetCmd : public DocumentCmd
{
public:
    enum Operation
    {
        None = 0,
        AddStyle = 1,
        RenameStyle = 2,
        DeleteStyle = 3,
        HideStyle = 4,
        MoveStyle = 5,
        EditStyleFirst = 6,
        EditStyleLast = 13,
        EditPalette = 14,
        AddCategory = 15,
        RenameCategory = 16,
        DeleteCategory = 17,
        HideCategory = 18,
        MoveCategory = 19,
    };

    // Style operations 1 (add to the parent category) and 3 (delete from
    // it). Without a parent the command does nothing.
    ObjectStyleSheetCmd(ObStyle* style, int operation, DornelDoc* document, ObStyleCategory* parent);
    // Category operations 15 (add under the parent; null: top level) and
    // 17 (delete, with its styles and sub-categories, from wherever it is).
    ObjectStyleSheetCmd(ObStyleCategory* category, int operation, DornelDoc* document,
                        ObStyleCategory* parent);
    // Renames: operation 2 for a style, 16 for a category.
    ObjectStyleSheetCmd(ObStyle* style, DornelDoc* document, const CString& name);
    ObjectStyleSheetCmd(ObStyleCategory* category, DornelDoc* document, const CString& name);
    // Edits (operations 6 to 14): the style takes the settings' attributes,
    // defined ids, label and preview style.
    ObjectStyleSheetCmd(ObStyle* style, int operation, DornelDoc* document, ObStyle* settings);
    // Moves: operation 5 moves the style from the parent to the category at
    // the path; 19 moves the category below the path (empty: top level).
    ObjectStyleSheetCmd(ObStyle* style, DornelDoc* document, ObStyleCategory* parent,
                        const QVector<VCCryptoID>& path);
    ObjectStyleSheetCmd(ObStyleCategory* category, DornelDoc* document, const QVector<VCCryptoID>& path);
    // Hides a built-in style (4) or category (18) of the application sheet.
    ObjectStyleSheetCmd(int operation, DornelDoc* document, const VCCryptoID& hiddenId);
    ~ObjectStyleSheetCmd() override;

    // The category `find` answers from the document's sheet (finding or
    // making it). Whatever categories it made, and the application's
    // categories it hid, join the transaction as commands, so that undo
    // takes them back with the rest of the step.
    static ObStyleCategory* EnsureCategory(CmdTransaction& transaction, DornelDoc* document,
                                           const std::function<ObStyleCategory*(ObStyleSheet&)>& find);
    // Runs a command of a step and keeps it there (a transaction's, or a
    // command's own list of sub-commands).
    using StepRunner = std::function<void(Kernel::CPtr<DocumentCmd>)>;
    static ObStyleCategory* EnsureCategory(const StepRunner& run, DornelDoc* document,
                                           const std::function<ObStyleCategory*(ObStyleSheet&)>& find);
    // The sheet's default category, made as part of the step when missing.
    static ObStyleCategory* EnsureDefaultCategory(CmdTransaction& transaction, DornelDoc* document);
    static ObStyleCategory* EnsureDefaultCategory(const StepRunner& run, DornelDoc* document);
    // The document's own style for `style` (null: none). One of the
    // application's comes into the document, with its categories and its
    // hiding, as commands of the transaction.
    static ObStylePtr ResolveStyle(CmdTransaction& transaction, DornelDoc* document, const ObStyle& style);
    // The styles the objects use that the document's sheet lacks (copies
    // made for them by a paste or a duplication) join it as commands of the
    // step: a copy of one of the application's along the application's
    // categories, hidden as the application's; any other in the first
    // category. Styles of the application sheet itself are left alone.
    static void AddMissingStyles(const StepRunner& run, DornelDoc* document,
                                 const std::vector<DrawObject*>& objects);
    static void AddMissingStyles(CmdTransaction& transaction, DornelDoc* document,
                                 const std::vector<DrawObject*>& objects);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

    int GetOperation() const { return m_nOperation; }
    ObStyle* GetStyle() const { return m_pStyle.get(); }
    ObStyleCategory* GetCategory() const { return m_pCategory.get(); }
    // Whether each step ends with the update hint (on by default); a hint
    // of 0 sends the operation's own.
    void SetSendHints(bool send) { m_bSendHints = send; }
    void SetHint(LONG hint) { m_nHint = hint; }

private:
    ObjectStyleSheetCmd(int operation, DornelDoc* document);

    // A style of the document's copies that its sheet lacks joins it.
    static void AddSheetStyle(const StepRunner& run, DornelDoc* document, const ObStylePtr& style);

    void Apply(bool forward, bool collect);
    void AddStyleStep(bool forward);
    void DeleteStyleStep(bool forward, bool collect);
    void MoveStyleStep(bool forward);
    void SwapSettings();
    void AddCategoryStep(bool forward);
    // Throws Kernel::DocumentLimitException, the command made nothing,
    // when the category put into holder would nest deeper than a file holds.
    void RefuseDeeperThanAFileHolds(ObStyleCategoryParent& holder);
    void DeleteCategoryStep(bool forward, bool collect);
    void MoveCategoryStep(bool forward);
    // Detaches the style from its objects, recording them (collect) or
    // detaching the recorded list n again.
    void DetachStyle(ObStyle* style, std::size_t list, bool collect);
    void ReattachStyle(ObStyle* style, std::size_t list);
    ObStyleCategoryParent* ParentLevel() const;
    LONG DefaultHint() const;
    void SendHint(LONG hint, CObject* object);

    DornelDoc* m_pDocument;
    int m_nOperation;
    ObStylePtr m_pStyle;
    ObStyleCategoryPtr m_pCategory;
    ObStyleCategoryPtr m_pParent;
    ObStyleSheet* m_pSheet;
    std::vector<std::unique_ptr<DrawObjectArray>> m_Objects;
    // The styles whose objects the lists hold, in list order.
    std::vector<ObStylePtr> m_DetachedStyles;
    CString m_strSavedName;
    ObStylePtr m_pSavedSettings;
    QVector<VCCryptoID> m_Path;
    VCCryptoID m_HiddenId;
    // Where the item was, so that Undo puts it back in its place.
    int m_nIndex = -1;
    ObStyleCategoryPtr m_pOldParent;
    bool m_bOldEdited = false;
    bool m_bRemoved = false;
    bool m_bWasHidden = false;
    bool m_bSendHints = true;
    LONG m_nHint = 0;
};
