#include "data/layout.h"

#include <string>
#include <tuple>

namespace kw::data {

namespace {
Control Make(std::string name, Kind kind, int page, std::string parent) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.page = page;
    c.parent = std::move(parent);
    return c;
}

struct Tab {
    const char* name;
    const char* caption;
};
constexpr Tab kTabs[] = {
    {"ts1", "ZOTA 22"},
    {"TabSheet1", "ZOTA 22 - XB1 ELITE Controler"},
    {"TabSheet6", "ZOTA 22 Instant Skills"},
    {"TabSheet8", "ZOTA 22 RIGHT STICK"},
    {"TabSheet10", "One Way Skills "},
    {"TabSheet11", "SPECIAL MODS"},
    {"TabSheet7", "ZOTA  22 - PENALTYS"},
    {"TabSheet9", "ZOTA 22 FREE KICKS"},
    {"TabSheet2", "Button Layout / Settings / Low Driven Shot"},
    {"TabSheet4", "Shot Restriction, Timed Finish, Speed Boost "},
    {"TabSheet12", "DEFENSE / OPEN UP / BRIDGE SKILL"},
    {"TabSheet5", "All Celebrations ZOTA 21"},
    {"TabSheet3", "ZOTA 17"},
    {"TabSheet38", " ZOTA 16 "},
};
}  // namespace

std::vector<Control> LayoutControls() {
    std::vector<Control> out;
    Control form = Make("FormZOTA", Kind::Form, -1, "");
    form.on(Event::Click, "").on(Event::Change, "");
    out.push_back(form);
    Control pages = Make(std::string(kPageControl), Kind::PageControl, -1, "FormZOTA");
    pages.itemIndex = 0;
    pages.on(Event::Change, "PageControl10Change");
    out.push_back(pages);
    int index = 0;
    for (const Tab& tab : kTabs) {
        Control page = Make(tab.name, Kind::Page, index++, std::string(kPageControl));
        page.caption = tab.caption;
        out.push_back(page);
    }
    out.push_back(Make("StatusBar1", Kind::StatusBar, -1, "FormZOTA"));
    for (auto [name, page, parent] : {std::tuple{"SyntaxMemo1", 9, "TabSheet4"},
                                      std::tuple{"SyntaxMemo13", 13, "TabSheet38"},
                                      std::tuple{"SyntaxMemo17", 12, "TabSheet3"}}) {
        Control memo = Make(name, Kind::Memo, page, parent);
        memo.items = {" "};
        memo.visible = std::string_view(name) != "SyntaxMemo1";
        out.push_back(memo);
    }
    return out;
}

}  // namespace kw::data
