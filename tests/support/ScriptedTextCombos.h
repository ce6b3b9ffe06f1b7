#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/gdi/fonts/VCFont.h"
#include "text/commands/ITextToolbarCombo.h"

// A combo as the user leaves it: what is pointed at or chosen, and what
// the helper made it show.
class ScriptedTextCombo : public ITextToolbarCombo
{
public:
    bool HasFocus() const override { return focus; }
    bool IsDroppedDown() const override { return dropped; }
    bool IsHotHover() const override { return hot; }
    void SetEditText(const CString& text) override { edit = text; }
    void SelectNone() override { selected = CString(); }
    void SetEditOutput(bool on) override { output = on; }
    void SelectItem(const CString& text, bool isEmbedded) override
    {
        selected = text;
        embedded = isEmbedded;
    }
    bool HasItem(const CString& text) const override
    {
        return std::find(items.begin(), items.end(), text) != items.end();
    }
    void AddItem(const CString& text, bool, const Story::CStyleSheet*) override { items.push_back(text); }
    void ClearItems(const Story::CStyleSheet*) override { items.clear(); }
    int GetItemCount() const override { return int(items.size()); }
    CString GetItemText(int index) const override { return items.at(size_t(index)); }
    void DeleteItem(int index) override { items.erase(items.begin() + index); }
    void SetUnit(int unitType) override { unit = unitType; }
    void ShowSize(double points) override { shownSize = points; }
    CString GetEntryText(bool pointed) const override { return pointed ? pointedText : chosenText; }
    bool GetEntryFont(VCFont& font, bool pointed) const override
    {
        LOGFONT log;
        log.lfFaceName = pointed ? pointedText : chosenText;
        font = VCFont(log, false, VCFont::WebUnknown);
        return !log.lfFaceName.IsEmpty();
    }
    bool ReadSize(double& points, bool pointed) const override
    {
        bool ok = false;
        points = (pointed ? pointedText : chosenText).ToQString().toDouble(&ok);
        return ok;
    }

    bool focus = false;
    bool dropped = false;
    bool hot = true;
    bool output = true;
    bool embedded = false;
    int unit = -1;
    double shownSize = -1;
    CString edit = CString(u"unchanged");
    CString selected;
    CString pointedText;
    CString chosenText;
    std::vector<CString> items;
};

// The toolbar's three combos for one test.
struct ScriptedTextCombos
{
    enum : UINT
    {
        kFont = 35108,
        kSize = 35111,
        kStyle = 35112,
    };
    ScriptedTextCombos()
    {
        ITextToolbarCombo::SetFinder([this](UINT id) -> ITextToolbarCombo* {
            auto found = combos.find(id);
            return found == combos.end() ? nullptr : &found->second;
        });
    }
    ~ScriptedTextCombos() { ITextToolbarCombo::SetFinder(nullptr); }
    ScriptedTextCombo& operator[](UINT id) { return combos[id]; }
    std::map<UINT, ScriptedTextCombo> combos{{kFont, {}}, {kSize, {}}, {kStyle, {}}};
};
