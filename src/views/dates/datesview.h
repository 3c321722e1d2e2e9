// CDatesView: the Dates view: day blocks for today through today + VIEWAHEAD, stacked from
// y = 5, or "No Upcoming Appointments..." when none of them has anything to show. Its measured
// height is kept until invalidate() and is the picture's scroll extent.
#pragma once

#include "views/dates/datesareabase.h"

class CDatesView : public CDatesAreaBase
{
public:
    static constexpr int kTop = 5;

    explicit CDatesView(const CDatesEnv &env) : CDatesAreaBase(env) {}

    int pictureHeight(int clientWidth) override;
    void paint(ICanvas &canvas, int clientWidth) override;
    void invalidate() override { m_cached = false; }

protected:
    CDayBlock::Result layoutDays(const CDatesContext &ctx, const CDayBlock::Visitor &visit) override;

private:
    bool m_cached = false;
    int m_cachedHeight = 0;
    int m_cachedWidth = 0;
};
