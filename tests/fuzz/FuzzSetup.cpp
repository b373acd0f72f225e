// One-time set-up shared by the fuzz targets: the fallback faces they may use are those of the
// test fonts.conf, so that a finding reproduces on every machine.
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("FONTCONFIG_FILE", KKUUK_FUZZ_FONTS_CONF, 1);
    return 0;
}
