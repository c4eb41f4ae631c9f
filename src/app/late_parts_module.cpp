// The late parts themselves, with the entry points the program looks up in the module.
#include "app/late_parts_module.h"

#include "app/script_editor.h"
#include "app/update_wizard.h"

namespace kw::gui::late::module {

BoundControl* ScriptView(Control& control, Dispatcher& dispatcher, QWidget* parent) {
    return MakeScriptEditor(control, dispatcher, parent);
}

void RunUpdateWizard(const UpdateSettings& settings, const QString& programFolder,
                     const QString& downloadFolder, QWidget* parent) {
    UpdateWizard wizard(settings, {programFolder, downloadFolder}, parent);
    wizard.exec();
}

}  // namespace kw::gui::late::module

// The entry points under plain names, typed as the program looks them up.
extern "C" Q_DECL_EXPORT const KwScriptViewEntry kw_late_script_view_entry;
extern "C" Q_DECL_EXPORT const KwUpdateWizardEntry kw_late_update_wizard_entry;
const KwScriptViewEntry kw_late_script_view_entry = &kw::gui::late::module::ScriptView;
const KwUpdateWizardEntry kw_late_update_wizard_entry = &kw::gui::late::module::RunUpdateWizard;
