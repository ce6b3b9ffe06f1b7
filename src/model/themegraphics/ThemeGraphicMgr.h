#pragma once

#include <memory>
#include <set>

#include "model/Spread.h"
#include "model/themegraphics/ThemeGraphicParams.h"

class Layer;
class ThemeGraphic;
class ThemeGraphicSet;
class TreeConnection;

// The document's theme-graphic store: a spread never shown, whose one layer
// holds the sets, each holding its definitions, with the document-wide
// values every set falls back on. It adopts the definitions that arrive
// with read or pasted objects, merging copies of one graphic into one, and
// drops what nothing uses once the document has been read or written.
class ThemeGraphicMgr : public Spread
{
    DECLARE_SERIAL(ThemeGraphicMgr)

public:
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicMgr>& GetAttributeTable();

    ThemeGraphicMgr();
    ThemeGraphicMgr(IDornelDoc* document, int number);
    // The pending copies are deleted with the store.
    ~ThemeGraphicMgr() override;

    Layer* GetStoreLayer();
    ThemeGraphicSet* AddSet(const CString& name);
    // Names match exactly, case and all.
    ThemeGraphicSet* FindSet(const CString& name, bool create);
    static ThemeGraphic* FindGraphic(IDornelDoc* document, const CString& setName, const CString& graphicName);

    // Makes *definition a definition of the store: an equal id already here
    // replaces it (the loaded copy deleted, or kept pending with
    // keepDuplicate); otherwise it joins its set. False, with nothing
    // changed, when the set already holds another graphic of its name.
    bool Register(ThemeGraphic** definition, const CString& setName, bool keepDuplicate, bool forceNew);
    // Register, renaming "%s (Copy %d)" until it is taken.
    void RegisterRenaming(ThemeGraphic** definition, const CString& setName);
    // Disconnected from its set; the record reconnects or deletes it.
    std::unique_ptr<TreeConnection> RemoveGraphic(ThemeGraphic* definition);
    void RestoreGraphic(TreeConnection& record);
    void PurgePending();
    // Sets each use count from the users in the document; with empty undo
    // and redo, drops the unused definitions and the sets left empty.
    void RecountUses();
    std::size_t GetPendingCount() const { return m_pending.size(); }
    // Deletes a definition read from an archive that neither a set nor the
    // pending copies hold (a read that failed before it was handed over);
    // one they hold is left alone.
    void DiscardUnregistered(ThemeGraphic* definition);

    ThemeGraphicParams& GetParams() { return m_params; }
    // No set and no document-wide value.
    bool IsEmpty();

    void CopyFrom(const DrawObject* other) override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void NotifyViews();

    ThemeGraphicParams m_params;
    std::set<ThemeGraphic*> m_pending;
};
