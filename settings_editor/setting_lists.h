// The item lists of the list boxes of the prediction-settings tab; the item
// index of each is the value of its field.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

using ItemList = std::vector<std::string>;

// Captions of the ten index kinds and of the five running styles.
const ItemList& ShisuKindCaptions();
const ItemList& KyakushitsuCaptions();

// ◎ and ○ fallback: the first item names the group whose pick takes the mark.
ItemList YobiItems(const std::string& first);
// ▲ and △ kinds: the ten index kinds.
const ItemList& SanshouItems();
const ItemList& ZensouItems();
const ItemList& ZenzensouItems();
const ItemList& RotationItems();
const ItemList& JoukenListA();
const ItemList& JoukenListB();
const ItemList& JoukenListC();

// Pace page: going rules (turf and dirt), distances, scenarios, preferences.
const ItemList& ShibaGoingItems();
const ItemList& DartGoingItems();
const ItemList& ShibaKyoriItems();
const ItemList& DartKyoriItems();
const ItemList& PaceScenarioItems();
// Preference items of the pair Ｍ against other ("Ｓ" or "Ｈ").
ItemList YuusenItems(const std::string& other);

}  // namespace tavrin
