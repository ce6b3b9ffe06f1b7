#pragma once

#include <memory>
#include <vector>

#include "model/visitors/Visitor.h"

class Hyperlink;
class HyperlinkTree;

// The links held inside objects rather than on them: the messages of a
// marquee, the action of a web form; and the navigation bars of the custom
// kind. For the hyperlink manager, the site manager's link list and the
// link repair after a page is deleted. The marquee, form and bar classes
// live above this library: theirs installs how each kind is read.
class InternalHyperlinkVisitor : public Visitor
{
public:
    struct LinkRecord
    {
        int Index = 0;
        DrawObject* Object = nullptr;
        Hyperlink* Link = nullptr;
    };
    // Each holds one navigation bar.
    struct NavBarRecord
    {
        DrawObject* Bar = nullptr;
    };

    enum class Kind
    {
        AnimatedMarquee,
        WebForm,
        Count
    };
    // Hands the kind's links to AddLink.
    using LinkReader = void (*)(DrawObject* object, InternalHyperlinkVisitor& visitor);
    static void SetLinkReader(Kind kind, LinkReader reader);
    // Whether a bar (not a script bar) is of the custom kind.
    using BarTest = bool (*)(DrawObject* bar);
    static void SetCustomBarTest(BarTest test);
    static bool IsCustomBar(DrawObject* bar);
    // A custom bar's link tree (null for none), and the exchange that gives
    // the bar a tree and hands back the one it held, deleting neither.
    using BarTreeReader = HyperlinkTree* (*)(DrawObject* bar);
    using BarTreeExchange = HyperlinkTree* (*)(DrawObject* bar, HyperlinkTree* tree);
    static void SetBarTreeAccess(BarTreeReader reader, BarTreeExchange exchange);
    static HyperlinkTree* GetBarTree(DrawObject* bar);
    static HyperlinkTree* ExchangeBarTree(DrawObject* bar, HyperlinkTree* tree);

    InternalHyperlinkVisitor() = default;
    ~InternalHyperlinkVisitor() override = default;

    // Both lists emptied, then the document walked.
    void Collect(IDornelDoc* document);
    void Clear();

    int VisitAnimatedMarqueeObject(AnimatedMarqueeObject* object) override;
    int VisitWebFormObject(WebFormObject* object) override;
    // The bar's contents are walked too.
    int VisitNavBarObject(NavBarObject* object) override;
    int VisitScriptNavBarObject(ScriptNavBarObject* object) override;

    virtual void AddLink(int index, DrawObject* object, Hyperlink* link);

    std::vector<std::unique_ptr<LinkRecord>> Links;
    std::vector<std::unique_ptr<NavBarRecord>> NavBars;

private:
    static int Read(Kind kind, DrawObject* object, InternalHyperlinkVisitor& visitor);
};
