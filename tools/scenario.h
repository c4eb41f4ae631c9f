// Plays a scenario file against the program without a window and prints the transcript of
// everything the program hands to the platform.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace kw {

class RecordingPlatform;
class Session;

// A scenario line that cannot be run: an unknown command or control, a malformed line.
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays a scenario line by line, for tests that choose each line from the program's state: the
// same commands and transcript as RunScenario. A `restart` line replaces the program, so take
// session() anew after each line.
class ScenarioPlayer {
public:
    ScenarioPlayer(const std::filesystem::path& baseDir, std::ostream& out, std::ostream& err);
    ~ScenarioPlayer();
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    // Runs one line; throws ScenarioError when it cannot be run.
    void run(std::string_view line);
    // The program the scenario drives now.
    Session& session();
    RecordingPlatform& platform();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs the scenario read from `in`; `baseDir` resolves relative settings paths. Returns the exit
// status: 0 when the scenario ran to its end, 2 when a line could not be run (the message on
// `err` names the line number).
int RunScenario(std::istream& in, const std::filesystem::path& baseDir, std::ostream& out,
                std::ostream& err);

}  // namespace kw
