// The window's small commands: the list copy menu, the header bar's page labels and picture
// buttons, the help toggles, the web links and the update command.
#include <string>

#include "data/controls.h"
#include "data/layout.h"
#include "platform/platform.h"
#include "program/session.h"
#include "program/web_settings.h"
#include "text/utf8.h"

namespace kw {

namespace {

// --- list copy menu ---------------------------------------------------------------------------

constexpr std::string_view kListCopyMenu = controls::window::ListCopyMenu;

// The list the copy menu was opened on; none when the last right click was elsewhere.
const Control* CopyMenuList(Session& session) {
    const Control* list = session.popupComponent();
    if (!list || list->kind != Kind::TextList || !EqualsNoCase(list->popupMenu, kListCopyMenu))
        return nullptr;
    return list;
}

// --- header bar -------------------------------------------------------------------------------

// imgOsnova's pictures: at rest, and with the forum, update or donation button pressed.
constexpr std::int32_t kBannerRest = 67;
constexpr std::int32_t kBannerForum = 68;
constexpr std::int32_t kBannerUpdate = 69;
constexpr std::int32_t kBannerDonation = 70;

void Banner(Session& session, std::int32_t picture) {
    session.model().at(controls::header::HelpBanner).listIndex = picture;
}

void OpenPage(Session& session, std::int32_t page) {
    session.model().at(data::kPageControl).itemIndex = page;
}

constexpr std::int32_t kPenaltiesPage = 6;
constexpr std::int32_t kButtonLayoutPage = 8;
constexpr std::int32_t kShotRestrictionPage = 9;

// --- help toggles -----------------------------------------------------------------------------

void Toggle(Session& session, controls::Name memo) {
    Control& help = session.model().at(memo);
    help.visible = !help.visible;
}

// --- links ------------------------------------------------------------------------------------

// The most characters of a refused address that its box shows; a longer one is cut.
constexpr std::size_t kShownAddressMaxCharacters = 200;

// Hands the address to the browser. Only web addresses go: the address is a setting, and another
// scheme would have the desktop open a file or start a program. A refused address is shown, with
// the setting that holds it, in the box the window shows when no browser starts; it came from
// the settings file, so it is shown with "?" for a character that is invisible or would change how
// the box shows the text around it (a control, a bidirectional override) and for bytes that are
// no UTF-8, and cut when long.
void OpenLink(Session& session, WebSetting link) {
    const std::string& url = session.web.get(link);
    if (IsWebAddress(url)) return session.platform().openUrl(url);
    for (const WebSettingKey& k : WebSettingKeys())
        if (k.id == link)
            session.platform().showMessage(
                MessageKind::Warning, kApplicationTitle,
                "This link was not opened: only web addresses, http:// or https:// with no "
                "blanks or control characters, go to the browser.\r\n\r\n[" +
                    std::string(k.section) + "] " + k.key + "=" +
                    utf8::Shown(url, kShownAddressMaxCharacters) +
                    "\r\n\r\nCorrect the address in the settings file while the program is "
                    "closed.",
                {MessageButton::Ok});
}

}  // namespace

KW_HANDLER(Copy1Click) {
    if (const Control* list = CopyMenuList(session))
        session.platform().setClipboardText(list->item(list->itemIndex));
}

KW_HANDLER(CopyAll1Click) {
    const Control* list = CopyMenuList(session);
    if (!list) return;
    std::string text;
    for (const std::string& item : list->items) text += item + "\r\n";
    session.platform().setClipboardText(text);
}

KW_HANDLER(LMDLabel38Click) { OpenPage(session, kPenaltiesPage); }
KW_HANDLER(LMDLabel39Click) { OpenPage(session, kShotRestrictionPage); }
KW_HANDLER(LMDLabel40Click) { OpenPage(session, kShotRestrictionPage); }  // also LMDLabel65
KW_HANDLER(LMDLabel58Click) { OpenPage(session, kButtonLayoutPage); }

KW_HANDLER(LMDLImage14MouseDown) { Banner(session, kBannerForum); }
KW_HANDLER(imgUpdateMouseDown) { Banner(session, kBannerUpdate); }
KW_HANDLER(LMDLImage15MouseDown) { Banner(session, kBannerDonation); }
KW_HANDLER(LMDLImage14MouseUp) { Banner(session, kBannerRest); }
KW_HANDLER(imgUpdateMouseUp) { Banner(session, kBannerRest); }  // also LMDLImage15

KW_HANDLER(LMDSpeedButton5Click) { Toggle(session, controls::mods::UltimateFinishingHelp); }
KW_HANDLER(LMDSpeedButton6Click) { Toggle(session, controls::mods::DynamicFinishingHelp); }

KW_HANDLER(cySkinButton6Click) { OpenLink(session, WebSetting::Tutorial1); }
KW_HANDLER(cySkinButton8Click) { OpenLink(session, WebSetting::Tutorial2); }
KW_HANDLER(cySkinButton9Click) { OpenLink(session, WebSetting::Tutorial3); }
KW_HANDLER(cySkinButton10Click) { OpenLink(session, WebSetting::Tutorial4); }
KW_HANDLER(cySkinButton11Click) { OpenLink(session, WebSetting::Tutorial5); }
KW_HANDLER(cySkinButton12Click) { OpenLink(session, WebSetting::Tutorial6); }
KW_HANDLER(cySkinButton13Click) { OpenLink(session, WebSetting::Tutorial7); }
KW_HANDLER(ButtonLayoutClick) { OpenLink(session, WebSetting::Tutorial8); }
KW_HANDLER(LMDLImage14Click) { OpenLink(session, WebSetting::Forum); }
KW_HANDLER(LMDLImage15Click) { OpenLink(session, WebSetting::Donation); }

// The update button looks pressed while the wizard runs, and at rest again once it is closed.
KW_HANDLER(imgUpdateClick) {
    Banner(session, kBannerUpdate);
    session.platform().runUpdateWizard();
    Banner(session, kBannerRest);
}

}  // namespace kw
