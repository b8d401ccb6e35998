// The request channel's texts: which request a label text holds, the path a
// load request carries, and the text each request writes.
#include "ui/Request.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(Request, ParseIsExactAndCaseSensitiveAndTakesThePathAfterTheSeparator)
{
    struct Case {
        std::string_view caption;
        Request kind;
        std::string_view path;
    };
    const Case cases[] = {
        {"Solved!", Request::NextLevel, ""},
        {"solved!", Request::None, ""},
        {"Solved", Request::None, ""},
        {"Solved! ", Request::None, ""},
        {"save", Request::Save, ""},
        {"Save", Request::None, ""},
        {"save|a.pup", Request::None, ""},
        {"load|/tmp/board one.pup", Request::Load, "/tmp/board one.pup"},
        {"load /x", Request::Load, "/x"},
        {"loadx", Request::Load, ""},
        {"load|", Request::Load, ""},
        {"load", Request::Load, ""},
        {"Load|/tmp/a.pup", Request::None, ""},
        {"loa", Request::None, ""},
        {" load", Request::None, ""},
        {"", Request::None, ""},
    };
    for (const Case &k : cases) {
        const LabelRequest request = LabelRequest::Parse(k.caption);
        EXPECT_EQ(request.Kind, k.kind) << '"' << k.caption << '"';
        EXPECT_EQ(request.Path, k.path) << '"' << k.caption << '"';
    }
}

TEST(Request, EveryRequestWritesTheTextThatReadsBackAsItself)
{
    struct Case {
        LabelRequest request;
        std::string_view caption;
    };
    const Case cases[] = {
        {LabelRequest::NextLevel(), "Solved!"},
        {LabelRequest::Save(), "save"},
        {LabelRequest::Load("/tmp/board one.pup"), "load|/tmp/board one.pup"},
        {LabelRequest::Load("/a|b/c.pup"), "load|/a|b/c.pup"},
        {LabelRequest::Load(""), "load|"},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(k.request.Caption(), k.caption);
        EXPECT_EQ(LabelRequest::Parse(k.request.Caption()), k.request) << k.caption;
    }
    EXPECT_EQ(LabelRequest{}.Caption(), "");
}

} // namespace
} // namespace talvo
