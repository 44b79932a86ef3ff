#pragma once

#include "casting/caststate.h"

#include <initializer_list>

// Marks that hold the given line values from line 1 up; the slots after
// them stay empty.
template<typename Values> Marks marksFrom(const Values &values)
{
    Marks marks{};
    int slot = 0;
    for (int value : values)
        marks[slot++] = LineValue(value);
    return marks;
}

inline Marks marksOf(std::initializer_list<int> values)
{
    return marksFrom(values);
}
