/*
 * Carries out one change to a document's object style sheet and swaps it back and forth for undo.
 * Do, Redo and Undo all go through Apply, which picks the step for the stored operation and then
 * sends an update hint. Do also records what was there before (position, parent, flags, the
 * objects using a style), and Redo and Undo work from that record, so Do has to come first. A step
 * that finds nothing to do sets the operation to None, which makes later calls and the hint do
 * nothing. The static helpers build larger steps by running several of these commands through a
 * StepRunner.
 */
#include "commands/styles/ObjectStyleSheetCmd.h"

#include <set>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/styles/ObStyleSheet.h"
#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/ObjectStyleVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/DocumentLimitException.h"

namespace {
// Text resources that GetDescription picks from; hiding a style or category shares the text for
// deleting it.
constexpr UINT IDS_ADD_CATEGORY = 1667;
constexpr UINT IDS_DELETE_CATEGORY = 1668;
constexpr UINT IDS_MOVE_CATEGORY = 1669;
constexpr UINT IDS_RENAME_CATEGORY = 1670;
constexpr UINT IDS_EDIT_PALETTE = 1671;
constexpr UINT IDS_ADD_STYLE = 1672;
constexpr UINT IDS_DELETE_STYLE = 1673;
constexpr UINT IDS_EDIT_STYLE = 1674;
constexpr UINT IDS_MOVE_STYLE = 1675;
constexpr UINT IDS_RENAME_STYLE = 1676;

// Update hints of the style sheet.
constexpr LONG kHintStyleAdded = 40;
constexpr LONG kHintStyleDeleted = 41;
constexpr LONG kHintStyleChanged = 42;
constexpr LONG kHintCategoryAdded = 43;
constexpr LONG kHintCategoryDeleted = 44;
constexpr LONG kHintCategoryRenamed = 45;

// The runner holds the transaction by reference, so it must not outlive it. Having one runner type
// lets the helpers below serve a transaction and a command's own list of sub-commands with the
// same code.
ObjectStyleSheetCmd::StepRunner RunnerOf(CmdTransaction& transaction)
{
    return [&transaction](Kernel::CPtr<DocumentCmd> command) { transaction.DoDocumentCmd(std::move(command)); };
}

// Operations 6 to 13 and 14 all come down to the same exchange of settings, so Apply needs no case
// for each.
bool IsEditOperation(int operation)
{
    return (operation >= ObjectStyleSheetCmd::EditStyleFirst &&
            operation <= ObjectStyleSheetCmd::EditStyleLast) ||
           operation == ObjectStyleSheetCmd::EditPalette;
}

// The category's styles, then those of its sub-categories, depth-first.
void CollectStyles(const ObStyleCategory& category, std::vector<ObStylePtr>& styles)
{
    // GetNextStyle moves the position on by itself and answers null at the end, which ends the
    // loop.
    int position = 0;
    while (ObStyle* style = category.GetNextStyle(position))
        styles.push_back(ObStylePtr(style));
}

// Takes in the ids at all depths, so that a category made deep inside an existing one can later be
// told from the old ones.
void CollectCategoryIds(const ObStyleCategoryParent& level, std::set<VCCryptoID>& ids)
{
    for (const ObStyleCategoryPtr& child : level.GetCategories()) {
        ids.insert(child->GetId());
        CollectCategoryIds(*child, ids);
    }
}

// A category that was not there before, below one that was (parent null:
// the sheet's top level).
struct MadeCategory
{
    // This reference keeps the category alive between being taken out of the sheet and being put
    // back. The parent can be a plain pointer, since it was there before and stays in the sheet.
    ObStyleCategoryPtr category;
    ObStyleCategory* parent;
};

// Goes down only through categories that existed before. A new one is recorded without looking
// inside, because its sub-categories travel with it: if A existed and the search made B in A and C
// in B, the list gets only B with parent A.
void FindMadeCategories(const ObStyleCategoryParent& level, ObStyleCategory* levelCategory,
                        const std::set<VCCryptoID>& before, std::vector<MadeCategory>& made)
{
    for (const ObStyleCategoryPtr& child : level.GetCategories()) {
        if (!before.contains(child->GetId()))
            made.push_back(MadeCategory{child, levelCategory});
        else
            FindMadeCategories(*child, child.get(), before, made);
    }
}
} // namespace

// The other constructors delegate to this one. Without a document there is no sheet and the
// operation becomes None, so the steps can use m_pSheet without testing it.
ObjectStyleSheetCmd::ObjectStyleSheetCmd(int operation, DornelDoc* document)
    : m_pDocument(document), m_nOperation(operation),
      m_pSheet(document ? &document->GetObjectStyleSheet() : nullptr)
{
    if (!m_pSheet)
        m_nOperation = None;
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyle* style, int operation, DornelDoc* document,
                                         ObStyleCategory* parent)
    : ObjectStyleSheetCmd(operation, document)
{
    m_pStyle = style;
    m_pParent = parent;
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyleCategory* category, int operation, DornelDoc* document,
                                         ObStyleCategory* parent)
    : ObjectStyleSheetCmd(operation, document)
{
    m_pCategory = category;
    m_pParent = parent;
}

// The saved name is the new one until Do, and from then on whichever name the style does not have
// at the moment.
ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyle* style, DornelDoc* document, const CString& name)
    : ObjectStyleSheetCmd(RenameStyle, document)
{
    m_pStyle = style;
    m_strSavedName = name;
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyleCategory* category, DornelDoc* document, const CString& name)
    : ObjectStyleSheetCmd(RenameCategory, document)
{
    m_pCategory = category;
    m_strSavedName = name;
}

// The settings are held only until the first exchange; after that m_pSavedSettings points to a
// copy of the style's earlier state.
ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyle* style, int operation, DornelDoc* document,
                                         ObStyle* settings)
    : ObjectStyleSheetCmd(operation, document)
{
    m_pStyle = style;
    m_pSavedSettings = settings;
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyle* style, DornelDoc* document, ObStyleCategory* parent,
                                         const QVector<VCCryptoID>& path)
    : ObjectStyleSheetCmd(MoveStyle, document)
{
    m_pStyle = style;
    m_pParent = parent;
    m_Path = path;
}

// No parent is passed in: the first Do looks up where the category is and records it.
ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyleCategory* category, DornelDoc* document,
                                         const QVector<VCCryptoID>& path)
    : ObjectStyleSheetCmd(MoveCategory, document)
{
    m_pCategory = category;
    m_Path = path;
}

// Hiding works on the id alone, so neither a style nor a category is held, and the hint carries a
// null object.
ObjectStyleSheetCmd::ObjectStyleSheetCmd(int operation, DornelDoc* document, const VCCryptoID& hiddenId)
    : ObjectStyleSheetCmd(operation, document)
{
    m_HiddenId = hiddenId;
}

ObjectStyleSheetCmd::~ObjectStyleSheetCmd() = default;

ObStyleCategory* ObjectStyleSheetCmd::EnsureCategory(CmdTransaction& transaction, DornelDoc* document,
                                                     const std::function<ObStyleCategory*(ObStyleSheet&)>& find)
{
    return EnsureCategory(RunnerOf(transaction), document, find);
}

// Lets find change the sheet directly, compares the sheet with its state before, takes the
// differences back and has commands make them again. The result stays valid because the same
// category objects go back in, not copies.
ObStyleCategory* ObjectStyleSheetCmd::EnsureCategory(const StepRunner& run, DornelDoc* document,
                                                     const std::function<ObStyleCategory*(ObStyleSheet&)>& find)
{
    if (!document)
        return nullptr;
    ObStyleSheet& sheet = document->GetObjectStyleSheet();
    std::set<VCCryptoID> before;
    CollectCategoryIds(sheet, before);
    // Has to be a copy: find may add to the sheet's own list, and a reference would then show no
    // difference.
    const QVector<VCCryptoID> hiddenBefore = sheet.GetHiddenCategories();
    ObStyleCategory* found = find(sheet);
    std::vector<MadeCategory> made;
    FindMadeCategories(sheet, nullptr, before, made);
    std::vector<VCCryptoID> hidden;
    for (const VCCryptoID& id : sheet.GetHiddenCategories())
        if (!hiddenBefore.contains(id))
            hidden.push_back(id);
    // Taken out again and put back by commands of the step, in the order
    // they were made.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        // The removal must come before the commands run. AddCategoryStep gives up when the level
        // already holds the id, so a category left in place would turn its command into None and
        // undo would not remove it.
        ObStyleCategoryParent* level = it->parent ? static_cast<ObStyleCategoryParent*>(it->parent) : &sheet;
        level->RemoveCategory(it->category.get(), true);
    }
    // Unhidden first so that each hide command finds the id not hidden on Do; otherwise it would
    // record it as hidden already and its Undo would leave it so.
    for (const VCCryptoID& id : hidden)
        sheet.UnhideCategory(id);
    for (const MadeCategory& entry : made)
        run(Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(entry.category.get(), AddCategory, document, entry.parent)));
    for (const VCCryptoID& id : hidden) {
        auto* hide = new ObjectStyleSheetCmd(HideCategory, document, id);
        // The default hint of HideCategory is the one for a deleted category, which would be sent
        // here although the step adds categories.
        hide->SetSendHints(false);
        run(Kernel::CPtr<DocumentCmd>(hide));
    }
    return found;
}

ObStyleCategory* ObjectStyleSheetCmd::EnsureDefaultCategory(CmdTransaction& transaction, DornelDoc* document)
{
    return EnsureDefaultCategory(RunnerOf(transaction), document);
}

ObStyleCategory* ObjectStyleSheetCmd::EnsureDefaultCategory(const StepRunner& run, DornelDoc* document)
{
    return EnsureCategory(run, document, [](ObStyleSheet& sheet) { return sheet.GetDefaultCategory(true); });
}

ObStylePtr ObjectStyleSheetCmd::ResolveStyle(CmdTransaction& transaction, DornelDoc* document, const ObStyle& style)
{
    if (!document)
        return nullptr;
    ObStylePtr resolved = document->GetObjectStyleSheet().ResolveStyleWithoutImport(style);
    // The resolved style may not be in the document's sheet yet; AddSheetStyle returns at once if
    // it is.
    if (resolved)
        AddSheetStyle(RunnerOf(transaction), document, resolved);
    return resolved;
}

void ObjectStyleSheetCmd::AddSheetStyle(const StepRunner& run, DornelDoc* document, const ObStylePtr& style)
{
    ObStyleSheet& sheet = document->GetObjectStyleSheet();
    if (sheet.FindStyle(style->GetId()))
        return;
    // Compares pointers, not just ids: the application's own style object is left alone, while a
    // copy with the same id goes on and is added to the document.
    if (const ObStyleSheet* application = ObStyleSheet::GetApplicationSheet()) {
        if (application->FindStyle(style->GetId()) == style.get())
            return;
    }
    QVector<VCCryptoID> path;
    ObStyleCategory* category = nullptr;
    bool hide = false;
    // When this succeeds, path names the categories to follow or make in the document's sheet.
    // Otherwise the style goes into the first category, and a default one is made only if the
    // sheet has none.
    if (sheet.FindStyleToImport(*style, path)) {
        category = EnsureCategory(run, document, [&path](ObStyleSheet& own) { return own.EnsureCategoryPath(path); });
        // Asked before anything is hidden here, so a style already hidden gets no second hide
        // command.
        hide = !sheet.IsStyleHidden(style->GetId());
    } else {
        category = sheet.GetCategoryCount() > 0 ? sheet.GetCategory(0) : EnsureDefaultCategory(run, document);
    }
    if (!category)
        return;
    run(Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(style.get(), AddStyle, document, category)));
    if (hide) {
        auto* hidden = new ObjectStyleSheetCmd(HideStyle, document, style->GetId());
        hidden->SetSendHints(false);
        run(Kernel::CPtr<DocumentCmd>(hidden));
    }
}

void ObjectStyleSheetCmd::AddMissingStyles(const StepRunner& run, DornelDoc* document,
                                           const std::vector<DrawObject*>& objects)
{
    if (!document)
        return;
    // The runner must carry out each command at once. When two objects share a missing style, the
    // first adds it and the second finds it by id; with delayed commands both would ask for it to
    // be added.
    for (DrawObject* object : objects) {
        ObStyle* style = object ? object->GetObjectStyle() : nullptr;
        if (style && !style->IsTemporary())
            AddSheetStyle(run, document, ObStylePtr(style));
    }
}

void ObjectStyleSheetCmd::AddMissingStyles(CmdTransaction& transaction, DornelDoc* document,
                                           const std::vector<DrawObject*>& objects)
{
    AddMissingStyles(RunnerOf(transaction), document, objects);
}

CString ObjectStyleSheetCmd::GetDescription(int) const
{
    // EditPalette has no case of its own and keeps this value.
    UINT id = IDS_EDIT_PALETTE;
    switch (m_nOperation) {
    case AddStyle:
        id = IDS_ADD_STYLE;
        break;
    case RenameStyle:
        id = IDS_RENAME_STYLE;
        break;
    case DeleteStyle:
    case HideStyle:
        id = IDS_DELETE_STYLE;
        break;
    case MoveStyle:
        id = IDS_MOVE_STYLE;
        break;
    case AddCategory:
        id = IDS_ADD_CATEGORY;
        break;
    case RenameCategory:
        id = IDS_RENAME_CATEGORY;
        break;
    case DeleteCategory:
    case HideCategory:
        id = IDS_DELETE_CATEGORY;
        break;
    case MoveCategory:
        id = IDS_MOVE_CATEGORY;
        break;
    default:
        if (m_nOperation >= EditStyleFirst && m_nOperation <= EditStyleLast)
            id = IDS_EDIT_STYLE;
        break;
    }
    return LoadResString(id);
}

void ObjectStyleSheetCmd::Do()
{
    Apply(true, true);
}

void ObjectStyleSheetCmd::Redo()
{
    Apply(true, false);
}

void ObjectStyleSheetCmd::Undo()
{
    Apply(false, false);
}

// collect is true only for Do. Redo passes false so that the positions and object lists recorded
// by Do are used again and not replaced.
void ObjectStyleSheetCmd::Apply(bool forward, bool collect)
{
    switch (m_nOperation) {
    case AddStyle:
        AddStyleStep(forward);
        break;
    case RenameStyle:
        if (m_pStyle) {
            // Exchanging the two names makes the same code serve Do, Undo and Redo. With "A" on
            // the style and "B" saved, Do leaves "B" on the style and "A" saved, and Undo turns
            // that round.
            CString current = m_pStyle->GetLabel();
            m_pStyle->SetLabel(m_strSavedName);
            m_strSavedName = current;
        }
        break;
    case DeleteStyle:
        DeleteStyleStep(forward, collect);
        break;
    case HideStyle:
    case HideCategory: {
        const bool styles = m_nOperation == HideStyle;
        if (forward) {
            // Must be read before the hiding below, or it would come out as hidden each time. Undo
            // then unhides only what this command hid.
            if (collect)
                m_bWasHidden =
                    styles ? m_pSheet->IsStyleHidden(m_HiddenId) : m_pSheet->IsCategoryHidden(m_HiddenId);
            styles ? m_pSheet->HideStyle(m_HiddenId) : m_pSheet->HideCategory(m_HiddenId);
        } else if (!m_bWasHidden) {
            styles ? m_pSheet->UnhideStyle(m_HiddenId) : m_pSheet->UnhideCategory(m_HiddenId);
        }
        break;
    }
    case MoveStyle:
        MoveStyleStep(forward);
        break;
    case AddCategory:
        AddCategoryStep(forward);
        break;
    case RenameCategory:
        if (m_pCategory) {
            CString current = m_pCategory->GetName();
            // Renaming marks the category as edited; the earlier flag is kept when going forward
            // so that Undo can restore it together with the name.
            const bool edited = m_pCategory->IsEdited();
            m_pCategory->SetName(m_strSavedName);
            m_pCategory->SetEdited(forward ? true : m_bOldEdited);
            if (forward)
                m_bOldEdited = edited;
            m_strSavedName = current;
        }
        break;
    case DeleteCategory:
        DeleteCategoryStep(forward, collect);
        break;
    case MoveCategory:
        MoveCategoryStep(forward);
        break;
    default:
        if (IsEditOperation(m_nOperation))
            SwapSettings();
        break;
    }
    // Tested after the step, since a step that gave up has set the operation to None and the views
    // have nothing to update.
    if (m_nOperation != None && m_bSendHints)
        SendHint(m_nHint ? m_nHint : DefaultHint(),
                 m_pStyle ? static_cast<CObject*>(m_pStyle.get()) : m_pCategory.get());
}

void ObjectStyleSheetCmd::AddStyleStep(bool forward)
{
    if (!m_pStyle || !m_pParent)
        return;
    if (forward) {
        // A style without an id gets one on Do and keeps it, so after Undo a Redo adds it under
        // the same id.
        if (m_pStyle->GetId().IsNull())
            m_pStyle->SetId(m_pSheet->NewId());
        // A second entry of one id would make Undo take out the first.
        else if (m_pParent->IndexOfStyle(m_pStyle->GetId()) >= 0) {
            m_nOperation = None;
            return;
        }
        m_pParent->AddStyle(m_pStyle.get());
    } else {
        m_pParent->RemoveStyle(m_pStyle.get());
    }
}

void ObjectStyleSheetCmd::DeleteStyleStep(bool forward, bool collect)
{
    if (!m_pStyle || !m_pParent)
        return;
    if (forward) {
        if (collect) {
            // The position must be taken before the removal. If the style is not in the parent the
            // index is -1 and m_bRemoved stays false: its objects still lose it, but Undo only
            // gives it back to them and inserts nothing.
            m_nIndex = m_pParent->IndexOfStyle(m_pStyle->GetId());
            m_bRemoved = m_nIndex >= 0;
        }
        m_pParent->RemoveStyle(m_pStyle.get());
        DetachStyle(m_pStyle.get(), 0, collect);
    } else {
        if (m_bRemoved)
            m_pParent->InsertStyle(m_nIndex, m_pStyle.get());
        ReattachStyle(m_pStyle.get(), 0);
    }
}

void ObjectStyleSheetCmd::MoveStyleStep(bool forward)
{
    if (!m_pStyle || !m_pParent)
        return;
    // The target is looked up by its path on each run, not held. A missing target, or one that is
    // already the parent, cancels the command.
    ObStyleCategory* target = m_pSheet->FindCategory(m_Path);
    if (!target || target == m_pParent.get()) {
        m_nOperation = None;
        return;
    }
    if (forward) {
        // Taken before the style leaves its category, so that Undo returns it to the same place: a
        // style at index 2 goes to the target and comes back at 2, not at the end.
        m_nIndex = m_pParent->IndexOfStyle(m_pStyle->GetId());
        if (m_nIndex < 0) {
            m_nOperation = None;
            return;
        }
        m_bOldEdited = m_pStyle->IsEdited();
        target->AddStyle(m_pStyle.get());
        m_pParent->RemoveStyle(m_pStyle.get());
        m_pStyle->SetEdited(true);
    } else {
        target->RemoveStyle(m_pStyle.get());
        m_pParent->InsertStyle(m_nIndex, m_pStyle.get());
        m_pStyle->SetEdited(m_bOldEdited);
    }
}

void ObjectStyleSheetCmd::SwapSettings()
{
    if (!m_pStyle || !m_pSavedSettings)
        return;
    // The copy, the id and the used flag must all be taken before CopyFrom overwrites the style.
    // Each run exchanges the style's state with the saved one, so the direction does not matter.
    ObStylePtr previous(new ObStyle(*m_pStyle));
    const VCCryptoID id = m_pStyle->GetId();
    const bool used = m_pStyle->IsUsed();
    m_pStyle->CopyFrom(*m_pSavedSettings);
    // The style stays the one the sheet and the objects know.
    m_pStyle->SetId(id);
    m_pStyle->SetUsed(used);
    m_pSavedSettings = previous;
}

void ObjectStyleSheetCmd::RefuseDeeperThanAFileHolds(ObStyleCategoryParent& holder)
{
    if (ObStyleCategoryParent::NestingFits(*m_pSheet, holder, *m_pCategory))
        return;
    // Nothing was done, so nothing is undone.
    m_nOperation = None;
    throw Kernel::DocumentLimitException(Kernel::DocumentLimit::StyleCategoryDepth);
}

void ObjectStyleSheetCmd::AddCategoryStep(bool forward)
{
    if (!m_pCategory)
        return;
    ObStyleCategoryParent* level = ParentLevel();
    if (forward) {
        // Checked before an id is given or the sheet is touched, so the exception leaves both as
        // they were.
        RefuseDeeperThanAFileHolds(*level);
        if (m_pCategory->GetId().IsNull())
            m_pCategory->SetId(m_pSheet->NewId());
        else if (level->IndexOf(m_pCategory->GetId()) >= 0) {
            m_nOperation = None;
            return;
        }
        level->AddCategory(m_pCategory.get());
    } else {
        level->RemoveCategory(m_pCategory.get(), true);
    }
}

void ObjectStyleSheetCmd::DeleteCategoryStep(bool forward, bool collect)
{
    if (!m_pCategory)
        return;
    if (forward) {
        ObStyleCategoryParent* level = nullptr;
        if (collect) {
            level = m_pParent ? static_cast<ObStyleCategoryParent*>(m_pParent.get())
                              : m_pSheet->FindParentOf(m_pCategory.get());
            // The cast gives null when the level is the sheet itself, so from here on a null
            // m_pOldParent means the top level, for Redo and Undo alike.
            m_pOldParent = dynamic_cast<ObStyleCategory*>(level);
            m_nIndex = level ? level->IndexOf(m_pCategory->GetId()) : -1;
        } else {
            level = m_pOldParent ? static_cast<ObStyleCategoryParent*>(m_pOldParent.get()) : m_pSheet;
        }
        // A failed removal cancels the command; otherwise Undo would insert a category that this
        // command never took out.
        if (!level || !level->RemoveCategory(m_pCategory.get(), true)) {
            m_nOperation = None;
            return;
        }
        std::vector<ObStylePtr> styles;
        // The removed category still holds its styles, so they can be gathered now. Style i uses
        // object list i, so Redo relies on the same order as on Do; three styles fill lists 0, 1
        // and 2.
        CollectStyles(*m_pCategory, styles);
        for (std::size_t i = 0; i < styles.size(); ++i) {
            DetachStyle(styles[i].get(), i, collect);
            if (m_bSendHints) {
                SendHint(m_nHint ? m_nHint : kHintCategoryDeleted, m_pCategory.get());
                SendHint(m_nHint ? m_nHint : kHintStyleDeleted, styles[i].get());
            }
        }
    } else {
        ObStyleCategoryParent* level =
            m_pOldParent ? static_cast<ObStyleCategoryParent*>(m_pOldParent.get()) : m_pSheet;
        // The category goes back first, with its styles inside, and then the objects get their
        // styles from the recorded lists.
        level->InsertCategory(m_nIndex, m_pCategory.get());
        for (std::size_t i = 0; i < m_DetachedStyles.size(); ++i)
            ReattachStyle(m_DetachedStyles[i].get(), i);
    }
}

void ObjectStyleSheetCmd::MoveCategoryStep(bool forward)
{
    if (!m_pCategory)
        return;
    ObStyleCategoryParent* target =
        m_Path.isEmpty() ? static_cast<ObStyleCategoryParent*>(m_pSheet) : m_pSheet->FindCategory(m_Path);
    // True only on the first run. For a top-level category m_pOldParent stays null, so the index,
    // no longer -1, is what keeps Redo from recording again.
    if (forward && !m_pOldParent && m_nIndex < 0) {
        ObStyleCategoryParent* level = m_pSheet->FindParentOf(m_pCategory.get());
        auto* targetCategory = dynamic_cast<ObStyleCategory*>(target);
        // Below itself would make a cycle that nothing could walk.
        const bool intoItself = targetCategory && (targetCategory == m_pCategory.get() ||
                                                   m_pCategory->FindCategoryDeep(targetCategory->GetId()));
        // A path that leads nowhere, a category outside the sheet and a move to where it already
        // is all end here, before anything has changed.
        if (!target || !level || level == target || intoItself) {
            m_nOperation = None;
            return;
        }
        RefuseDeeperThanAFileHolds(*target);
        m_pOldParent = dynamic_cast<ObStyleCategory*>(level);
        m_nIndex = level->IndexOf(m_pCategory->GetId());
    }
    if (!target)
        return;
    ObStyleCategoryParent* from =
        m_pOldParent ? static_cast<ObStyleCategoryParent*>(m_pOldParent.get()) : m_pSheet;
    if (forward) {
        // Leaves the old level before joining the new one. Undo takes the reverse path and inserts
        // at the recorded index, so the order among its old siblings returns.
        from->RemoveCategory(m_pCategory.get(), true);
        target->AddCategory(m_pCategory.get());
    } else {
        target->RemoveCategory(m_pCategory.get(), true);
        from->InsertCategory(m_nIndex, m_pCategory.get());
    }
}

void ObjectStyleSheetCmd::DetachStyle(ObStyle* style, std::size_t list, bool collect)
{
    if (collect) {
        // The lists of objects and of styles grow together, so one index fits both.
        if (m_Objects.size() <= list) {
            m_Objects.resize(list + 1);
            m_DetachedStyles.resize(list + 1);
        }
        m_Objects[list] = std::make_unique<DrawObjectArray>();
        m_DetachedStyles[list] = style;
        // On Do a single pass through the document fills the list and takes the style off the
        // objects, hence the return before the loop that Redo uses.
        ObjectStyleVisitor visitor(style, m_Objects[list].get(), nullptr, true);
        visitor.VisitDocument(m_pDocument);
        return;
    }
    if (list >= m_Objects.size())
        return;
    const DrawObjectArray& objects = *m_Objects[list];
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        if (DrawObject* object = objects.GetAt(i))
            object->SetObjectStyle(nullptr);
    }
}

void ObjectStyleSheetCmd::ReattachStyle(ObStyle* style, std::size_t list)
{
    if (list >= m_Objects.size() || !m_Objects[list])
        return;
    const DrawObjectArray& objects = *m_Objects[list];
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        if (DrawObject* object = objects.GetAt(i))
            object->SetObjectStyle(style);
    }
}

ObStyleCategoryParent* ObjectStyleSheetCmd::ParentLevel() const
{
    return m_pParent ? static_cast<ObStyleCategoryParent*>(m_pParent.get()) : m_pSheet;
}

// Undo sends the same hint as Do: undoing an added style still reports it as added. Renaming,
// hiding, moving or editing a style falls to the general change hint.
LONG ObjectStyleSheetCmd::DefaultHint() const
{
    switch (m_nOperation) {
    case AddStyle:
        return kHintStyleAdded;
    case DeleteStyle:
        return kHintStyleDeleted;
    case AddCategory:
        return kHintCategoryAdded;
    case RenameCategory:
        return kHintCategoryRenamed;
    case DeleteCategory:
    case HideCategory:
    case MoveCategory:
        return kHintCategoryDeleted;
    default:
        return kHintStyleChanged;
    }
}

void ObjectStyleSheetCmd::SendHint(LONG hint, CObject* object)
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, hint, object);
}
