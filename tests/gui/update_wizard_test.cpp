// The update wizard against a server on 127.0.0.1 that the test starts and stops: a newer version
// downloaded and verified, the same version, a wrong checksum, a connection broken off, a
// malformed manifest, a wrong password, no server set, a refused address, the download folder
// and a cancel. Runs on the offscreen platform.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/update_wizard.h"
#include "support/local_http_server.h"

using kw::gui::UpdateWizard;
using Stage = UpdateWizard::Stage;
using Route = kw::test::LocalHttpServer::Route;

namespace {

constexpr int kWaitMs = 15000;
const QByteArray kPassword = "Sesame-4711";

// Everything Qt and the program print while the tests run.
QStringList g_printed;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_printed << text; }

QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Release(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(19);
    for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray Manifest(const QByteArray& version, const QByteArray& file, const QByteArray& sum) {
    return "; Kickwright releases\r\n[kickwright]\r\nversion=" + version + "\r\nfile=" + file +
           "\r\nsha256=" + sum + "\r\n";
}

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One wizard run: a program folder, a download folder and the log in a fresh temporary folder.
struct Run {
    explicit Run(const QString& server, const QByteArray& user = {},
                 const QByteArray& password = {}) {
        settings.server = server.toStdString();
        settings.userId = user.toStdString();
        settings.password = password.toStdString();
        settings.localVersion = "16.0.1.1";
        settings.log = QDir(dir.path()).filePath(QStringLiteral("WUPDATE.LOG")).toStdString();
        QDir(dir.path()).mkpath(QStringLiteral("program"));
        folders = {QDir(dir.path()).filePath(QStringLiteral("program")),
                   QDir(dir.path()).filePath(QStringLiteral("downloads"))};
    }
    UpdateWizard& open() {
        wizard = std::make_unique<UpdateWizard>(settings, folders);
        wizard->show();  // the wizard starts at once
        return *wizard;
    }
    QStringList files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QString log() const { return ReadText(QString::fromStdString(settings.log->string())); }

    QTemporaryDir dir;
    kw::UpdateSettings settings;
    UpdateWizard::Folders folders;
    std::unique_ptr<UpdateWizard> wizard;
};

}  // namespace

class UpdateWizardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(Capture); }
    void cleanupTestCase() {
        qInstallMessageHandler(nullptr);
        for (const QString& line : g_printed)
            QVERIFY2(!line.contains(QString::fromLatin1(kPassword)), qPrintable(line));
    }

    void aNewerVersionIsDownloadedVerifiedAndSavedBesideTheProgram() {
        kw::test::LocalHttpServer server;
        QVERIFY(server.listening());
        const QByteArray release = Release(300 * 1024);
        const QByteArray name = "kickwright-16.1.tar.gz";
        server.route("/kw/update.inf", {Manifest("16.1", name, Sha256(release))});
        server.route("/kw/" + name, {release});
        Run run(server.folder(), "player", kPassword);
        server.requireLogin("player", kPassword);

        UpdateWizard& w = run.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Application update"));
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        QVERIFY(w.message().contains(QStringLiteral("Version 16.1")));
        QVERIFY(w.downloadButton()->isEnabled());
        QTest::mouseClick(w.downloadButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Done, kWaitMs);

        const QString saved = QDir(run.folders.program).filePath(QString::fromLatin1(name));
        QCOMPARE(w.savedFiles(), QStringList{saved});
        QVERIFY(w.message().contains(saved));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), release);
        // Saved, never made runnable; no partial or probe file left beside it.
        QVERIFY(!(file.permissions() & (QFileDevice::ExeUser | QFileDevice::ExeOther)));
        QCOMPARE(run.files(run.folders.program), QStringList{QString::fromLatin1(name)});
        QCOMPARE(w.cancelButton()->text(), QStringLiteral("Close"));

        // The log: one dated line per step, and never the password.
        const QStringList log = run.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(log.size() >= 6);
        const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d "));
        for (const QString& line : log) QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        QVERIFY(
            run.log().contains(QStringLiteral("version 16.1 on the server, 16.0.1.1 here: newer")));
        QVERIFY(run.log().contains(QStringLiteral("SHA-256 checked")));
        QVERIFY(!run.log().contains(QString::fromLatin1(kPassword)));
        // The password travelled only in the Authorization header.
        for (const QByteArray& request : server.requests())
            QVERIFY(!request.split('\n').value(0).contains(kPassword));

        // A second download never replaces the first: it takes the next numbered name.
        Run again(server.folder(), "player", kPassword);
        again.folders.program = run.folders.program;
        UpdateWizard& w2 = again.open();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Available, kWaitMs);
        w2.download();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Done, kWaitMs);
        QCOMPARE(
            w2.savedFiles(),
            QStringList{
                QDir(run.folders.program).filePath(QStringLiteral("kickwright-16.1 (2).tar.gz"))});
    }

    void theSameVersionIsUpToDate() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("16.0.1.1", "kw.tar.gz", Sha256("x"))});
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::UpToDate, kWaitMs);
        QVERIFY(w.message().contains(QStringLiteral("is up to date")));
        QVERIFY(!w.downloadButton()->isEnabled());
        QCOMPARE(server.requests().size(), 1);  // the manifest only
        QVERIFY(run.log().contains(QStringLiteral("16.0.1.1 here: not newer")));
    }

    void aWrongChecksumLeavesNoFile() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("17.0", "kw.tar.gz", Sha256("something else"))});
        server.route("/kw/kw.tar.gz", {Release(4096)});
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QVERIFY(w.message().contains(QStringLiteral("does not match the SHA-256 sum")));
        QVERIFY(run.files(run.folders.program).isEmpty());
        QVERIFY(w.savedFiles().isEmpty());
        QVERIFY(run.log().contains(QStringLiteral("Checksum of kw.tar.gz wrong")));
    }

    void aConnectionBrokenOffLeavesNoFile() {
        kw::test::LocalHttpServer server;
        const QByteArray release = Release(64 * 1024);
        server.route("/kw/update.inf", {Manifest("16.0.2", "kw.tar.gz", Sha256(release))});
        Route broken{release};
        broken.breakOff = true;
        server.route("/kw/kw.tar.gz", broken);
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(), QStringLiteral("The download of kw.tar.gz failed. The connection to "
                                             "the update server failed: Connection closed. "
                                             "Nothing was saved."));
        QVERIFY(run.files(run.folders.program).isEmpty());
    }

    void aMalformedManifestIsReportedAndNothingIsDownloaded() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {"<html><body>Welcome</body></html>\n"});
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(),
                 QStringLiteral("The update manifest on the server is malformed (line 1: neither a "
                                "section nor a key). Nothing was downloaded."));
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(run.log().contains(QStringLiteral("Manifest malformed: line 1")));
    }

    void aMissingManifestIsReported() {
        kw::test::LocalHttpServer server;
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(), QStringLiteral("The update server answered with HTTP status 404. "
                                             "Nothing was downloaded."));
    }

    void aWrongPasswordIsRefusedAndNeverShownOrLogged() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("17.0", "kw.tar.gz", Sha256("x"))});
        server.requireLogin("player", "the-right-one");
        Run run(server.folder(), "player", kPassword);
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(),
                 QStringLiteral("The update server refused the user id or password set in the "
                                "settings file. Nothing was downloaded."));
        QVERIFY(!run.log().isEmpty());
        QVERIFY(!run.log().contains(QString::fromLatin1(kPassword)));
        // Asked once without and once with the password, not again.
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(server.requests()[1].contains("Authorization: Basic "));

        // No user id set: the wizard says what to set.
        Run none(server.folder());
        UpdateWizard& w2 = none.open();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Failed, kWaitMs);
        QVERIFY(w2.message().startsWith(
            QStringLiteral("The update server asks for a user id and password.")));
    }

    void noServerSetSaysSo() {
        Run run{QString()};
        UpdateWizard& w = run.open();
        QCOMPARE(w.stage(), Stage::NotConfigured);
        QVERIFY(w.message().startsWith(QStringLiteral("No update server is set.")));
        QCOMPARE(w.cancelButton()->text(), QStringLiteral("Close"));
    }

    void aPlainHttpServerElsewhereIsRefused() {
        Run run(QStringLiteral("http://updates.kickwright.example/kw/"));
        UpdateWizard& w = run.open();
        QCOMPARE(w.stage(), Stage::Failed);
        QCOMPARE(w.message(),
                 QStringLiteral("The update server's address cannot be used: plain http:// is "
                                "only for this computer's own address; use https://."));
    }

    void aProgramFolderThatCannotBeWrittenSendsTheDownloadToTheDownloadFolder() {
        kw::test::LocalHttpServer server;
        const QByteArray release = Release(1000);
        server.route("/kw/update.inf", {Manifest("16.1", "kw.zip", Sha256(release))});
        server.route("/kw/kw.zip", {release});
        Run run(server.folder());
        // A folder below a plain file can be neither made nor written, not even by root.
        QFile plain(QDir(run.dir.path()).filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        run.folders.program = QDir(plain.fileName()).filePath(QStringLiteral("program"));
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Done, kWaitMs);
        QCOMPARE(w.savedFiles(),
                 QStringList{QDir(run.folders.downloads).filePath(QStringLiteral("kw.zip"))});
    }

    void cancellingADownloadClosesTheWizardAndLeavesNoFile() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("16.1", "kw.zip", Sha256("x"))});
        Route waiting;
        waiting.hang = true;
        server.route("/kw/kw.zip", waiting);
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QCOMPARE(w.stage(), Stage::Downloading);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, kWaitMs);
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
        QCOMPARE(w.stage(), Stage::Cancelled);
        QVERIFY(!w.isVisible());
        QVERIFY(run.files(run.folders.program).isEmpty());
        QVERIFY(run.log().contains(QStringLiteral("Cancelled by the user")));
    }
};

QTEST_MAIN(UpdateWizardTest)
#include "update_wizard_test.moc"
