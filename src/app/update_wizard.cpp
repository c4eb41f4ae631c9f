#include "app/update_wizard.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "app/pictures.h"
#include "app/wrapped_text.h"
#include "platform/files.h"
#include "text/utf8.h"

namespace kw::gui {

namespace {

constexpr int kBillboardWidth = 126;
constexpr int kBillboardHeight = 267;
constexpr int kBillboardTop = 8;
// The width of the wizard's text, and the least it is given on a screen too narrow for that.
constexpr int kTextWidth = 360;
constexpr int kNarrowestText = 120;
// How many numbered names ("name (2).ext", ...) a download tries when its name is taken.
constexpr int kNameTries = 99;
// The longest piece of the network library's own words in a message or the log.
constexpr std::size_t kDetailMaxBytes = 120;
// The bytes of an error page read (and dropped) before its transfer is stopped.
constexpr qint64 kErrorPageMaxBytes = 64 * 1024;
// A part file this much younger may belong to another copy of the program downloading now.
constexpr std::chrono::minutes kStalePartAge{1};

QString Qt(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path Path(const QString& s) { return std::filesystem::path(s.toStdString()); }
// A path as the wizard shows it: each character as itself, but "?" for a character that is
// invisible or changes how the text around it is shown (a line break, a bidirectional override)
// and for bytes that are no UTF-8, so that the path shown is the path.
QString Shown(std::string_view path) { return Qt(utf8::Shown(path, std::string_view::npos)); }
QString Shown(const QString& path) { return Shown(QDir::toNativeSeparators(path).toStdString()); }
// A limit in milliseconds as seconds: "30", "0.3".
QString Seconds(int ms) { return QString::number(ms / 1000.0); }

// The billboard: the splash picture, stretched.
QPixmap Billboard() {
    QPixmap pixmap(kBillboardWidth, kBillboardHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSplash(painter, pixmap.rect(), QStringLiteral("update"));
    return pixmap;
}

}  // namespace

UpdateWizard::UpdateWizard(UpdateSettings settings, Folders folders, QWidget* parent, Limits limits)
    : QDialog(parent),
      settings_(std::move(settings)),
      folders_(std::move(folders)),
      limits_(limits) {
    if (folders_.programName.isEmpty())
        folders_.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    setObjectName(QStringLiteral("wbpdtwzrd1"));
    setWindowTitle(QStringLiteral("Application update"));
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    setFont(font);

    auto* billboard = new QLabel(this);
    billboard->setObjectName(QStringLiteral("billboard"));
    billboard->setFixedSize(kBillboardWidth, kBillboardHeight);
    billboard->setScaledContents(true);
    billboard->setPixmap(Billboard());
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, kBillboardTop, 0, 0);
    left->addWidget(billboard);
    left->addStretch(1);

    // The text may name a long path or file name: it breaks where it must, and every character
    // shows. It can be selected and copied; the keyboard reaches it when it has to be scrolled.
    text_ = new WrappedText(this);
    text_->setObjectName(QStringLiteral("message"));
    text_->setFocusPolicy(Qt::ClickFocus);
    text_->setColumnWidth(kTextWidth);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->hide();
    download_ = new QPushButton(QStringLiteral("Download"), this);
    download_->setObjectName(QStringLiteral("downloadButton"));
    download_->setEnabled(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    connect(download_, &QPushButton::clicked, this, &UpdateWizard::download);
    connect(cancel_, &QPushButton::clicked, this, &UpdateWizard::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(download_);
    buttons->addWidget(cancel_);
    auto* right = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Kickwright update"), this);
    QFont big = font;
    big.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(big);
    right->addWidget(title);
    right->addWidget(text_, 1);
    right->addWidget(progress_);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 12, 12);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    setMinimumHeight(kBillboardTop + kBillboardHeight + 12);

    connect(&network_, &QNetworkAccessManager::authenticationRequired, this,
            &UpdateWizard::onAuthentication);
    // The transfer's clock is looked at ten times within its shortest limit.
    const int shortest = std::min({limits_.idleMs, limits_.manifestMs, limits_.slowAfterMs});
    watch_.setInterval(std::clamp(shortest / 10, 10, 1000));
    connect(&watch_, &QTimer::timeout, this, &UpdateWizard::watchTransfer);
}

UpdateWizard::~UpdateWizard() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    discardPartial();
}

QString UpdateWizard::message() const { return text_->toPlainText(); }

void UpdateWizard::showEvent(QShowEvent* event) {
    // The wizard starts at once, and is placed over the window at the size of its first text,
    // within the work area, before its window is shown.
    if (!started_) start();
    QDialog::showEvent(event);
    KeepOnScreen(*this);
    // Where Enter goes shows from the start: the wizard shows its focus as once the keyboard has
    // moved it (showing a window forgets that).
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Then the window manager frames and places it, and the wizard keeps its size meanwhile: a new
    // size goes to the window system together with the place where the program last knew the
    // wizard, which the window manager may just be changing, and the window system may not have
    // told the frame yet (or tells one that is no frame). A text that comes meanwhile is fitted
    // once the wizard is on the screen.
    QWindow* window = windowHandle();
    if (!window || window->isExposed()) return;
    placing_ = true;
    window->removeEventFilter(this);
    window->installEventFilter(this);
}

void UpdateWizard::hideEvent(QHideEvent* event) {
    placing_ = false;
    QDialog::hideEvent(event);
}

bool UpdateWizard::eventFilter(QObject* watched, QEvent* event) {
    if (placing_ && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        placing_ = false;
        // Once the window has taken the exposure in.
        QMetaObject::invokeMethod(this, &UpdateWizard::fitToScreen, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void UpdateWizard::setStage(Stage stage, const QString& text) {
    stage_ = stage;
    text_->setPlainText(text);
    const bool offered = stage == Stage::Available;
    const bool running = stage == Stage::Checking || stage == Stage::Downloading;
    download_->setEnabled(offered);
    progress_->setVisible(stage == Stage::Downloading);
    cancel_->setText(running || offered ? QStringLiteral("Cancel") : QStringLiteral("Close"));
    // Enter takes the step the text offers: Download, or Close once the wizard is done. While a
    // transfer runs it stops it only from the Cancel button itself.
    download_->setDefault(offered);
    cancel_->setDefault(!running && !offered);
    if (offered) download_->setFocus();
    fitToScreen();
    emit stageChanged(stage);
}

void UpdateWizard::fitToScreen() {
    const std::optional<QSize> room = RoomOnScreen(*this);
    if (!room) return;
    QLayout& box = *layout();
    // The text's column, narrower on a screen too narrow for it.
    text_->setColumnWidth(kTextWidth);
    box.invalidate();
    const int besideText = box.totalSizeHint().width() - kTextWidth;
    text_->setColumnWidth(
        std::max(kNarrowestText, std::min(kTextWidth, room->width() - besideText)));
    box.invalidate();
    box.activate();
    // As tall as the text needs, and never smaller while shown (the text changes with each step);
    // within the screen, where a taller text scrolls.
    const int width = std::min(
        std::max(isVisible() ? this->width() : 0, box.totalSizeHint().width()), room->width());
    const int needed = box.totalHeightForWidth(width);
    const int height = std::min(
        std::max({isVisible() ? this->height() : 0, needed, minimumHeight()}), room->height());
    text_->setFocusPolicy(needed > height ? Qt::StrongFocus : Qt::ClickFocus);
    if (placing_) return;
    // Never larger than the work area, whoever sizes the wizard.
    setMaximumSize(room->expandedTo(minimumSize()));
    // Before it is shown, the dialog places it over the window at this size; on the screen, it
    // takes its new size and, where that would stand out of the work area, its new place at once.
    const QWindow* window = windowHandle();
    if (window && window->isExposed())
        setGeometry(PlaceOnScreen(*this, {width, height}));
    else
        resize(width, height);
}

void UpdateWizard::fail(const QString& text, const QString& logStep) {
    log(logStep);
    setStage(Stage::Failed, text);
}

void UpdateWizard::log(const QString& step) const {
    if (!settings_.log) return;
    const QDateTime now = QDateTime::currentDateTime();
    const LogTime t{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                    now.time().minute()};
    AppendUpdateLog(*settings_.log, t, step.toStdString());
}

// --- the check --------------------------------------------------------------------------------

QString UpdateWizard::settingsFileNamed() const {
    return settings_.settingsFile
               ? QStringLiteral("the settings file %1").arg(Shown(settings_.settingsFile->string()))
               : QStringLiteral("the settings file");
}

void UpdateWizard::start() {
    if (started_) return;
    started_ = true;
    log(QStringLiteral("Update check started; this copy is version %1")
            .arg(Qt(settings_.localVersion)));
    // Part files of downloads that were cut short (the program killed) go.
    if (!folders_.program.isEmpty()) {
        const QString updates =
            QDir(folders_.program).filePath(QString::fromLatin1(kUpdatesFolderName));
        if (files::IsFolderItself(Path(updates))) removeStalePartFiles(updates);
    }
    if (!folders_.downloads.isEmpty() && QFileInfo(folders_.downloads).isDir())
        removeStalePartFiles(folders_.downloads);

    if (settings_.server.empty()) {
        log(QStringLiteral("No update server is set"));
        const QString where =
            QStringLiteral(
                "Server= in the [Update] section of %1 (and UserId= and Password= when the server "
                "asks for them)")
                .arg(settingsFileNamed());
        const bool written = !settings_.settingsFile || files::EntryAt(*settings_.settingsFile);
        setStage(Stage::NotConfigured,
                 written ? QStringLiteral("No update server is set.\n\nClose Kickwright, enter "
                                          "the server's address as %1, then start Kickwright "
                                          "again.")
                               .arg(where)
                         : QStringLiteral("No update server is set.\n\nKickwright has no "
                                          "settings file yet: it writes one when it closes. Close "
                                          "Kickwright, enter the server's address as %1, then "
                                          "start Kickwright again.")
                               .arg(where));
        return;
    }
    server_ = CheckServerAddress(settings_.server);
    if (!server_.ok()) {
        fail(QStringLiteral("The update server's address cannot be used: %1.")
                 .arg(Qt(server_.error)),
             QStringLiteral("Server address refused: %1").arg(Qt(server_.error)));
        return;
    }
    setStage(Stage::Checking,
             QStringLiteral("Looking for a newer version on the update server..."));
    log(QStringLiteral("Reading %1").arg(Qt(server_.manifest)));
    manifestText_.clear();
    reply_ = get(Qt(server_.manifest));
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        manifestText_ += reply_->readAll();
        if (manifestText_.size() > static_cast<qsizetype>(kManifestMaxBytes))
            stopTransfer(Stop::TooLong);
    });
    connect(reply_, &QNetworkReply::finished, this, &UpdateWizard::manifestFinished);
}

QNetworkReply* UpdateWizard::get(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    // Redirects stay on the server that was set, so the credentials go nowhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Kickwright-Update/%1").arg(Qt(settings_.localVersion)));
    // The bytes as published: the checksum and the length are of the file itself.
    request.setRawHeader("Accept-Encoding", "identity");
    stop_ = Stop::None;
    discarded_ = 0;
    lastDataMs_ = 0;
    clock_.start();
    watch_.start();
    QNetworkReply* reply = network_.get(request);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this] { lastDataMs_ = clock_.elapsed(); });
#if QT_CONFIG(ssl)
    // A secure connection refused for the server's certificate, not for any other reason.
    connect(reply, &QNetworkReply::sslErrors, reply,
            [reply] { reply->setProperty("kwCertificateRefused", true); });
#endif
    return reply;
}

// The wizard stops a transfer itself; its finished handler then says why.
void UpdateWizard::stopTransfer(Stop why) {
    if (stop_ == Stop::None) stop_ = why;
    if (reply_) reply_->abort();
}

// Nothing for too long, a manifest that takes too long, a file that comes too slowly.
void UpdateWizard::watchTransfer() {
    if (!reply_) {
        watch_.stop();
        return;
    }
    const qint64 now = clock_.elapsed();
    if (now - lastDataMs_ > limits_.idleMs) {
        stopTransfer(Stop::Idle);
    } else if (stage_ == Stage::Checking && now > limits_.manifestMs) {
        stopTransfer(Stop::ManifestTime);
    } else if (stage_ == Stage::Downloading && now > limits_.slowAfterMs &&
               received_ * 1000 < limits_.minBytesPerSecond * now) {
        stopTransfer(Stop::TooSlow);
    }
}

// The password goes only into the HTTP authentication, only to the server that was set, and only
// once per request: a second challenge means the server refused it.
void UpdateWizard::onAuthentication(QNetworkReply* reply, QAuthenticator* authenticator) {
    const QUrl url = reply->url();
    const QUrl folder(Qt(server_.folder));
    const bool sameServer = url.scheme() == folder.scheme() && url.host() == folder.host() &&
                            url.port() == folder.port() &&
                            IsAllowedUpdateUrl(url.toString().toStdString());
    if (settings_.userId.empty() || !sameServer || reply->property("kwAsked").toBool()) return;
    reply->setProperty("kwAsked", true);
    authenticator->setUser(Qt(settings_.userId));
    authenticator->setPassword(Qt(settings_.password));
}

// What went wrong with a transfer that ended, in the user's words; empty when nothing did. The
// network library's own words are only ever a detail, reduced to a short line of plain text.
QString UpdateWizard::networkProblem(QNetworkReply* reply) const {
    const UpdateFile* file = stage_ == Stage::Downloading ? &newer_[next_] : nullptr;
    switch (stop_) {
        case Stop::Idle:
            return QStringLiteral("The update server sent nothing for %1 seconds.")
                .arg(Seconds(limits_.idleMs));
        case Stop::ManifestTime:
            return QStringLiteral(
                       "The update server took longer than %1 seconds to send the manifest.")
                .arg(Seconds(limits_.manifestMs));
        case Stop::TooSlow:
            return QStringLiteral(
                       "The update server sent the file too slowly: less than %1 bytes a second "
                       "over the first %2 seconds.")
                .arg(limits_.minBytesPerSecond)
                .arg(Seconds(limits_.slowAfterMs));
        default: break;
    }
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::AuthenticationRequiredError)
        return settings_.userId.empty()
                   ? QStringLiteral(
                         "The update server asks for a user id and password. Set UserId= and "
                         "Password= in the [Update] section of %1.")
                         .arg(settingsFileNamed())
                   : QStringLiteral("The update server refused the user id or password set in %1.")
                         .arg(settingsFileNamed());
    if (error == QNetworkReply::InsecureRedirectError ||
        error == QNetworkReply::TooManyRedirectsError ||
        (status.isValid() && status.toInt() >= 300 && status.toInt() < 400))
        return QStringLiteral(
            "The update server sent the request on to another address, which the wizard does "
            "not follow: updates come only from the server that is set.");
    if (status.isValid() && status.toInt() != 200)
        return QStringLiteral("The update server answered with HTTP status %1.")
            .arg(status.toInt());
    switch (stop_) {
        case Stop::TooLong:
            return file ? QStringLiteral(
                              "The update server sent more than the %1 bytes that the "
                              "manifest gives for it.")
                              .arg(file->size)
                        : QStringLiteral(
                              "The update manifest on the server is too long: it may "
                              "hold at most %1 bytes.")
                              .arg(kManifestMaxBytes);
        case Stop::WrongLength:
            return QStringLiteral(
                       "The update server announced a length that is not the %1 bytes "
                       "that the manifest gives for it.")
                .arg(file ? file->size : 0);
        case Stop::NotWritten:
            return QStringLiteral("It could not be written in %1: %2.")
                .arg(Shown(folder_), partial_ ? partial_->errorString() : QString());
        default: break;
    }
    switch (error) {
        case QNetworkReply::NoError:
            if (file && static_cast<std::uint64_t>(received_) != file->size)
                return QStringLiteral(
                           "The update server sent only %1 of the %2 bytes that the manifest "
                           "gives for it.")
                    .arg(received_)
                    .arg(file->size);
            return {};
        case QNetworkReply::RemoteHostClosedError:
            return file ? QStringLiteral(
                              "The connection to the update server broke off after %1 "
                              "of %2 bytes.")
                              .arg(received_)
                              .arg(file->size)
                        : QStringLiteral("The connection to the update server broke off.");
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("The update server refused the connection.");
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("The update server's name was not found.");
        case QNetworkReply::TimeoutError:
            return QStringLiteral("The connection to the update server timed out.");
        case QNetworkReply::SslHandshakeFailedError:
            if (reply->property("kwCertificateRefused").toBool())
                return QStringLiteral(
                    "No secure connection to the update server could be set up: its "
                    "certificate was not accepted.");
            [[fallthrough]];  // no https:// there, say
        default:
            return QStringLiteral("The connection to the update server failed (%1).")
                .arg(Qt(PrintableAscii(reply->errorString().toStdString(), kDetailMaxBytes)));
    }
}

void UpdateWizard::manifestFinished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    watch_.stop();
    reply->deleteLater();
    if (stage_ != Stage::Checking) return;  // cancelled
    if (stop_ == Stop::None) manifestText_ += reply->readAll();
    const QString problem = networkProblem(reply);
    if (!problem.isEmpty()) {
        fail(problem + QStringLiteral(" Nothing was downloaded."),
             QStringLiteral("Reading the manifest failed: %1").arg(problem));
        return;
    }
    const Manifest manifest = ParseManifest(manifestText_.toStdString());
    if (!manifest.ok()) {
        fail(QStringLiteral("The update manifest on the server is malformed (%1). Nothing was "
                            "downloaded.")
                 .arg(Qt(manifest.error)),
             QStringLiteral("Manifest malformed: %1").arg(Qt(manifest.error)));
        return;
    }
    log(QStringLiteral("Manifest read: %1 file(s)").arg(manifest.files.size()));
    newer_.clear();
    for (const UpdateFile& f : manifest.files) {
        bool isNew = false;
        FileVersionCheck(f.version, settings_.localVersion, isNew);
        log(QStringLiteral("%1: version %2 on the server, %3 here: %4")
                .arg(Qt(f.fileName), Qt(f.version), Qt(settings_.localVersion),
                     isNew ? QStringLiteral("newer") : QStringLiteral("not newer")));
        if (isNew) newer_.push_back(f);
    }
    // Never a file that the program or Qt would read or write on their own.
    for (const UpdateFile& f : newer_) {
        if (!IsReservedDownloadName(f.fileName, folders_.programName.toStdString())) continue;
        fail(QStringLiteral("The update manifest on the server offers a file named %1. "
                            "Kickwright never saves a download under that name: the program or "
                            "Qt use a file of that name on their own. Nothing was downloaded.")
                 .arg(Qt(f.fileName)),
             QStringLiteral("Manifest refused: %1 is a name that the program uses")
                 .arg(Qt(f.fileName)));
        newer_.clear();
        return;
    }
    if (newer_.empty()) {
        log(QStringLiteral("Up to date"));
        setStage(Stage::UpToDate,
                 QStringLiteral("This copy of Kickwright (version %1) is up to date: the update "
                                "server offers nothing newer.")
                     .arg(Qt(settings_.localVersion)));
        return;
    }
    QStringList names;
    for (const UpdateFile& f : newer_) names << Qt(f.fileName);
    // The newest of the files offered, by the version check's own comparison; the first of equals.
    const UpdateFile& newest = *std::max_element(
        newer_.begin(), newer_.end(),
        [](const auto& a, const auto& b) { return IsNewerVersion(b.version, a.version); });
    setStage(
        Stage::Available,
        QStringLiteral("Version %1 of Kickwright is available (this copy is version %2).\n\n"
                       "Press Download to fetch %3. It will be checked and saved, not run "
                       "or unpacked.")
            .arg(Qt(newest.version), Qt(settings_.localVersion), names.join(QStringLiteral(", "))));
}

// --- the download -----------------------------------------------------------------------------

// The folder "updates" beside the program when it is a folder of its own (made when missing) and
// can be written, else the user's download folder; never a folder where the program looks for
// its settings, its log or Qt's configuration. Why each folder it passes over is not used goes to
// the log and to `whyNot`: first for "updates", then for the download folder.
QString UpdateWizard::targetFolder(std::array<QString, 2>& whyNot) {
    const QString updates =
        folders_.program.isEmpty()
            ? QString()
            : QDir(folders_.program).filePath(QString::fromLatin1(kUpdatesFolderName));
    std::vector<std::filesystem::path> kept;  // the folders the program reads files in
    if (!folders_.program.isEmpty()) kept.push_back(Path(folders_.program));
    if (settings_.settingsFile) kept.push_back(settings_.settingsFile->parent_path());
    if (settings_.log) kept.push_back(settings_.log->parent_path());
    const std::array<QString, 2> dirs = {updates, folders_.downloads};
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        const QString& dir = dirs[i];
        if (dir.isEmpty()) continue;
        const bool besideProgram = i == 0;
        const std::filesystem::path path = Path(dir);
        QString& why = whyNot[i];
        const bool made =
            besideProgram ? files::EntryAt(path) || QDir().mkdir(dir) : QDir().mkpath(dir);
        if (!made) {
            why = files::EntryAt(path) ? QStringLiteral("it is not a folder")
                                       : QStringLiteral("it does not exist and cannot be made");
        } else if (besideProgram && !files::IsFolderItself(path)) {
            // A link in the program's folder could lead anywhere.
            std::error_code error;
            why = std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))
                      ? QStringLiteral("it is a link, not a folder of its own")
                      : QStringLiteral("it is not a folder");
        } else if (std::any_of(kept.begin(), kept.end(),
                               [&](const auto& k) { return files::SameEntry(path, k); })) {
            why = QStringLiteral("the program reads its own files there");
        } else if (const std::optional<std::filesystem::path> probe = files::CreateFreshFile(
                       path, ".kickwright-probe-", std::filesystem::perms::owner_read)) {
            QFile::remove(Qt(probe->string()));
            return QDir(dir).absolutePath();
        } else {
            why = QStringLiteral("it cannot be written");
        }
        log(QStringLiteral("Not saving in %1: %2").arg(dir, why));
    }
    return {};
}

void UpdateWizard::removeStalePartFiles(const QString& folder) const {
    for (const std::string& name :
         files::RemoveStaleFreshFiles(Path(folder), kPartFilePrefix, kStalePartAge))
        log(QStringLiteral("Removed %1 from %2: a download that was cut short left it")
                .arg(Qt(name), folder));
}

QString UpdateWizard::savedSoFar() const {
    if (saved_.isEmpty()) return QStringLiteral("Nothing was saved.");
    QStringList paths;
    for (const QString& path : saved_) paths << Shown(path);
    return QStringLiteral("What was downloaded before it was checked and stays saved: %1.")
        .arg(paths.join(QStringLiteral(", ")));
}

void UpdateWizard::download() {
    if (stage_ != Stage::Available) return;
    std::array<QString, 2> whyNot;
    folder_ = targetFolder(whyNot);
    if (folder_.isEmpty()) {
        // Each folder as it was passed over, or as unknown.
        const QString updates = QString::fromLatin1(kUpdatesFolderName);
        const QString besideProgram =
            folders_.program.isEmpty()
                ? QStringLiteral(
                      "Kickwright does not know the program's folder, so there is no "
                      "folder %1 beside it to save in.")
                      .arg(updates)
                : QStringLiteral(
                      "Kickwright saves nothing in the folder %1 beside the program: %2.")
                      .arg(updates, whyNot[0]);
        const QString downloads =
            folders_.downloads.isEmpty()
                ? QStringLiteral("Nor does it know a download folder to save in.")
                : QStringLiteral("Nor does it save in the download folder %1: %2.")
                      .arg(Shown(folders_.downloads), whyNot[1]);
        fail(QStringLiteral("%1 %2 Nothing was downloaded.").arg(besideProgram, downloads),
             QStringLiteral("No folder to save in"));
        return;
    }
    log(QStringLiteral("Saving in %1").arg(folder_));
    removeStalePartFiles(folder_);
    std::uint64_t total = 0;
    for (const UpdateFile& f : newer_) total += f.size;
    if (const std::optional<std::uintmax_t> free = files::FreeBytes(Path(folder_));
        free && *free < total) {
        fail(QStringLiteral("There is not enough free space in %1 for the update: it needs %2 "
                            "bytes. Nothing was downloaded.")
                 .arg(Shown(folder_))
                 .arg(total),
             QStringLiteral("Not enough free space: %1 bytes needed").arg(total));
        return;
    }
    next_ = 0;
    saved_.clear();
    downloadNext();
}

void UpdateWizard::downloadNext() {
    if (next_ == newer_.size()) {
        QStringList lines;
        for (const QString& path : saved_) lines << Shown(path);
        log(QStringLiteral("Update downloaded"));
        setStage(Stage::Done,
                 QStringLiteral("The new version was downloaded and its SHA-256 sum checked. It "
                                "was saved as:\n\n%1\n\nIt has not been run or unpacked: close "
                                "Kickwright and install it from there.")
                     .arg(lines.join(QLatin1Char('\n'))));
        return;
    }
    const UpdateFile& file = newer_[next_];
    namespace fs = std::filesystem;
    // A new file of a fresh name, never through a link, readable but not runnable.
    const std::optional<files::FreshFile> fresh =
        files::OpenFreshFile(Path(folder_), kPartFilePrefix,
                             fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::others_read);
    partial_ = std::make_unique<QFile>();
    if (!fresh || !partial_->open(fresh->fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fresh) QFile::remove(Qt(fresh->path.string()));
        partial_.reset();
        fail(QStringLiteral("%1 cannot be written to. %2").arg(Shown(folder_), savedSoFar()),
             QStringLiteral("Cannot write in %1").arg(folder_));
        return;
    }
    partialPath_ = Qt(fresh->path.string());
    hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    received_ = 0;
    const QString url = Qt(server_.folder + file.fileName);
    log(QStringLiteral("Downloading %1 (%2 bytes)").arg(url).arg(file.size));
    setStage(Stage::Downloading, QStringLiteral("Downloading %1 (%2 of %3)...")
                                     .arg(Qt(file.fileName))
                                     .arg(next_ + 1)
                                     .arg(newer_.size()));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    reply_ = get(url);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &UpdateWizard::fileHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateWizard::fileData);
    connect(reply_, &QNetworkReply::finished, this, &UpdateWizard::fileFinished);
}

// A length announced by the server must be the manifest's size.
void UpdateWizard::fileHeaders() {
    if (!reply_ || stage_ != Stage::Downloading) return;
    if (reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) return;
    if (!reply_->hasRawHeader("Content-Length")) return;
    const QByteArray length = reply_->rawHeader("Content-Length").trimmed();
    const bool digits =
        !length.isEmpty() && length.size() <= 18 &&
        std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || length.toULongLong() != newer_[next_].size) stopTransfer(Stop::WrongLength);
}

void UpdateWizard::fileData() {
    if (!reply_ || !partial_) return;
    const QByteArray chunk = reply_->readAll();
    // Only the file's own bytes are kept: an error page is never written.
    if (reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        discarded_ += chunk.size();
        if (discarded_ > kErrorPageMaxBytes) stopTransfer(Stop::TooLong);
        return;
    }
    const UpdateFile& file = newer_[next_];
    if (static_cast<std::uint64_t>(received_ + chunk.size()) > file.size) {
        stopTransfer(Stop::TooLong);
        return;
    }
    hash_->addData(chunk);
    received_ += chunk.size();
    if (file.size > 0)
        progress_->setValue(
            static_cast<int>(static_cast<std::uint64_t>(received_) * 1000 / file.size));
    if (partial_->write(chunk) != chunk.size()) stopTransfer(Stop::NotWritten);
}

void UpdateWizard::fileFinished() {
    QNetworkReply* reply = reply_;
    watch_.stop();
    if (stage_ != Stage::Downloading) {  // cancelled
        reply_ = nullptr;
        reply->deleteLater();
        return;
    }
    if (stop_ == Stop::None) fileData();
    reply_ = nullptr;
    reply->deleteLater();
    const UpdateFile& file = newer_[next_];
    const QString name = Qt(file.fileName);

    QString problem = networkProblem(reply);
    if (problem.isEmpty() && (partial_->error() != QFileDevice::NoError || !partial_->flush()))
        problem = QStringLiteral("It could not be written in %1: %2.")
                      .arg(Shown(folder_), partial_->errorString());
    // Saved means on the disk, before the file takes its name and the wizard says so.
    if (problem.isEmpty())
        if (const std::error_code notSynced = files::SyncFile(partial_->handle()))
            problem = QStringLiteral("It could not be written in %1: %2.")
                          .arg(Shown(folder_), Qt(notSynced.message()));
    if (!problem.isEmpty()) {
        discardPartial();
        fail(QStringLiteral("The download of %1 failed. %2 %3").arg(name, problem, savedSoFar()),
             QStringLiteral("Download of %1 failed: %2").arg(name, problem));
        return;
    }
    partial_->close();
    const std::string sum = hash_->result().toHex().toStdString();
    if (!SameSha256(sum, file.sha256)) {
        discardPartial();
        fail(QStringLiteral("The downloaded %1 does not match the SHA-256 sum in the update "
                            "manifest, so it was deleted. %2")
                 .arg(name, savedSoFar()),
             QStringLiteral("Checksum of %1 wrong: the manifest says %2, the download is %3; "
                            "deleted")
                 .arg(name, Qt(file.sha256), Qt(sum)));
        return;
    }
    log(QStringLiteral("%1: %2 bytes, SHA-256 checked").arg(name).arg(received_));

    // Nothing at the name is ever replaced or written through, a link (even to nothing) included:
    // the download takes the next free numbered name.
    QString target;
    bool allTaken = true;
    for (int n = 1; n <= kNameTries; ++n) {
        const QString candidate =
            QDir(folder_).filePath(n == 1 ? name : Qt(NumberedFileName(file.fileName, n)));
        if (files::RenameWithoutReplacing(Path(partialPath_), Path(candidate))) {
            target = candidate;
            break;
        }
        if (!files::EntryAt(Path(candidate))) {  // free, yet the rename failed
            allTaken = false;
            break;
        }
    }
    if (target.isEmpty()) {
        discardPartial();
        if (allTaken) {
            const QString taken = QStringLiteral("the names %1 and %2 to %3 are all taken")
                                      .arg(name, Qt(NumberedFileName(file.fileName, 2)),
                                           Qt(NumberedFileName(file.fileName, kNameTries)));
            fail(QStringLiteral("%1 could not be saved in %2: %3. %4")
                     .arg(name, Shown(folder_), taken, savedSoFar()),
                 QStringLiteral("Saving %1 in %2 failed: %3").arg(name, folder_, taken));
        } else {
            fail(QStringLiteral("%1 could not be saved in %2. %3")
                     .arg(name, Shown(folder_), savedSoFar()),
                 QStringLiteral("Saving %1 in %2 failed").arg(name, folder_));
        }
        return;
    }
    partial_.reset();
    partialPath_.clear();
    files::SyncFolder(Path(folder_));
    log(QStringLiteral("Saved %1").arg(target));
    saved_ << target;
    ++next_;
    downloadNext();
}

void UpdateWizard::discardPartial() {
    if (!partial_) return;
    partial_->close();
    QFile::remove(partialPath_);
    partial_.reset();
    partialPath_.clear();
}

void UpdateWizard::reject() {
    if (stage_ == Stage::Checking || stage_ == Stage::Downloading) {
        // Finished handlers that run inside abort() see the wizard cancelled.
        setStage(Stage::Cancelled,
                 QStringLiteral("The update was cancelled. %1").arg(savedSoFar()));
        if (reply_) reply_->abort();
        discardPartial();
        log(QStringLiteral("Cancelled by the user"));
    }
    QDialog::reject();
}

}  // namespace kw::gui
