#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Stops the fuzzer with a message when something that must always hold does not.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// Longer inputs teach the fuzzers nothing new and only slow them down.
inline constexpr std::size_t kMaxInputBytes = 4096;
