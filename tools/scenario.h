// Plays a scenario file against the program without a window and prints the transcript of
// everything the program hands to the platform.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace kw {

// Runs the scenario read from `in`; `baseDir` resolves relative settings paths. Returns the exit
// status: 0 when the scenario ran to its end, 2 when a line could not be run (the message on
// `err` names the line number).
int RunScenario(std::istream& in, const std::filesystem::path& baseDir, std::ostream& out,
                std::ostream& err);

}  // namespace kw
