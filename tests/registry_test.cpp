// Every event the window binds reaches a handler, each handler name is registered once, and a
// name that nothing registered stops the action that ran it with an error instead of doing
// nothing without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "data/layout.h"
#include "model/model.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/temp_files.h"

namespace kw {
namespace {

TEST(RegistryTest, EveryBindingReachesARegisteredHandler) {
    std::set<std::string> missing;
    for (const data::Binding& binding : data::HandlerBindings())
        if (!HandlerRegistry::find(binding.handler))
            missing.insert(binding.control + " -> " + binding.handler);
    EXPECT_TRUE(missing.empty()) << "bound but not registered: "
                                 << ::testing::PrintToString(missing);
}

void DoesNothing(Session&, Control*) {}

TEST(RegistryTest, ASecondRegistrationOfANameIsRefused) {
    const Handler original = HandlerRegistry::find("FormCreate");
    ASSERT_NE(original, nullptr);
    EXPECT_THROW(HandlerRegistry::add("FormCreate", DoesNothing), HandlerError);
    EXPECT_THROW(HandlerRegistry::add("FORMCREATE", DoesNothing), HandlerError);
    EXPECT_EQ(HandlerRegistry::find("formcreate"), original);
    // Only a registered name can be replaced.
    EXPECT_THROW(HandlerRegistry::replace("NoSuchHandlerClick", DoesNothing), HandlerError);
    EXPECT_EQ(HandlerRegistry::find("NoSuchHandlerClick"), nullptr);
}

// A program linked with two handlers of one name stops as it starts, before its window could
// open, and says which name it is.
TEST(RegistryTest, ADuplicatedHandlerNameStopsTheProgramAtStart) {
    test::TempDir dir;
    const std::string command =
        std::string(KW_DUPLICATE_HANDLER_PROBE) + " >" + (dir / "out").string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program started";
    EXPECT_NE(test::ReadFile(dir / "out").find("the handler name FormCreate is registered twice"),
              std::string::npos)
        << test::ReadFile(dir / "out");
}

TEST(RegistryTest, RunningAnUnknownNameIsAnErrorOfItsAction) {
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    EXPECT_FALSE(session.knowsHandler("btn2Clik"));
    EXPECT_THROW(session.run("btn2Clik", nullptr), HandlerError);
    // As a user action, the error reaches the error box and the program goes on.
    session.call("btn2Clik");
    EXPECT_EQ(out.str(),
              "@@ message error Kickwright\n" +
                  ErrorBoxText(HandlerError("no handler is registered under the name btn2Clik")) +
                  "\n@@ end\n");
}

}  // namespace
}  // namespace kw
