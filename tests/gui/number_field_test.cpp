// Number fields typed into key by key in the window, the two strength fields of the special mods
// tab first: a text that is no whole number gives the field back the number it had before the
// edit, the template and the scripts follow that number, and the box that says so comes once,
// however the user leaves the field. The other number fields follow the same rule, with or
// without a change handler. Runs on the offscreen platform; message boxes are answered by the
// test.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "app/bound_controls.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "program/session.h"
#include "support/shown_program.h"

using kw::gui::MessageRequest;

namespace {

// The program with its window, started, shown and active.
struct Program : kw::test::ShownProgram {
    Program() { QApplication::setActiveWindow(&window); }

    template <typename W = QWidget>
    W* widget(const char* name) {
        return qobject_cast<W*>(window.widgetOf(name));
    }
    void openPage(int index) { QTest::mouseClick(window.pages()->tab(index), Qt::LeftButton); }
    // The user selects the field's text and types `text` over it (an empty text: Backspace).
    QLineEdit* typeOver(const char* field, const QString& text) {
        auto* edit = widget<QLineEdit>(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        return edit;
    }
    std::string templateLine(const char* memo, std::size_t line) {
        return session.model().item(memo, line);
    }
};

// The strength fields, what their template line holds with the number kept, and a text whose
// early keys make a number the field does not keep.
struct Field {
    const char* name;
    const char* label;
    const char* led;  // the switch that puts the template into the scripts
    const char* memo;
    std::size_t line;
    const char* kept;
    const char* keptLine;
    const char* typed;
    const char* prefixWait;  // the wait of the longest number among its first keys
};

const Field kFields[] = {
    {"ShotPower", "Full-power strength", "ledFullPower", "memoFullPower", 5, "240",
     "    wait(160);", "99999999999999999999", "wait(999999919)"},
    {"ChipShoot", "Chip-shot strength", "ledChipShoot", "memoChipShoot", 7, "180", "    wait(100);",
     "2147483648", "wait(214748284)"},
};

std::string Report(const Field& f, const std::string& typed, const std::string& kept) {
    return std::string(f.label) + ": '" + typed + "' is not a valid integer value. Kept " + kept +
           ".";
}

}  // namespace

class NumberFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::clipboard()->clear(); }

    // Left by Enter, by Tab, or for another tab to generate there: one box, the field shows its
    // number again, and the D-pad script writes the wait of that number.
    void aTextThatIsNoNumberGivesTheFieldItsNumberBack() {
        enum class Leave { Enter, Tab, OtherTab };
        const char* const ways[] = {"Enter", "Tab", "another tab"};
        for (const Field& f : kFields)
            for (Leave leave : {Leave::Enter, Leave::Tab, Leave::OtherTab}) {
                const QByteArray what =
                    QByteArray(f.name) + " left by " + ways[static_cast<int>(leave)];
                Program p;
                p.openPage(5);
                QTest::mouseClick(p.widget(f.led), Qt::LeftButton);
                QVERIFY2(p.control(f.led).ledValue, what);
                QLineEdit* edit = p.typeOver(f.name, QString::fromLatin1(f.typed));
                QApplication::processEvents();
                QVERIFY2(p.boxes.empty(), what);

                if (leave == Leave::Enter) QTest::keyClick(edit, Qt::Key_Return);
                if (leave == Leave::Tab) QTest::keyClick(edit, Qt::Key_Tab);
                if (leave == Leave::OtherTab) p.openPage(0);
                QApplication::processEvents();
                QVERIFY2(p.boxes.size() == 1, what);
                QCOMPARE(p.boxes[0].kind, kw::MessageKind::Error);
                QCOMPARE(p.boxes[0].text, Report(f, f.typed, f.kept));
                QCOMPARE(edit->text(), QString::fromLatin1(f.kept));
                QCOMPARE(p.templateLine(f.memo, f.line), std::string(f.keptLine));

                if (leave != Leave::OtherTab) p.openPage(0);
                QTest::mouseClick(p.widget<QAbstractButton>("btn2"), Qt::LeftButton);
                QVERIFY2(p.boxes.size() == 2, what);
                QCOMPARE(p.boxes[1].kind, kw::MessageKind::Confirmation);
                const QString script = QApplication::clipboard()->text();
                QVERIFY2(script.contains(QString::fromLatin1(f.keptLine) + "\r\n"), what);
                QVERIFY2(!script.contains(QString::fromLatin1(f.prefixWait)), what);
            }
    }

    // A number typed and left is the one the next wrong text gives back; each field keeps its
    // own.
    void theNumberKeptIsTheLastOneLeftInTheSameField() {
        Program p;
        p.openPage(5);
        const Field& power = kFields[0];
        const Field& chip = kFields[1];
        QTest::keyClick(p.typeOver(power.name, QStringLiteral("300")), Qt::Key_Tab);
        QTest::keyClick(p.typeOver(chip.name, QStringLiteral("150")), Qt::Key_Return);
        QLineEdit* edit = p.typeOver(power.name, QStringLiteral("3x"));
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(p.boxes.size(), std::size_t(1));
        QCOMPARE(p.boxes[0].text, Report(power, "3x", "300"));
        QCOMPARE(edit->text(), QStringLiteral("300"));
        QCOMPARE(p.templateLine(power.memo, power.line), std::string("    wait(220);"));

        edit = p.typeOver(chip.name, QString());
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(p.boxes.size(), std::size_t(2));
        QCOMPARE(p.boxes[1].text, Report(chip, "", "150"));
        QCOMPARE(edit->text(), QStringLiteral("150"));
        QCOMPARE(p.templateLine(chip.memo, chip.line), std::string("    wait(70);"));
    }

    // Fields without a change handler: a number in another form is kept as typed and reaches
    // the script in plain decimal form; a text that is none is reported once when the user
    // leaves the field, which shows that number again.
    void everyNumberFieldKeepsItsNumber() {
        const struct {
            const char* name;
            const char* label;
            int page;
            const char* led;  // the switch that puts the field into the script, if any
            int generatePage;
            const char* generate;
            const char* line;  // the script line with the number 120
        } fields[] = {
            {"edtLS_Sens", "Left-stick sensitivity", 5, "led_LeftStickSens", 2, "cySkinButton2",
             "            sensitivity(PS4_LX, NOT_USE, 120);"},
            {"LMDEdit1", "Time for double click", 8, nullptr, 0, "btn2",
             "define time_to_dblclick     = 120; // Time to Double click     "},
        };
        for (const auto& f : fields) {
            Program p;
            p.openPage(f.page);
            if (f.led) QTest::mouseClick(p.widget(f.led), Qt::LeftButton);
            QLineEdit* edit = p.typeOver(f.name, QStringLiteral("+0120"));
            QTest::keyClick(edit, Qt::Key_Return);
            edit = p.typeOver(f.name, QStringLiteral("12;}"));
            QApplication::processEvents();
            QVERIFY2(p.boxes.empty(), f.name);
            QTest::keyClick(edit, Qt::Key_Tab);
            QApplication::processEvents();
            QVERIFY2(p.boxes.size() == 1, f.name);
            QCOMPARE(p.boxes[0].kind, kw::MessageKind::Error);
            QCOMPARE(p.boxes[0].text,
                     std::string(f.label) + ": '12;}' is not a valid integer value. Kept 120.");
            QCOMPARE(edit->text(), QStringLiteral("+0120"));

            p.openPage(f.generatePage);
            QTest::mouseClick(p.widget<QAbstractButton>(f.generate), Qt::LeftButton);
            QVERIFY2(p.boxes.size() == 2, f.name);
            QCOMPARE(p.boxes[1].kind, kw::MessageKind::Confirmation);
            const QString script = QApplication::clipboard()->text();
            QVERIFY2(script.contains(QString::fromLatin1(f.line) + "\r\n"), f.name);
            QVERIFY2(!script.contains(QStringLiteral("12;}")), f.name);
        }
    }
};

QTEST_MAIN(NumberFieldTest)
#include "number_field_test.moc"
