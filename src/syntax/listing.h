// A highlighted text as the headless driver prints it: one line per token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kw::syntax {

// "LINE:COLUMN LENGTH TYPE FORMAT" for each token in text order. LINE and COLUMN are 1-based;
// CR LF and LF end a line; columns and lengths count characters (UTF-8), a line end inside a
// token counting as one; FORMAT is the format's name, or "-" when the token has none.
std::vector<std::string> TokenListing(std::string_view text);

// The same lines, each ended by a line feed, written to `out` as the tokens come: nothing is kept
// per token, so the memory it takes does not grow with the listing.
void WriteTokenListing(std::string_view text, std::ostream& out);

// The listing of a text that comes a line at a time, each line with its LF (the last without
// one), as a file is read: it keeps only the token that a line leaves unfinished (a block
// comment or a define line that goes on), and writes the rest as it goes.
class TokenListingWriter {
public:
    explicit TokenListingWriter(std::ostream& out) : out_(out) {}
    TokenListingWriter(const TokenListingWriter&) = delete;
    TokenListingWriter& operator=(const TokenListingWriter&) = delete;
    // Writes what is still held.
    ~TokenListingWriter() { finish(); }

    void line(std::string_view text);
    // The text has ended: the token left open is written, and the buffer goes to the stream.
    void finish();

private:
    void put(std::size_t n);
    void writePending();
    void flush();

    struct Pending {
        std::size_t line = 0, column = 0, length = 0;
        std::uint8_t type = 0, format = 0;
    };
    std::ostream& out_;
    std::size_t line_ = 1;
    std::uint8_t carry_ = 0;
    bool pending_ = false;
    Pending token_;
    std::size_t used_ = 0;
    char buffer_[64 * 1024];
};

}  // namespace kw::syntax
