// The update log of an installed copy's first run: the program's folder is not the user's to
// write, so the settings file goes to the user's configuration folder, which nothing has made yet.
// UPDATE, with no server set, must still log its steps there. The run is the real window on the
// offscreen platform, started as an ordinary user in a process of its own.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <filesystem>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/update_wizard.h"
#include "program/session.h"
#include "program/settings.h"
#include "program/update.h"
#include "program/version.h"

namespace {

namespace fs = std::filesystem;

// The user that the first run is started as when the tests run as root (who may write anyway).
constexpr uid_t kOrdinaryUser = 65534;
constexpr const char* kFirstRun = "--first-run";

// The first run, in the process started for it: as an ordinary user with the creation mask 022,
// the program in `programFolder` opens the window, UPDATE is clicked, the wizard (no server set)
// is closed with Esc and then the window. Ends the process: 0 when all went as a user sees it.
// Ends the first run's process at once: as the ordinary user, it could not stop itself for the
// sanitizer's leak check.
[[noreturn]] void End(int status) {
    std::fflush(nullptr);
    ::_exit(status);
}

[[noreturn]] void FirstRun(int& argc, char** argv, const fs::path& programFolder) {
    if (::geteuid() == 0 && (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) End(10);
    ::umask(022);
    QApplication app(argc, argv);
    kw::gui::QtPlatform platform;
    kw::Session session(platform);
    const fs::path exe = programFolder / "kickwright";
    session.settingsPath = kw::DefaultSettingsPath(exe);
    session.fallbackSettingsPath = kw::FallbackSettingsPath(exe, *session.settingsPath);
    platform.setUpdateSettings([&session] { return kw::UpdateSettingsOf(session); });
    kw::gui::MainWindow window(session);
    platform.setWindow(&window);
    platform.setAnswerer([](const kw::gui::MessageRequest& box) {
        std::fprintf(stderr, "box: %s\n", box.text.c_str());
        return box.buttons.front();
    });
    window.startUp();
    window.show();

    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* wizard = qobject_cast<kw::gui::UpdateWizard*>(QApplication::activeModalWidget());
        if (!wizard || wizard->stage() != kw::gui::UpdateWizard::Stage::NotConfigured) return;
        QTest::keyClick(wizard, Qt::Key_Escape);
        closed = true;
        poll.stop();
    });
    poll.start(10);
    QTimer::singleShot(15000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QWidget* update = window.widgetOf("imgUpdate");
    if (!update) End(11);
    QTest::mouseClick(update, Qt::LeftButton, {}, update->rect().center());
    if (!closed) End(12);
    window.close();
    End(0);
}

class UpdateLogTest : public QObject {
    Q_OBJECT
private slots:
    void aFirstRunLogsBesideTheSettingsFileItWillWrite() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path base = dir.path().toStdString();
        const fs::path program = base / "program";
        const fs::path home = base / "home";
        fs::create_directory(program);
        fs::create_directory(home);
        // The ordinary user may enter every folder, and the home is theirs; the program's folder
        // is not theirs to write.
        const uid_t user = ::geteuid() == 0 ? kOrdinaryUser : ::geteuid();
        QCOMPARE(::chmod(base.c_str(), 0755), 0);
        QCOMPARE(::chmod(program.c_str(), 0555), 0);
        QCOMPARE(::chown(home.c_str(), user, static_cast<gid_t>(-1)), 0);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kFirstRun), QString::fromStdString(program.string())});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);

        // The log is beside the settings file that the close wrote, and holds the check's steps.
        const fs::path config = home / ".config" / "kickwright";
        QVERIFY(fs::is_regular_file(config / "kickwright.ini"));
        QFile log(QString::fromStdString((config / kw::kUpdateLogName).string()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QStringList steps;
        const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d "));
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            QVERIFY(line.endsWith('\r'));
            QString step = QString::fromUtf8(line.chopped(1));
            QVERIFY2(stamp.match(step).hasMatch(), qPrintable(step));
            steps << step.remove(stamp);
        }
        QCOMPARE(steps, (QStringList{QStringLiteral("Update check started; this copy is version ") +
                                         QString::fromLatin1(kw::kFileVersion),
                                     QStringLiteral("No update server is set")}));
        // The folders it needed are the user's, with the mode the creation mask leaves.
        for (const fs::path& made : {home / ".config", config}) {
            struct stat st {};
            QCOMPARE(::lstat(made.c_str(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_uid, user);
            QCOMPARE(st.st_mode & 07777, 0755u);
        }
        QVERIFY(fs::is_empty(program));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kFirstRun) == 0) {
        int childArgc = 1;
        FirstRun(childArgc, argv, argv[2]);
    }
    QApplication app(argc, argv);
    UpdateLogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "update_log_test.moc"
