// The home tab's own handlers: this week's race card, the WIN5 planner, the
// data update and a press on the tab.
// Each but HomeShtMouseDown returns at once while UIReady is clear.
#pragma once

namespace tavrin {

// "今週の出馬表を開く": without a completed set-up a message; otherwise the
// year's race-day list completed, this week's day chosen (ChooseKonshuuDay,
// home/konshuu_day.h) from it, the special registrations and the clock,
// loaded and shown on the race-card tab. With nothing to open, the race-day
// picker instead.
void HMKonshuuBtnClick();

// "WIN5": without an open card the race-day picker first; refused with a
// message when still none is open or the card is of expected runners;
// otherwise the race-card tab to the front and the WIN5 planner.
void Win5BtnClick();

// "データ更新": the data update, telling the user when nothing is new; the
// watch lists rebuilt when anything was imported.
void NRTourokuBtnClick();

// A press on the tab's free area: the focus to the main page control and
// the favourites grids back on their blank last rows.
void HomeShtMouseDown();

}  // namespace tavrin
