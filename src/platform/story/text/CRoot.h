#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"

class VCFontMap;

namespace Story {

class CEventRouter;
class IHyphenator;
class CMailMergeProvider;
class CSelection;
class CSpell;
class CStory;
class CStyleSheet;

// The owner of all stories of a document, in order. Temporary stories
// (scratch text of commands and dialogs) are held like the others but never
// written. The program derives its own root and overrides the hooks.
class CRoot : public VCObject
{
    DECLARE_SERIAL(CRoot)
public:
    CRoot();
    ~CRoot() override;
    CRoot(const CRoot&) = delete;
    CRoot& operator=(const CRoot&) = delete;

    // A story in another root is refused (std::invalid_argument); Insert
    // takes an index from 0 to the count (std::out_of_range).
    virtual void Append(const Kernel::CPtr<CStory>& story);
    virtual void Insert(int index, const Kernel::CPtr<CStory>& story);
    // False when the story is not in this root.
    virtual bool Remove(CStory* story);
    virtual bool Remove(int index);
    // A new story of the class standing for the engine's, appended.
    Kernel::CPtr<CStory> NewStory(bool temporary = false);

    int GetStoryCount() const { return int(m_stories.size()); }
    // Throws std::out_of_range for an index outside the list.
    CStory* GetStory(int index) const;
    // -1 when the story is not in this root.
    int GetStoryIndex(const CStory* story) const;
    std::vector<CStory*> GetPermanentStories() const;
    std::vector<CStory*> GetTemporaryStories() const;

    // The text styles of every story here; changing a style re-resolves
    // the text of this root.
    CStyleSheet* GetStyleSheet() const { return m_styleSheet.get(); }

    // Where the root's events go; never null. Setting null puts back a
    // router of the engine's own.
    CEventRouter* GetEventRouter() const { return m_eventRouter.get(); }
    virtual void SetEventRouter(CEventRouter* router);
    // The document's font substitutions and embedded fonts; never null.
    VCFontMap* GetFontMap() const { return m_fontMap.get(); }
    // Setting null puts back an empty map. Either way OnFontMapChanged runs.
    void SetFontMap(VCFontMap* map);
    // Called after the font map or its contents changed.
    virtual void OnFontMapChanged();

    // What hyphenates the words of this root's text; null, the start, for
    // none. Shared: one hyphenator serves every document.
    const IHyphenator* GetHyphenator() const { return m_hyphenator.get(); }
    virtual void SetHyphenator(std::shared_ptr<const IHyphenator> hyphenator) { m_hyphenator = std::move(hyphenator); }

    // What checks the spelling of this root's words as they are composed;
    // null for nothing. Checking also needs to be enabled (the start).
    CSpell* GetSpellChecker() const { return m_spellChecker.get(); }
    virtual void SetSpellChecker(CSpell* checker);
    bool IsSpellCheckEnabled() const { return m_bSpellCheck && m_spellChecker; }
    void SetSpellCheckEnabled(bool enabled) { m_bSpellCheck = enabled; }

    // Selections that follow the text of this root. A tracking selection
    // made on the root adds itself and removes itself when it goes;
    // selections still alive when the root goes lose their root.
    void AppendSelection(CSelection* selection);
    void RemoveSelection(CSelection* selection);
    const std::vector<CSelection*>& GetSelections() const { return m_selections; }
    // A new selection of this root, without a position.
    std::unique_ptr<CSelection> NewRootSelection();

    // Hooks the program overrides.
    virtual CMailMergeProvider* GetMergeProvider() const { return nullptr; }
    virtual CSelection* GetActiveSelection() const { return nullptr; }
    // Lets the program add its own objects to the archive's object map
    // before stories are written or read.
    virtual void MapDocumentObjects(CArchive& ar) {}
    // Hands each story just read to the program.
    virtual void BindLoadedObject(CObject* object) {}
    // Held around every change of this root's text (re-entrant): drawing
    // threads read composed lines, which point into the text, under the
    // same lock.
    virtual void LockRendering() {}
    virtual void UnlockRendering() {}

    // The permanent stories; reading replaces every story, temporary ones
    // included, and loses nothing when the archive is bad.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetOutputRuntimeClassName() const override { return "Story::CRoot"; }

private:
    void Replace(std::vector<Kernel::CPtr<CStory>> stories);

    std::vector<Kernel::CPtr<CStory>> m_stories;
    std::unique_ptr<CStyleSheet> m_styleSheet;
    std::vector<CSelection*> m_selections;
    Kernel::CPtr<CEventRouter> m_eventRouter;
    Kernel::CPtr<VCFontMap> m_fontMap;
    std::shared_ptr<const IHyphenator> m_hyphenator;
    Kernel::CPtr<CSpell> m_spellChecker;
    bool m_bSpellCheck = true;
};

} // namespace Story
