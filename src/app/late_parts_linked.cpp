// The late parts linked into the tests and the benchmarks: called directly.
#include "app/late_parts.h"
#include "app/late_parts_module.h"

namespace kw::gui::late {

BoundControl* ScriptView(Control& control, Dispatcher& dispatcher, QWidget* parent) {
    return module::ScriptView(control, dispatcher, parent);
}

void RunUpdateWizard(const UpdateSettings& settings, const QString& programFolder,
                     const QString& downloadFolder, QWidget* parent) {
    module::RunUpdateWizard(settings, programFolder, downloadFolder, parent);
}

}  // namespace kw::gui::late
