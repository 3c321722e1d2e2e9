// CDayView: the Day view: one day block for the day date at y = 5, its date bar always drawn.
// The day date moves with the day bar, the view's Back and Forward, and taps in other views.
#pragma once

#include "views/dates/datesareabase.h"

class CDayView : public CDatesAreaBase
{
public:
    static constexpr int kTop = 5;

    explicit CDayView(const CDatesEnv &env) : CDatesAreaBase(env) {}

    // Up in the Day view reached from another view goes back to that view.
    bool key(int qtKey) override;

protected:
    CDayBlock::Result layoutDays(const CDatesContext &ctx, const CDayBlock::Visitor &visit) override;
};
