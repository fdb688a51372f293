// The careers of the horse window's two panes (views/uma_panes.h): each
// pane loaded from its request and the store. The horse explorer reads
// them too. Loaded as of the request's date (UmaMode 0) or as of the latest
// data (1).
#pragma once

#include <functional>
#include <string>

#include "store/store_faults.h"
#include "views/uma_panes.h"

namespace tavrin {

// Fills pane (1 or 2) from its request and the store; an empty name only
// clears the rows. UIReady is clear meanwhile; pump, when set, is called
// once per race (the window that asked keeps its messages going).
// What it met of damaged store files is returned for the window to tell: a
// damaged race index shows no row, a race that a damaged day file touches
// shows none of its own, and then no runs are said to be missing from the
// service's data.
StoreFaults LoadUmaPane(int pane, const std::function<void()>& pump = {});

// The sale price text of an HS record: price in 10,000 yen and "万"; empty
// for no price.
std::string ShikaText(const std::string& hsRecord);

}  // namespace tavrin
