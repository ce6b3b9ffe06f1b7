#pragma once

#include "platform/mfc/CObject.h"

// A progress counter: a range, a position moved by steps, an enable count,
// and an attached sub-progress that runs its own range inside a share of
// this one's steps. While a child is attached, the setters act on the
// innermost child, so code that only knows the outer object reports into
// the part being done.
class VCProgress : public CObject
{
public:
    VCProgress() = default;
    VCProgress(int min, int max, int step) : m_nMin(min), m_nMax(max), m_nPos(min), m_nStep(step) {}
    ~VCProgress() override = default;

    VCProgress(const VCProgress&) = delete;
    VCProgress& operator=(const VCProgress&) = delete;

    // Attaches child to the innermost progress, worth share of its steps;
    // returns the progress it went to.
    virtual VCProgress* AttachChild(VCProgress* child, int share);
    // Takes the innermost child off its owner; with advance the owner moves
    // past the child's whole share. Returns the child, null when none.
    virtual VCProgress* DetachChild(bool advance);
    virtual void SetForward(bool forward);
    virtual void Reset();
    virtual void SetDefaultRange() { SetRange(0, 100, 1); }
    virtual void SetRange(int min, int max, int step);
    virtual void ExtendRange(int steps);
    virtual void Start() { Reset(); }
    virtual void Finish();
    virtual void Step();
    virtual void Advance(int steps);
    // Returns whether it is still enabled.
    virtual bool Disable(bool all);
    virtual bool Enable(bool all);
    virtual void SetMin(int value);
    virtual void SetMax(int value);
    virtual void SetStep(int value);
    virtual void SetPos(int value);
    virtual int GetMin() const { return m_nMin; }
    virtual int GetMax() const { return m_nMax; }
    virtual int GetStep() const { return m_nStep; }
    // Own position plus the child's progress scaled into its share.
    virtual int GetPos() const;
    virtual int GetRawPos() const { return m_nPos; }
    // The position through the range (child included) as a part of scale.
    virtual int GetScaledPos(int scale) const;
    virtual int GetTargetPos() const;

    bool IsEnabled() const { return m_nEnableCount > 0; }
    VCProgress* GetChild() const { return m_pChild; }
    VCProgress* GetOwner() const { return m_pOwner; }
    int GetShare() const { return m_nShare; }

protected:
    // Where setters go: null while disabled (unless forced), else the
    // innermost attached child, else this.
    VCProgress* Target(bool forced = false);
    const VCProgress* Target(bool forced = false) const;

private:
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPos = 0;
    int m_nStep = 1;
    VCProgress* m_pChild = nullptr;
    int m_nShare = 0;
    bool m_bForward = false;
    VCProgress* m_pOwner = nullptr;
    int m_nEnableCount = 1;
};
