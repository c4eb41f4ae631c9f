/*
 * Checks the text an update relies on: version strings, download file names, the manifest, server
 * addresses, log lines and the settings that name the server. ParseManifest reads sections that
 * each offer one file through version, file, sha256 and size keys, and on the first problem
 * returns an empty file list with an error that names the line. CheckServerAddress splits an
 * address with SplitUrl, which takes https, or http only for a loopback host, and derives the
 * folder and the manifest's address from it. Log lines get a time stamp and lose their control
 * bytes; UpdateSettingsOf gathers the server settings and puts the log beside the settings file.
 */
#include "program/update.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "platform/files.h"
#include "program/session.h"
#include "text/text.h"
#include "text/utf8.h"

namespace kw {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Both letter cases pass; the manifest lowercases a sum once it is checked, and SameSha256
// compares without case.
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
using text::AsciiLower;
using text::TrimBlanks;

// The dot-separated parts of a version, each without its leading zeros ("" for 0).
std::vector<std::string_view> VersionParts(std::string_view v) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = v.find('.', start);
        // For the last part, dot is npos, which as a length takes the rest of the text; "1.02.0"
        // gives "1", "2" and "" once the leading zeros are stripped.
        std::string_view part = v.substr(start, dot == std::string_view::npos ? dot : dot - start);
        while (!part.empty() && part.front() == '0') part.remove_prefix(1);
        parts.push_back(part);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// Compares two numbers written without leading zeros, of any length.
int CompareNumbers(std::string_view a, std::string_view b) {
    // With no leading zeros a longer number is the larger one, and equal lengths compare digit by
    // digit: "10" beats "9", "" (zero) loses to anything, and numbers too long for any integer
    // type still compare.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// True when the text holds a control character other than a tab: one of C0, DEL, or one of C1
// written as UTF-8. A byte that is no UTF-8 is no character, so no control character either.
bool HoldsControlCharacter(std::string_view text) {
    while (!text.empty()) {
        const utf8::Char c = utf8::Decode(text);
        // C1 is 0x80 to 0x9F as a decoded two-byte sequence; a bare byte such as 0x85 is not valid
        // UTF-8 and does not count.
        if (c.valid && c.code != '\t' && (c.code < 0x20 || (c.code >= 0x7F && c.code <= 0x9F)))
            return true;
        text.remove_prefix(c.length);
    }
    return false;
}

}  // namespace

// --- versions and names
// ---------------------------------------------------------------------------

bool IsVersionText(std::string_view text) {
    // Besides the 64-character limit, the loop and the final return demand digit groups split by
    // single dots: "1.2" passes, while ".1", "1..2" and "1." fail.
    if (text.empty() || text.size() > 64) return false;
    bool digitBefore = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digitBefore = true;
        } else if (c == '.' && digitBefore) {
            digitBefore = false;
        } else {
            return false;
        }
    }
    return digitBefore;
}

bool IsNewerVersion(std::string_view candidate, std::string_view local) {
    // When either text is not a version, nothing is newer.
    if (!IsVersionText(candidate) || !IsVersionText(local)) return false;
    const std::vector<std::string_view> a = VersionParts(candidate);
    const std::vector<std::string_view> b = VersionParts(local);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // A missing part counts as zero: "1.2" against "1.2.0" compares "" with "" and is not
        // newer; "1.10" against "1.9" is newer, because 10 is longer than 9.
        const int c = CompareNumbers(i < a.size() ? a[i] : "", i < b.size() ? b[i] : "");
        if (c != 0) return c > 0;
    }
    return false;
}

// Only ever sets isNew, so an earlier true survives and several files can be checked into one
// flag.
void FileVersionCheck(std::string_view newVersion, std::string_view localVersion, bool& isNew) {
    if (IsNewerVersion(newVersion, localVersion)) isNew = true;
}

bool IsPlainFileName(std::string_view name) {
    // Up to 200 ASCII letters, digits and ". - _ +", with no leading dot: a slash, a backslash,
    // "." and ".." never pass.
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
               c == '-' || c == '_' || c == '+';
    });
}

bool IsReservedDownloadName(std::string_view name, std::string_view programName) {
    // Compared without ASCII case: qt.conf, the log's name, the program's name, and that name with
    // its last extension turned into .ini, so "Kick.EXE" reserves "kick.exe" and "kick.ini".
    const std::string lower = AsciiLower(name);
    std::string program = AsciiLower(programName);
    // With no dot, rfind gives npos and min keeps the whole name, so "kick" gives "kick.ini";
    // ".exe" gives an empty stem, handled next.
    std::string settings = program.substr(0, std::min(program.rfind('.'), program.size()));
    if (settings.empty()) settings = program;  // a name that is all extension keeps it
    settings += ".ini";
    return lower == "qt.conf" || lower == AsciiLower(kUpdateLogName) ||
           (!program.empty() && (lower == program || lower == settings));
}

std::string NumberedFileName(std::string_view name, int n) {
    std::size_t ext = name.rfind('.');
    if (const std::size_t tar = AsciiLower(name).rfind(".tar.");
        tar != std::string::npos && tar > 0 && name.find('.', tar + 5) == std::string_view::npos)
        ext = tar;
    // The number goes before the last extension, or before ".tar." when no dot follows that part:
    // "a.tar.gz" with 2 gives "a (2).tar.gz", "a.tar.gz.sig" gives "a.tar.gz (2).sig", and ".conf"
    // gives ".conf (2)".
    if (ext == std::string_view::npos || ext == 0) ext = name.size();
    return std::string(name.substr(0, ext)) + " (" + std::to_string(n) + ")" +
           std::string(name.substr(ext));
}

// --- the manifest
// ---------------------------------------------------------------------------------

Manifest ParseManifest(std::string_view text) {
    Manifest m;
    auto fail = [&](int line, const std::string& why) {
        m.files.clear();
        m.error = (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + why;
        return m;
    };
    if (text.size() > kManifestMaxBytes) return fail(0, "the manifest is too long");

    // Keys seen in the section being read: version, file, sha256, size.
    std::array<bool, 4> seen{};
    int sectionLine = 0;
    std::vector<int> sectionLines;  // where each file's section starts
    // Checks that the finished section holds all four keys, in the same order as the slots of
    // seen; before the first section there is nothing to check.
    auto closeSection = [&]() -> std::string {
        if (m.files.empty()) return {};
        static constexpr const char* kKeys[] = {"version", "file", "sha256", "size"};
        for (std::size_t k = 0; k < seen.size(); ++k)
            if (!seen[k]) return std::string("the section has no ") + kKeys[k];
        return {};
    };

    int lineNo = 0;
    std::size_t start = 0;
    // "<=" lets an empty text, or one that ends in a newline, give a last empty line; start = end
    // + 1 then passes the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A run of byte-order marks, which an editor may leave, is the text's one mark.
        if (lineNo == 1) line = utf8::WithoutByteOrderMarks(line);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        // Runs after blank and comment lines are skipped, so a control character in a comment is
        // not an error.
        if (HoldsControlCharacter(line)) return fail(lineNo, "a control character");

        if (line.front() == '[') {
            // A name between the brackets, blanks around it aside.
            const std::string_view name =
                line.size() < 2 ? std::string_view() : TrimBlanks(line.substr(1, line.size() - 2));
            // A lone "[" gives an empty name; otherwise the last character is dropped here and
            // then checked to be "]", and "[ a ]" names "a".
            if (line.back() != ']' || name.empty()) return fail(lineNo, "a broken section line");
            // A section that lacks keys is reported at the line where it began, not at the next
            // section line.
            if (std::string why = closeSection(); !why.empty()) return fail(sectionLine, why);
            m.files.push_back({std::string(name), {}, {}, {}});
            seen = {};
            sectionLine = lineNo;
            sectionLines.push_back(lineNo);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail(lineNo, "neither a section nor a key");
        if (m.files.empty()) return fail(lineNo, "a key before the first section");
        const std::string key = AsciiLower(TrimBlanks(line.substr(0, eq)));
        const std::string_view value = TrimBlanks(line.substr(eq + 1));
        UpdateFile& f = m.files.back();
        // An unknown key keeps slot out of range: it is accepted, ignored and may repeat.
        std::size_t slot = seen.size();
        if (key == "version") {
            if (!IsVersionText(value)) return fail(lineNo, "the version is not dotted numbers");
            f.version = value;
            slot = 0;
        } else if (key == "file") {
            if (!IsPlainFileName(value)) return fail(lineNo, "the file name is not a plain name");
            f.fileName = value;
            slot = 1;
        } else if (key == "sha256") {
            if (value.size() != 64 || !std::all_of(value.begin(), value.end(), IsHexDigit))
                return fail(lineNo, "the SHA-256 sum is not 64 hexadecimal digits");
            f.sha256 = AsciiLower(value);
            slot = 2;
        } else if (key == "size") {
            if (value.empty() || value.size() > kSizeMaxDigits ||
                !std::all_of(value.begin(), value.end(), IsDigit))
                return fail(lineNo, "the size is not a number of bytes");
            f.size = std::stoull(std::string(value));
            slot = 3;
        }
        if (slot < seen.size()) {
            // A known key given twice fails, even with the same value.
            if (seen[slot]) return fail(lineNo, "the key " + key + " is repeated");
            seen[slot] = true;
        }
    }
    if (m.files.empty()) return fail(0, "the manifest offers no file");
    if (std::string why = closeSection(); !why.empty()) return fail(sectionLine, why);
    // Names compare without ASCII case, so "A.zip" and "a.zip" clash; sectionLines holds one entry
    // per file, in order, so the later section's first line is reported.
    std::set<std::string> names;
    for (std::size_t i = 0; i < m.files.size(); ++i)
        if (!names.insert(AsciiLower(m.files[i].fileName)).second)
            return fail(sectionLines[i], "two sections offer the file " + m.files[i].fileName);
    return m;
}

// --- addresses
// ------------------------------------------------------------------------------------

namespace {

bool IsLoopbackHost(std::string_view host) {
    const std::string h = AsciiLower(host);
    if (h == "localhost" || h == "[::1]") return true;
    // A dotted IPv4 address whose first number is 127.
    int parts = 0;
    std::size_t start = 0;
    std::string first;
    while (true) {
        const std::size_t dot = h.find('.', start);
        const std::string part = h.substr(start, dot == std::string::npos ? dot : dot - start);
        // An empty, over-long or non-digit part fails at once, so stoi only ever sees one to three
        // digits.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), IsDigit) ||
            std::stoi(part) > 255)
            return false;
        if (parts++ == 0) first = part;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4 && first == "127";
}

struct UrlParts {
    std::string error;
    std::string scheme;  // lower case
    std::string host;    // as written, "[::1]" with its brackets
    std::string path;    // from the first "/" after the host, "" when none
    std::string origin;  // scheme, "://", host and port as written
};

UrlParts SplitUrl(std::string_view url) {
    UrlParts u;
    // Any byte up to the space, and DEL, fails; bytes above 0x7F pass.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) {
            u.error = "the address holds a blank or a control character";
            return u;
        }
    if (url.find_first_of("?#") != std::string_view::npos) {
        u.error = "the address holds a query or a fragment";
        return u;
    }
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) {
        u.error = "the address does not begin with https://";
        return u;
    }
    u.scheme = AsciiLower(url.substr(0, colon));
    // A scheme other than http or https gets the same message as an address without "://".
    if (u.scheme != "https" && u.scheme != "http") {
        u.error = "the address does not begin with https://";
        return u;
    }
    const std::string_view rest = url.substr(colon + 3);
    const std::size_t slash = rest.find('/');
    // The authority runs to the first slash, or to the end when there is none.
    const std::string_view authority = rest.substr(0, slash);
    u.path = slash == std::string_view::npos ? "" : std::string(rest.substr(slash));
    if (authority.find('@') != std::string_view::npos) {
        u.error = "the address carries a user name or password; put them in UserId and Password";
        return u;
    }
    std::string_view host = authority;
    // A bracketed host keeps its brackets, and ":digits" may follow it; the port is checked only
    // for digits, not for range.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) {
            u.error = "the address has no host";
            return u;
        }
        std::string_view port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && (port.front() != ':' || port.size() < 2 ||
                              !std::all_of(port.begin() + 1, port.end(), IsDigit))) {
            u.error = "the address has a bad port";
            return u;
        }
    } else if (const std::size_t p = host.find(':'); p != std::string_view::npos) {
        const std::string_view port = host.substr(p + 1);
        host = host.substr(0, p);
        if (port.empty() || !std::all_of(port.begin(), port.end(), IsDigit)) {
            u.error = "the address has a bad port";
            return u;
        }
    }
    if (host.empty()) {
        u.error = "the address has no host";
        return u;
    }
    u.host = host;
    // The origin keeps the port as written.
    u.origin = u.scheme + "://" + std::string(authority);
    // The parts stay filled in even with this error; callers go by error alone.
    if (u.scheme == "http" && !IsLoopbackHost(host))
        u.error = "plain http:// is only for this computer's own address; use https://";
    return u;
}

}  // namespace

ServerAddress CheckServerAddress(std::string_view address) {
    ServerAddress out;
    const UrlParts u = SplitUrl(TrimBlanks(address));
    if (!u.error.empty()) {
        out.error = u.error;
        return out;
    }
    std::string path = u.path.empty() ? "/" : u.path;
    const std::string manifestTail = std::string("/") + kManifestName;
    // With the manifest's name at the end of the path, in any letter case, folder runs to and
    // including its slash and manifest is the address as given.
    if (AsciiLower(path).ends_with(manifestTail)) {
        // The manifest as it was named, letter case and all: that is the file asked for.
        const std::string name = path.substr(path.size() - manifestTail.size() + 1);
        path.resize(path.size() - name.size());
        out.folder = u.origin + path;
        out.manifest = out.folder + name;
        return out;
    }
    if (!path.ends_with('/')) path += '/';
    out.folder = u.origin + path;
    out.manifest = out.folder + kManifestName;
    return out;
}

// Unlike CheckServerAddress nothing is trimmed, so blanks around the address fail the blank check.
bool IsAllowedUpdateUrl(std::string_view url) { return SplitUrl(url).error.empty(); }

// --- the log
// ----------------------------------------------------------------------------------------

std::string UpdateLogLine(const LogTime& t, std::string_view step) {
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d %02d:%02d ", t.day, t.month, t.year, t.hour,
                  t.minute);
    std::string line = stamp;
    // A cut step keeps kLogStepMaxBytes - 3 bytes plus "...", so the step never passes
    // kLogStepMaxBytes bytes.
    const bool cut = step.size() > kLogStepMaxBytes;
    if (cut) step = step.substr(0, kLogStepMaxBytes - 3);
    // Control bytes and DEL become spaces, so a step cannot break its log line.
    for (unsigned char c : step) line.push_back(c < ' ' || c == 0x7F ? ' ' : static_cast<char>(c));
    if (cut) line += "...";
    return line;
}

void AppendUpdateLog(const std::filesystem::path& log, const LogTime& time, std::string_view step) {
    // The log lies beside the settings file, whose folder a first run has not made yet: it is
    // made as the save makes it.
    files::MakeFolders(log.parent_path());
    files::AppendToRegularFile(log, UpdateLogLine(time, step) + "\r\n");
}

std::string PrintableAscii(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    // A cut result is maxBytes bytes long: maxBytes 5 keeps 2 bytes plus "...", and maxBytes 2
    // keeps none and adds "..".
    if (cut) text = text.substr(0, maxBytes > 3 ? maxBytes - 3 : 0);
    std::string out;
    for (unsigned char c : text) out.push_back(c >= ' ' && c < 0x7F ? static_cast<char>(c) : '?');
    if (cut) out += std::string("...").substr(0, std::min<std::size_t>(3, maxBytes));
    return out;
}

// --- settings
// ---------------------------------------------------------------------------------------

UpdateSettings UpdateSettingsOf(const Session& session) {
    UpdateSettings s;
    s.server = session.web.get(WebSetting::UpdateServer);
    s.userId = session.web.get(WebSetting::UpdateUserId);
    s.password = session.web.get(WebSetting::UpdatePassword);
    s.localVersion = session.version().fileVersion;
    // Without a settings path, log and settingsFile stay empty.
    if (session.settingsPath) {
        s.log = session.settingsPath->parent_path() / kUpdateLogName;
        s.settingsFile = session.settingsPath;
    }
    return s;
}

void KeepUpdatePasswordPrivate(const Session& session) {
    if (!session.settingsPath || session.web.get(WebSetting::UpdatePassword).empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    // is_regular_file follows links; a missing file is left alone, and errors end up in ec without
    // being reported.
    if (fs::is_regular_file(*session.settingsPath, ec))
        fs::permissions(*session.settingsPath, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace, ec);
}

bool SameSha256(std::string_view a, std::string_view b) {
    // Only a 64-character a can match, and b must then match it in length and, ignoring ASCII
    // case, in every character.
    return a.size() == 64 && AsciiLower(a) == AsciiLower(b);
}

}  // namespace kw
