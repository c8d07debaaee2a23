// The trace log, and assertions that report through it. A failed assertion never stops the cabinet.
#pragma once

// Writes one line, stamped with the date and time. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void CmnTrace(const char* format, ...);

// A developer's message, which the shipped program does not print.
[[gnu::format(printf, 1, 2)]] inline void DebugTrace(const char* /*format*/, ...) {}

// Each answers whether the check held.
bool CmnAssert(bool holds, const char* file, int line);
bool CmnNullAssert(const void* pointer, const char* file, int line);
bool CmnMinMaxAssert(int min, int value, int max, const char* file, int line);    // min <= value <= max
bool CmnMinMaxLtAssert(int min, int value, int max, const char* file, int line);  // min <= value < max

#define CMN_ASSERT(holds) CmnAssert((holds), __FILE__, __LINE__)
#define CMN_NULL_ASSERT(pointer) CmnNullAssert((pointer), __FILE__, __LINE__)
#define CMN_MINMAX_ASSERT(min, value, max) CmnMinMaxAssert((min), (value), (max), __FILE__, __LINE__)
#define CMN_MINMAXLT_ASSERT(min, value, max) CmnMinMaxLtAssert((min), (value), (max), __FILE__, __LINE__)
