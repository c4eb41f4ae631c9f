// The list copy menu's edges and the help texts; the commands' main roads are in the scenario
// tests/scenarios/commands.scn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/web_settings.h"
#include "support/recorded_session.h"

namespace kw {
namespace {

class CommandsTest : public ::testing::Test, protected test::RecordedSession {
protected:
    CommandsTest() { session_.startUp(); }
};

TEST_F(CommandsTest, EachListOfTheMenuCopiesItsFocusedItem) {
    transcript();
    for (const char* list :
         {"lst1", "SkillsList_ZOTA18", "LBOneWaySkills", "LMDTextListBox4", "LMDTextListBox1"}) {
        Control& c = at(list);
        c.itemIndex = 3;
        session_.rightClick(c);
        session_.menu(at("Copy1"));
        EXPECT_EQ(platform_.clipboard(), c.items[3]) << list;
        session_.menu(at("CopyAll1"));
        EXPECT_EQ(SplitCrLf(platform_.clipboard()).size(), c.items.size() + 1) << list;
    }
    EXPECT_EQ(platform_.minimiseCount(), 0);
    EXPECT_EQ(transcript().find("@@ message"), std::string::npos);
}

TEST_F(CommandsTest, CopyWithNoFocusedItemShowsTheListIndexError) {
    at("SkillsList_ZOTA18").itemIndex = -1;
    session_.rightClick(at("SkillsList_ZOTA18"));
    transcript();
    session_.menu(at("Copy1"));
    EXPECT_EQ(transcript(), "@@ message error Kickwright\nList index out of bounds (-1)\n@@ end\n");
    EXPECT_EQ(platform_.clipboard(), "");
}

TEST_F(CommandsTest, TheMenuWithoutItsListCopiesNothing) {
    transcript();
    session_.menu(at("Copy1"));                  // never opened on a list
    session_.rightClick(at("LMDTextListBox2"));  // a list without the copy menu
    session_.menu(at("CopyAll1"));
    EXPECT_EQ(transcript(), "");
}

TEST_F(CommandsTest, TheHelpTextsAreOurOwnAndShowOnlyWhileToggledOn) {
    const Control& ultimate = at("SyMemoRead");
    const Control& dynamic = at("SyntaxMemo2");
    EXPECT_EQ(ultimate.items.size(), 19u);
    EXPECT_EQ(dynamic.items.size(), 14u);
    EXPECT_EQ(dynamic.items[0], " How it works  ");
    EXPECT_FALSE(ultimate.visible);
    EXPECT_FALSE(dynamic.visible);
    session_.click(at("LMDSpeedButton6"));
    EXPECT_TRUE(dynamic.visible);
    EXPECT_FALSE(ultimate.visible);
    session_.click(at("LMDSpeedButton6"));
    EXPECT_FALSE(dynamic.visible);
}

// A link whose address is no web address opens nothing; a box says so and names the setting and
// the address, which came from the settings file: letters beyond ASCII show as themselves, control
// and format characters and bytes that are no UTF-8 as "?", and a long address is cut to its first
// 197 characters and "...".
TEST_F(CommandsTest, ALinkThatIsNoWebAddressIsRefusedInABoxThatNamesIt) {
    const std::string longTail(300, 'x');
    const struct {
        const char* link;
        WebSetting setting;
        std::string address;
        std::string shown;  // "" for an address that opens
    } cases[] = {
        {"LMDLImage14", WebSetting::Forum, "file:///etc/passwd",
         "[Links] Forum=file:///etc/passwd"},
        {"LMDLImage15", WebSetting::Donation, "javascript:alert(1)",
         "[Links] Donation=javascript:alert(1)"},
        {"cySkinButton6", WebSetting::Tutorial1, "", "[Links] Tutorial1="},
        {"ButtonLayout", WebSetting::Tutorial8, "https://a.example/\x1B[2J\tb\xC3\xA9" + longTail,
         "[Links] Tutorial8=https://a.example/?[2J?b\xC3\xA9" + longTail.substr(0, 197 - 25) +
             "..."},
        {"LMDLImage14", WebSetting::Forum, "file:///ex\u00E4mple/\u202Etxt.exe\xC3",
         "[Links] Forum=file:///ex\u00E4mple/?txt.exe?"},
        {"cySkinButton13", WebSetting::Tutorial7, "https://a.example/celebrations", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        session_.web.set(c.setting, c.address);
        transcript();
        session_.click(at(c.link));
        EXPECT_EQ(transcript(),
                  c.shown.empty()
                      ? "@@ open-url " + c.address + "\n"
                      : "@@ message warning Kickwright\nThis link was not opened: only web "
                        "addresses, http:// or https:// with no blanks or control characters, go "
                        "to the browser.\n\n" +
                            c.shown +
                            "\n\nCorrect the address in the settings file while the program is "
                            "closed.\n@@ end\n");
    }
}

}  // namespace
}  // namespace kw
