/*
 * Passes the process's arguments to CompanionMain and exits with the status it returns.
 */
#include "cli/Companion.h"

int main(int argc, char** argv) {
    return kkuuk::CompanionMain(argc, argv);
}
