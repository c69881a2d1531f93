/*
 * Shows the remaining time of the two bonuses and fits their column to the number that run.
 * SetData starts the panel: it sizes the column, subscribes to the open and close messages and
 * shows the root; ClearData undoes the last two. Each message shows or hides one item and then
 * calls Layout. Update, called from outside, rewrites the texts at intervals.
 */
#include "ui/TimePanelProxy.h"

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "engine/time/Time.h"
#include "scene/Controls.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* PANEL = "TimePanelProxy";
}

TimeProgressView::TimeProgressView(engine::SceneObject* go, FlyRewardType type) : root(go), FLyType(type) {
    using T = TimeProgressView;
    static const panel::Controls<T> controls = {
        {"Icon", &T::imgIcon, "image"},
        {"Text", &T::txtTime, "label"},
    };
    panel::FindControls(*this, go, controls, PANEL);
    Util::SetExpandActive(root, false);
}

void TimeProgressView::Show(bool show) {
    IsShow = show;
    Util::SetExpandActive(root, show);
    // Written at once, so a newly shown item does not display an old time until the next periodic
    // refresh.
    Refresh();
}

void TimeProgressView::Refresh() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    // Read afresh from the factories each time, so the text cannot drift from the real remaining
    // time.
    int seconds = FLyType == FlyRewardType::Boost ? factories.GetBoostTime() : factories.GetCollectTime();
    Util::SetText(txtTime, ToolMgr::Instance().GetTimeDesc(static_cast<float>(seconds), true));
}

TimePanelProxy::TimePanelProxy(engine::SceneObject* go) : root(go) {
    // Without a root there are no items, and Update returns at its first test.
    if (!root) return;
    rect = engine::RectTransform::Of(root);
    gridLayout = root->GetComponent<engine::GridLayoutGroup>();
    viewList.push_back(std::make_unique<TimeProgressView>(panel::Child(root, "AutoCollect", PANEL), FlyRewardType::AutoCollect));
    viewList.push_back(std::make_unique<TimeProgressView>(panel::Child(root, "Boost", PANEL), FlyRewardType::Boost));
    Util::SetExpandActive(root, false);
}

TimePanelProxy::~TimePanelProxy() = default;

void TimePanelProxy::SetData() {
    Layout();
    // Call ClearData before calling SetData again, or a second pair of subscriptions is added to
    // the first.
    subs_ += Send::Instance().Subscribe<SendType::AutoCollectOpen>(this, &TimePanelProxy::AutoCollectOpen);
    subs_ += Send::Instance().Subscribe<SendType::SpeedBoostOpen>(this, &TimePanelProxy::SpeedBoostOpen);
    Util::SetExpandActive(root, true);
}

void TimePanelProxy::ClearData() {
    subs_.Reset();
    Util::SetExpandActive(root, false);
}

TimeProgressView* TimePanelProxy::ViewOf(FlyRewardType type) const {
    for (const auto& v : viewList)
        if (v->FLyType == type) return v.get();
    return nullptr;
}

void TimePanelProxy::AutoCollectOpen(const AutoCollectOpenArgs& args) {
    if (TimeProgressView* v = ViewOf(FlyRewardType::AutoCollect)) v->Show(args.open);
    Layout();
}

void TimePanelProxy::SpeedBoostOpen(const SpeedBoostOpenArgs& args) {
    if (TimeProgressView* v = ViewOf(FlyRewardType::Boost)) v->Show(args.open);
    Layout();
}

void TimePanelProxy::Layout() {
    int count = 0;
    for (const auto& v : viewList)
        if (v->IsShow) ++count;
    // activeCount starts at -1, which no count equals, so the first call sizes the column even
    // with nothing running. Later calls do work only when the count changes.
    if (count == activeCount) return;
    activeCount = count;
    panel::SetColumnRows(rect, gridLayout, count);
}

void TimePanelProxy::Update() {
    if (!root || !root->ActiveInHierarchy()) return;
    // Time gathers only while the panel is visible in the hierarchy.
    curTime += engine::Time::DeltaTime();
    if (curTime < refreshTime) return;
    // The part beyond the interval is dropped, so refreshes come up to a frame late; that affects
    // only when the text is rewritten, not the time it shows.
    curTime = 0;
    for (const auto& v : viewList) v->Refresh();
}
