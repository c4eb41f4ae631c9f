#include "data/consoles.h"

#include <array>

#include "model/model.h"

namespace kw::data {

namespace {

constexpr std::array<std::string_view, 4> kPictures = {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4",
                                                       "LMDImg_PS3"};

constexpr std::string_view kRefilled[] = {
    "cb_BL_1",
    "cb_BL_2",
    "cb_BL_3",
    "cb_BL_4",
    "cb_BL_5",
    "cb_BL_6",
    "cb_BL_7",
    "cb_BL_8",
    "cb_ControllerInput1",
    "cb_ControllerInput2",
    "cb_ControllerInput3",
    "cb_ControllerInput4",
    "cb_ControllerInput5",
    "cb_ControllerInput6",
    "cb_ControllerInput12",
    "cb_ControllerInput13",
    "cb_ControllerInput14",
    "cb_ControllerInput15",
    "cb_ControllerInput16",
    "cb_ControllerInput17",
    "cb_ControllerInput18",
    "cb_ControllerInput19",
    "XBOXElite_1",
    "XBOXElite_2",
    "XBOXElite_3",
    "XBOXElite_4",
    "Z17_CtrInput1",
    "Z17_CtrInput2",
    "Z17_CtrInput3",
    "Z17_CtrInput4",
    "Z17_CtrInput5",
    "Z17_CtrInput6",
    "Z17_CtrInput7",
    "Z17_CtrInput8",
    "Z17_CtrInput9",
    "Z17_CtrInput10",
    "Z17_CtrInput11",
    "Z17_CtrInput12",
    "Z17_CtrInput13",
    "Z17_CtrInput14",
    "Z17_CtrInput15",
    "Z17_CtrInput16",
    "Z17_CtrInput17",
    "Z17_CtrInput18",
    "Z17_CtrInput19",
    "Z17_CtrInput20",
    "Z17_CtrInput21",
    "Z17_CtrInput22",
    "Z17_CtrInput23",
    "Z17_CtrInput24",
    "Z17_CtrInput25",
    "Z17_CtrInput26",
    "Z17_CtrInput27",
    "Z17_CtrInput28",
    "Z17_CtrInput29",
    "Z17_CtrInput30",
    "Z17_CtrInput31",
    "Z17_CtrInput32",
    "Z17_CtrInput33",
    "Z17_CtrInput34",
    "Z17_CtrInput35",
    "Z17_CtrInput36",
};

}  // namespace

std::string_view ConsolePicture(Console console) {
    return kPictures[static_cast<std::size_t>(console) - 1];
}

std::string_view PickPictureFor(std::int32_t savedConsole) {
    if (savedConsole <= 0) return {};
    if (savedConsole > 4) savedConsole = 1;
    return ConsolePicture(static_cast<Console>(savedConsole));
}

std::span<const std::string_view> RefilledButtonChoices() { return kRefilled; }

bool IsRefilledButtonChoice(std::string_view name) {
    for (std::string_view choice : kRefilled)
        if (EqualsNoCase(choice, name)) return true;
    return false;
}

}  // namespace kw::data
