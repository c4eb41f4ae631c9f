// The copy sequence of a generate command as the transcript shows it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kw::test {

// The clipboard block, then the confirmation box ("Confirm") with the given second line, then the
// minimise, in this order.
inline ::testing::AssertionResult CopySequenceInOrder(const std::string& transcript,
                                                      std::string_view secondLine) {
    const auto clip = transcript.find("@@ clipboard\n");
    const auto box = transcript.find(
        "@@ message confirmation Confirm\nScript was copied to the Clipboard memory.\n" +
        std::string(secondLine) + "\n@@ end\n");
    const auto minimise = transcript.find("@@ minimise\n");
    if (clip == std::string::npos || box == std::string::npos || minimise == std::string::npos)
        return ::testing::AssertionFailure() << "clipboard, box or minimise missing from:\n"
                                             << transcript;
    if (!(clip < box && box < minimise))
        return ::testing::AssertionFailure() << "out of order:\n" << transcript;
    return ::testing::AssertionSuccess();
}

}  // namespace kw::test
