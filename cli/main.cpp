#include <iostream>
#include "BuildBanner.h"
int main(int argc, char** argv) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(argc > 1 ? argv[1] : "즐", view);
    for (auto& l : view.Lines()) std::cout << l << "\n";
}
