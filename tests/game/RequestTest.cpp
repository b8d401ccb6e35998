// Reading the request channel: which request a label text holds, and the
// path a load request carries.
#include "game/Request.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(Request, ClassifyIsExactAndCaseSensitive)
{
    struct Case {
        std::string_view caption;
        Request request;
    };
    const Case cases[] = {
        {"Solved!", Request::NextLevel},
        {"solved!", Request::None},
        {"Solved", Request::None},
        {"Solved! ", Request::None},
        {"save", Request::Save},
        {"Save", Request::None},
        {"save|a.pup", Request::None},
        {"load", Request::Load},
        {"load|/tmp/a.pup", Request::Load},
        {"loadx", Request::Load},
        {"Load|/tmp/a.pup", Request::None},
        {"loa", Request::None},
        {" load", Request::None},
        {"", Request::None},
    };
    for (const Case &k : cases)
        EXPECT_EQ(ClassifyRequest(k.caption), k.request) << '"' << k.caption << '"';
}

TEST(Request, LoadPathIsEverythingAfterTheFifthCharacter)
{
    struct Case {
        std::string_view caption, path;
    };
    const Case cases[] = {
        {"load|/tmp/board one.pup", "/tmp/board one.pup"},
        {"load /x", "/x"},
        {"load|", ""},
        {"load", ""},
        {"lo", ""},
        {"", ""},
    };
    for (const Case &k : cases)
        EXPECT_EQ(LoadPathOf(k.caption), k.path) << '"' << k.caption << '"';
}

} // namespace
} // namespace talvo
