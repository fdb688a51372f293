// Saving the working prediction setting, and the table entry of a new setting.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// With the table full: says so and gives true.
bool RefuseWhenTableFull();

// Appends an entry named name (12 bytes), selects it in YosouSetteiNo, the
// settings file and the three boxes; its number.
std::int32_t AddYosouEntry(const std::string& name);

// Removes the last entry again and selects selectNo.
void DropLastYosouEntry(std::int32_t selectNo);

// Loads the selected setting into the working setting, applies it to the
// open race and predicts again (without a question).
void ReloadAndPredict();

}  // namespace tavrin
