// What the update wizard decides without the network: the update manifest's format, the version
// check, which server addresses it may talk to, where files go, and the log lines. The window's
// wizard does the network and the dialog on top of this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class Session;

// --- the manifest
// ---------------------------------------------------------------------------------

// The manifest's name on the update server, in the server's folder.
inline constexpr const char* kManifestName = "update.inf";
// A manifest longer than this is refused before it is read.
inline constexpr std::size_t kManifestMaxBytes = 64 * 1024;

// One file offered by the manifest.
struct UpdateFile {
    std::string name;        // the section name; server text, never logged or shown
    std::string version;     // dot-separated numbers, "16.1"
    std::string fileName;    // a plain file name in the server's folder
    std::string sha256;      // 64 hexadecimal digits, lower case
    std::uint64_t size = 0;  // the file's length in bytes
};

struct Manifest {
    std::vector<UpdateFile> files;
    std::string error;  // empty when the manifest was read; else why not, with the line number
    bool ok() const { return error.empty(); }
};

// Reads an update manifest: sections "[name]", each with the keys "version", "file", "sha256"
// and "size" (other keys are skipped); blank lines and lines starting with ";" or "#" are
// comments, whatever they hold; LF or CR LF line ends. Anything else, a section line with no name
// between its brackets, a control character other than a tab (C0, DEL, or C1 as UTF-8) outside a
// comment, a missing or repeated key, a bad value, two sections offering one file name, or no
// section at all makes it malformed. The error names lines by number and never repeats what the
// server wrote, apart from file names (which are plain).
Manifest ParseManifest(std::string_view text);
// The largest number of digits of a manifest's "size".
inline constexpr std::size_t kSizeMaxDigits = 15;

// A version: one or more decimal numbers separated by single dots ("2", "2.10", "16.0.1.1").
bool IsVersionText(std::string_view text);
// True when `candidate` is a later version than `local`: the dot-separated numbers are compared
// as numbers from the left, a missing part counting as 0, so "2.10" is later than "2.9" and
// "2.9" is not later than "2.9.0". A text that is no version is never later.
bool IsNewerVersion(std::string_view candidate, std::string_view local);
// The update component's version-check event: sets isNew when the new version is later than the
// local one and otherwise leaves it as it was passed.
void FileVersionCheck(std::string_view newVersion, std::string_view localVersion, bool& isNew);

// A file name the wizard may save under: letters, digits, ".", "-", "_" and "+", at most 200
// characters, not starting with "." (so no path, no hidden file, no "..").
bool IsPlainFileName(std::string_view name);
// True for the names of files that the program or Qt read or write on their own, which a download
// never takes: "qt.conf", the program's own name (`programName`), its settings file (the program's
// name with ".ini" in place of its extension) and the update log; letter case aside.
bool IsReservedDownloadName(std::string_view name, std::string_view programName);
// The folder beside the program that downloads are saved in.
inline constexpr const char* kUpdatesFolderName = "updates";
// Downloads are written to "PREFIX" and 16 hexadecimal digits in that folder first, and renamed to
// their name once checked; one left by a program that was killed is removed by the next run.
inline constexpr const char* kPartFilePrefix = ".kickwright-download-";

// The name to try when `name` is taken: "kickwright-16.1.tar.gz" and 2 give
// "kickwright-16.1 (2).tar.gz": the number goes before the extension (the part from the last dot,
// or a ".tar.*" double extension).
std::string NumberedFileName(std::string_view name, int n);

// --- the server's address
// -------------------------------------------------------------------------

struct ServerAddress {
    std::string error;     // empty when the address may be used
    std::string manifest;  // the manifest's address
    std::string folder;    // the folder that the manifest and the files are in, ending in "/"
    bool ok() const { return error.empty(); }
};

// Where the update server is: an address beginning with "https://", or with "http://" when its
// host is this computer (localhost, 127.x.x.x, [::1]). The address names the folder, or the
// manifest itself when it ends in "/update.inf". An address that carries a user name or password
// ("https://name:secret@host/") is refused: the credentials are settings of their own and go
// only into the HTTP authentication. Blanks, control characters, a query or a fragment are
// refused too.
ServerAddress CheckServerAddress(std::string_view address);
// True when `url` may be fetched for the update: the same rule as the server address, for any
// address of the transfer.
bool IsAllowedUpdateUrl(std::string_view url);

// --- the log
// ----------------------------------------------------------------------------------------

// The log's name; it lies beside the settings file.
inline constexpr const char* kUpdateLogName = "WUPDATE.LOG";

struct LogTime {
    int year = 2026, month = 1, day = 1, hour = 0, minute = 0;
};

// The longest step written to the log; a longer one is cut, ending in "...".
inline constexpr std::size_t kLogStepMaxBytes = 1000;

// One line of the update log: the date as "dd/mm/yyyy", a blank, the time as "hh:nn", a blank and
// the step. Line breaks and other control characters in the step become blanks, so one step is
// one line, and a step longer than kLogStepMaxBytes is cut.
std::string UpdateLogLine(const LogTime& time, std::string_view step);
// Appends one line (ended with CR LF) to the log, making its folder first when it is missing (as
// the save makes the settings file's). Only a regular file is appended to: a link at the log's
// name is never followed. A log that cannot be written is skipped.
void AppendUpdateLog(const std::filesystem::path& log, const LogTime& time, std::string_view step);
// Text that came from outside (the network library's words, which may quote the server) as it may
// be shown or logged: printable ASCII only (anything else becomes "?"), at most `maxBytes` long
// (a longer text is cut, ending in "...").
std::string PrintableAscii(std::string_view text, std::size_t maxBytes);

// --- what the wizard is given
// ---------------------------------------------------------------------

struct UpdateSettings {
    std::string server;
    std::string userId;
    std::string password;      // only for the HTTP authentication; never logged or shown
    std::string localVersion;  // this copy's file version
    std::optional<std::filesystem::path> log;  // none when there is no settings file
    // Where the settings file is (its [Update] section holds the three settings above), whether
    // or not it has been written yet; none when there is no settings file.
    std::optional<std::filesystem::path> settingsFile;
};

// The update settings of the session, and the log beside its settings file.
UpdateSettings UpdateSettingsOf(const Session& session);

// The settings file holds the update password in plain text (the server wants it as it is): once a
// password is set, the file is made readable and writable by its owner only.
void KeepUpdatePasswordPrivate(const Session& session);

// True when the two texts are the same SHA-256 sum, whatever the case of their hex digits.
bool SameSha256(std::string_view a, std::string_view b);

}  // namespace kw
