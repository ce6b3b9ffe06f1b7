#pragma once

struct InsertSymbol;
class CCmdTarget;
class IInsertSymbolDlg;
class VCFontMap;

// A text view that keeps a modeless Insert Symbol window: the page view and
// the story editor's view.
class InsertSymbolDlgOwner
{
public:
    virtual ~InsertSymbolDlgOwner() = default;
    // The view's window, made when first asked for.
    virtual IInsertSymbolDlg* GetInsertSymbolDlg() = 0;
    // Inserts the character in its face at the text cursor; true when done.
    virtual bool InsertSymbol(const ::InsertSymbol& symbol) = 0;
    virtual bool CanInsertSymbol() { return true; }
    // The document's fonts, for its embedded faces; null for none.
    virtual VCFontMap* GetFontMap() { return nullptr; }

protected:
    // The symbol as the picker's notification to the view's command
    // routing; true when a handler took it.
    static bool OfferToCommands(CCmdTarget& view, const ::InsertSymbol& symbol);
};
