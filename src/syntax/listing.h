// A highlighted text as the headless driver prints it: one line per token.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::syntax {

// "LINE:COLUMN LENGTH TYPE FORMAT" for each token in text order. LINE and COLUMN are 1-based;
// CR LF and LF end a line; columns and lengths count characters (UTF-8), a line end inside a
// token counting as one; FORMAT is the format's name, or "-" when the token has none.
std::vector<std::string> TokenListing(std::string_view text);

}  // namespace kw::syntax
