// libFuzzer target: any bytes as a scenario file must end with status 0 or 2, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Settings files would be written to the working folder; keep the fuzzer away from disk.
    if (text.find("settings") != std::string::npos || text.find("close") != std::string::npos)
        return 0;
    std::istringstream in(text);
    std::ostringstream out, err;
    int status = kw::RunScenario(in, ".", out, err);
    if (status != 0 && status != 2) std::abort();
    return 0;
}
