// The late parts of the program: loaded from the module beside it when one is first needed.
#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

#include "app/late_parts.h"
#include "app/message_box.h"

namespace kw::gui::late {

namespace {

// The module's entry point `name`, loading the module on the first call; nullptr when it cannot
// be loaded, which the user is told once.
template <typename Entry>
Entry Resolve(const char* name) {
    static QLibrary module(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" KW_LATE_MODULE));
    static bool told = false;
    if (module.isLoaded() || module.load())
        if (auto* entry = reinterpret_cast<const Entry*>(module.resolve(name))) return *entry;
    if (!told) {
        told = true;
        const QString error = module.errorString();
        // Told once the window is back in its event loop, not in the middle of building a page.
        QTimer::singleShot(0, [error] {
            MessageBox box(QMessageBox::Warning, QStringLiteral("Kickwright"),
                           QStringLiteral("A part of Kickwright could not be loaded, so the "
                                          "script editors and the update wizard are not "
                                          "available:\n\n") +
                               error,
                           nullptr);
            box.addButton(QMessageBox::Ok);
            box.exec();
        });
    }
    return nullptr;
}

}  // namespace

BoundControl* ScriptView(Control& control, Dispatcher& dispatcher, QWidget* parent) {
    static const auto entry = Resolve<KwScriptViewEntry>("kw_late_script_view_entry");
    return entry ? entry(control, dispatcher, parent) : nullptr;
}

void RunUpdateWizard(const UpdateSettings& settings, const QString& programFolder,
                     const QString& downloadFolder, QWidget* parent) {
    static const auto entry = Resolve<KwUpdateWizardEntry>("kw_late_update_wizard_entry");
    if (entry) entry(settings, programFolder, downloadFolder, parent);
}

}  // namespace kw::gui::late
