// The System Info button over a fake registry, launcher and file test.
#include "platform/SysInfoKeys.h"
#include "support/FakeServices.h"
#include "support/PrintQString.h"
#include "ui/frmAbout.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace talvo {
namespace {

using namespace std::string_literals;

// Each row of a table gets its own test: the row's values go into the fakes, a real frmAbout is
// built on them, and its button is pressed twice. The fakes record launches and messages, and the
// row says what one press must leave there. A row is plain data, so a new situation needs no new
// test code, but its name must stay unique because it becomes the test's name.
constexpr std::uint32_t RegExpandSz = 2;
constexpr std::uint32_t RegBinary = 3;
const char *const Unavailable = "System Information Is Unavailable At This Time";

struct Case {
    const char *Name;
    // An empty optional leaves the value out of the registry altogether, which is not the same as
    // a value that is present but reads as empty text.
    std::optional<RegistryValue> Path;   // location 1
    std::optional<RegistryValue> Folder; // location 2
    std::set<std::string> Files;
    bool StartSucceeds;
    // Launch attempts of a single press, failed ones included: C:\gone.exe is listed although
    // StartSucceeds is false there.
    std::vector<std::string> Started;
    bool Message;
};

// GoogleTest finds this through the argument's type, so it must stay in the namespace of Case; a
// failing row is then printed by its name.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.Name;
}

RegistryValue Sz(const std::string &text)
{
    return {RegSz, text};
}

const Case Cases[] = {
    {"the first location is started without a file test, before the second",
     Sz("C:\\Tools\\msinfo32.exe /report"), Sz("C:\\Shared\\MSInfo"),
     {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, true, {"C:\\Tools\\msinfo32.exe /report"}, false},
    {"the second location names the folder of an existing program", std::nullopt,
     Sz("C:\\Shared\\MSInfo"), {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, true,
     {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, false},
    {"the second location without the program file", std::nullopt, Sz("C:\\Shared\\MSInfo"),
     {}, true, {}, true},
    {"a folder ending in a separator keeps the doubled one", std::nullopt, Sz("C:\\MSInfo\\"),
     {"C:\\MSInfo\\\\MSINFO32.EXE"}, true, {"C:\\MSInfo\\\\MSINFO32.EXE"}, false},
    {"the doubled separator is the path tested", std::nullopt, Sz("C:\\MSInfo\\"),
     {"C:\\MSInfo\\MSINFO32.EXE"}, true, {}, true},
    {"neither location", std::nullopt, std::nullopt, {}, true, {}, true},
    {"text ends at its first zero byte", Sz("C:\\a.exe\0junk"s), std::nullopt, {}, true,
     {"C:\\a.exe"}, false},
    // The system platform refuses an empty command line; the fake is told to.
    {"another type reads as empty text, which does not start",
     RegistryValue{RegExpandSz, "C:\\a.exe"}, Sz("C:\\Shared\\MSInfo"),
     {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, false, {""}, true},
    {"another type at the second location tests the bare program name", std::nullopt,
     RegistryValue{RegBinary, "C:\\Shared"}, {"\\MSINFO32.EXE"}, true, {"\\MSINFO32.EXE"},
     false},
    {"a DWORD is its hexadecimal value", RegistryValue{RegDword, "\x05\x01\0\0"s},
     std::nullopt, {}, true, {"&h105"}, false},
    {"a DWORD of four digit bytes", RegistryValue{RegDword, "\x78\x56\x34\x12"s}, std::nullopt,
     {}, true, {"&h12345678"}, false},
    {"a DWORD of zero", RegistryValue{RegDword, "\0\0\0\0"s}, std::nullopt, {}, true, {"&h0"},
     false},
    {"a value longer than the buffer is not read", Sz(std::string(1025, 'x')),
     Sz("C:\\Shared\\MSInfo"), {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, true,
     {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, false},
    {"the first location fails to start: no second try", Sz("C:\\gone.exe"),
     Sz("C:\\Shared\\MSInfo"), {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, false, {"C:\\gone.exe"},
     true},
    {"the second location's program fails to start", std::nullopt, Sz("C:\\Shared\\MSInfo"),
     {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, false, {"C:\\Shared\\MSInfo\\MSINFO32.EXE"}, true},
};

class StartSysInfoTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        const Case &c = GetParam();
        if (c.Path)
            platform.Registry[{SysInfoKey, SysInfoValue}] = *c.Path;
        if (c.Folder)
            platform.Registry[{SysInfoFolderKey, SysInfoFolderValue}] = *c.Folder;
        platform.Files = c.Files;
        platform.StartSucceeds = c.StartSucceeds;
        // Built only once the fakes are filled. With no parent, the box belongs to the unique_ptr
        // alone.
        about = std::make_unique<frmAbout>(platform, messages, nullptr);
        about->ShowModeless();
    }

    void PressSysInfo() { about->findChild<QPushButton *>("cmdSysInfo")->click(); }

    FakePlatform platform;
    FakeMessageBoxes messages;
    // Declared last, so the box is destroyed before the fakes it was given.
    std::unique_ptr<frmAbout> about;
};

TEST_P(StartSysInfoTest, StartsTheToolOrSaysItIsUnavailable)
{
    const Case &c = GetParam();
    PressSysInfo();
    // The whole list is compared, so an empty one also proves that no launch was tried.
    EXPECT_EQ(platform.Started, c.Started);
    if (c.Message) {
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_EQ(messages.Shown[0].Title, "TALVO");
        EXPECT_EQ(messages.Shown[0].Text, Unavailable);
        EXPECT_EQ(messages.Shown[0].Icon, QMessageBox::NoIcon);
        EXPECT_FALSE(messages.Shown[0].Question);
    } else {
        EXPECT_TRUE(messages.Shown.empty());
    }
    EXPECT_TRUE(about->isVisible());

    // Every press tries again.
    PressSysInfo();
    // The fakes are not cleared between presses, so the totals double: one launch becomes two, and
    // none stays none.
    EXPECT_EQ(platform.Started.size(), 2 * c.Started.size());
    EXPECT_EQ(messages.Shown.size(), c.Message ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Registry, StartSysInfoTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // The case's words in CamelCase.
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores here. Other
                             // characters are dropped and the next letter is raised, so "a DWORD
                             // of zero" becomes ADWORDOfZero.
                             bool upper = true;
                             for (const char *p = info.param.Name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) {
                                     name += upper ? static_cast<char>(std::toupper(*p)) : *p;
                                     upper = false;
                                 } else {
                                     upper = true;
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace talvo
