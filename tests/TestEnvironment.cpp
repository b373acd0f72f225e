// The environment every test of this program runs in, however it is started. ctest's ENVIRONMENT
// property cannot carry it: gtest_discover_tests keeps only the first variable of the list.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
    // Baekmuk is then the only fallback face, so that the tests give the same result everywhere.
    setenv("FONTCONFIG_FILE", KKUUK_TEST_FONTCONFIG_FILE, 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    return true;
}();

}  // namespace
