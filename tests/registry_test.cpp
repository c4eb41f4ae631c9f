// Every event the window binds must reach a handler: a name that nobody registered would make a
// click do nothing without a word. The handlers that are not written yet stand in one list; it
// shrinks as they arrive and is empty when the program is complete.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/layout.h"
#include "model/model.h"
#include "program/session.h"

namespace kw {
namespace {

// Bound in the layout, not written yet.
const std::set<std::string>& NotYetBuilt() {
    static const std::set<std::string> names = {
        // the Elite tab's generate command
        "cyAdvSpeedButton1Click",
        // the single-purpose scripts
        "cySkinButton1Click",
        "cySkinButton3Click",
        "cySkinButton4Click",
        "btnTimedFinishingClick",
        "cySkinButton5Click",
    };
    return names;
}

TEST(RegistryTest, EveryBindingReachesARegisteredHandler) {
    std::set<std::string> missing;
    for (const data::Binding& binding : data::HandlerBindings())
        if (!HandlerRegistry::find(binding.handler) && !NotYetBuilt().count(binding.handler))
            missing.insert(binding.control + " -> " + binding.handler);
    EXPECT_TRUE(missing.empty()) << "bound but not registered: "
                                 << ::testing::PrintToString(missing);
}

TEST(RegistryTest, TheNotYetBuiltListNamesOnlyBoundHandlersThatAreStillMissing) {
    std::set<std::string> bound;
    for (const data::Binding& binding : data::HandlerBindings()) bound.insert(binding.handler);
    for (const std::string& name : NotYetBuilt()) {
        EXPECT_TRUE(bound.count(name)) << name << " is bound to no control";
        EXPECT_EQ(HandlerRegistry::find(name), nullptr)
            << name << " is registered now: take it off the not-yet-built list";
    }
}

}  // namespace
}  // namespace kw
