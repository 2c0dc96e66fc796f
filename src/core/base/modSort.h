#pragma once
// Module modSort: in-place ascending quicksorts of 16-bit, 32-bit and text arrays.
#include <cstdint>
#include <string>
#include <vector>

namespace modSort {

void QuickSortInteger(std::vector<std::int16_t>& a, int lo, int hi);
void QuickSortLong(std::vector<std::int32_t>& a, int lo, int hi);
// By character codes: "Z" comes before "a".
void QuickSortString(std::vector<std::string>& a, int lo, int hi);
void SortStringArray(std::vector<std::string>& a);

} // namespace modSort
