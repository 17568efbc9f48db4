#pragma once
// The lists of DataController hold their records by shared handle: a lookup hands out the live record,
// and a screen that keeps it keeps it valid even when a load or a restore replaces the whole list.
#include <memory>
#include <vector>

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
