#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "Companion.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        return kkuuk::RunCompanion(arguments, std::cin, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "kkuuk-banner: " << error.what() << '\n';
        return kkuuk::kExitUnusableInput;
    }
}
