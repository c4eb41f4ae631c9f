// kickwright-scenario FILE: plays a scenario against the program without a window.
#include <fstream>
#include <iostream>

#include "scenario.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kickwright-scenario FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    std::filesystem::path base = std::filesystem::path(argv[1]).parent_path();
    return kw::RunScenario(in, base, std::cout, std::cerr);
}
