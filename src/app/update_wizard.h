// The update wizard: reads the manifest "update.inf" from the update server, says whether a newer
// version exists, downloads it with a progress bar, checks its size and SHA-256 sum and saves it
// in the folder "updates" beside the program (or in the user's download folder), never where the
// program looks for its settings, its log or Qt's configuration. It never runs or unpacks what it
// downloaded, never leaves a partial file, never writes through a link, keeps every transfer
// within limits of size and time, and writes each step to the update log. The rules (manifest,
// versions, addresses, names, log lines) are the core's; this class does the network and the
// dialog.
#pragma once

#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "program/update.h"

class QNetworkReply;
class QProgressBar;
class QPushButton;

namespace kw::gui {

class WrappedText;

// How long a transfer may take. A transfer that receives nothing for `idleMs` stops; the manifest
// must have arrived within `manifestMs`; a file that has been downloading for `slowAfterMs` stops
// once it has received less than `minBytesPerSecond` on average since it began.
struct UpdateLimits {
    int idleMs = 30000;
    int manifestMs = 60000;
    int slowAfterMs = 30000;
    qint64 minBytesPerSecond = 4096;
};

class UpdateWizard : public QDialog {
    Q_OBJECT
public:
    enum class Stage {
        Idle,           // not started
        NotConfigured,  // no update server is set
        Checking,       // reading the manifest
        UpToDate,       // nothing newer
        Available,      // a newer version can be downloaded
        Downloading,
        Done,       // every newer file saved and verified
        Failed,     // a clear message says why; nothing partial is left
        Cancelled,  // the user stopped it; nothing partial is left
    };
    Q_ENUM(Stage)

    struct Folders {
        QString program;           // the program's folder: downloads go to its folder "updates"
        QString downloads;         // where they go when that folder cannot be used
        QString programName = {};  // the program's file name; empty: this process's own
    };

    using Limits = UpdateLimits;

    UpdateWizard(UpdateSettings settings, Folders folders, QWidget* parent = nullptr,
                 Limits limits = {});
    ~UpdateWizard() override;

    Stage stage() const { return stage_; }
    // The text the wizard shows the user.
    QString message() const;
    // Where the downloaded files were saved.
    const QStringList& savedFiles() const { return saved_; }
    QPushButton* downloadButton() const { return download_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Looks for an update; showing the wizard starts this once.
    void start();
    // Downloads every newer file of the manifest.
    void download();

signals:
    void stageChanged(kw::gui::UpdateWizard::Stage stage);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Cancel, Escape and the close button: stop what runs, then close

private:
    // Why the wizard itself stopped a transfer.
    enum class Stop { None, Idle, ManifestTime, TooSlow, TooLong, WrongLength, NotWritten };

    void setStage(Stage stage, const QString& text);
    // The wizard as large as its text needs, within the work area of its screen, frame included:
    // a word too long for a line breaks, and a text taller than the screen allows scrolls. Shown,
    // it changes its size and place in one step, and not while the window manager places it.
    void fitToScreen();
    void fail(const QString& text, const QString& logStep);
    void log(const QString& step) const;
    QString settingsFileNamed() const;
    QNetworkReply* get(const QString& url);
    void stopTransfer(Stop why);
    void watchTransfer();
    void onAuthentication(QNetworkReply* reply, class QAuthenticator* authenticator);
    void manifestFinished();
    void downloadNext();
    void fileHeaders();
    void fileData();
    void fileFinished();
    void discardPartial();
    QString targetFolder(std::array<QString, 2>& whyNot);
    void removeStalePartFiles(const QString& folder) const;
    QString networkProblem(QNetworkReply* reply) const;
    QString stopProblem(const UpdateFile& file) const;
    QString savedSoFar() const;

    UpdateSettings settings_;
    Folders folders_;
    Limits limits_;
    ServerAddress server_;
    Stage stage_ = Stage::Idle;
    bool started_ = false;
    // Shown, but not on the screen yet: the window manager may be framing and placing the wizard.
    bool placing_ = false;

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTimer watch_;
    QElapsedTimer clock_;
    qint64 lastDataMs_ = 0;
    Stop stop_ = Stop::None;
    QByteArray manifestText_;
    std::vector<UpdateFile> newer_;
    std::size_t next_ = 0;
    QString folder_;
    std::unique_ptr<QFile> partial_;
    QString partialPath_;
    std::unique_ptr<QCryptographicHash> hash_;
    qint64 received_ = 0;
    qint64 discarded_ = 0;
    QStringList saved_;

    WrappedText* text_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* download_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kw::gui
