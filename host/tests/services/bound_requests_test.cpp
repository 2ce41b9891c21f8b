#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "held_print_dialog.hpp"
#include "inline_background.hpp"
#include "services/commands.hpp"
#include "unasked_dialogs.hpp"

namespace markhaven::services {
namespace {

// Every module and command the pages may name, by the names of their
// constants in page_contracts.hpp.
const std::pair<std::string, std::string> kRequests[] = {
    {"dialogModule", "saveDialogCommand"},
    {"dialogModule", "openDialogCommand"},
    {"fileModule", "writeFileCommand"},
    {"fileModule", "beginWriteCommand"},
    {"fileModule", "writeChunkCommand"},
    {"fileModule", "finishWriteCommand"},
    {"fileModule", "beginReadCommand"},
    {"fileModule", "readChunkCommand"},
    {"draftModule", "keepDraftCommand"},
    {"draftModule", "changeDraftCommand"},
    {"draftModule", "loadDraftCommand"},
    {"draftModule", "discardDraftCommand"},
    {"draftModule", "setAsideDraftCommand"},
    {"classListModule", "loadClassListCommand"},
    {"classListModule", "keepClassListCommand"},
    {"classListModule", "discardClassListCommand"},
    {"printModule", "printCommand"},
    {"bookModule", "bookTestsCommand"},
    {"bookModule", "bookNewTestCommand"},
    {"bookModule", "bookCurrentTestCommand"},
    {"bookModule", "bookOpenTestCommand"},
    {"bookModule", "bookSetHeadingCommand"},
    {"bookModule", "bookVersionsCommand"},
    {"bookModule", "bookRestoreVersionCommand"},
    {"bookModule", "bookTermCommand"},
    {"bookModule", "bookBackupCommand"},
    {"bookModule", "bookRestoreCommand"},
    {"bookModule", "bookUndoRestoreCommand"},
    {"bookModule", "bookBackupStateCommand"},
};

// The header's `inline constexpr std::string_view name = "value";` lines.
std::map<std::string, std::string> contractConstants() {
    std::ifstream file(MARKHAVEN_CONTRACTS_HEADER);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::regex line(R"re(inline constexpr std::string_view (\w+) = "([^"]*)";)re");
    std::map<std::string, std::string> constants;
    for (std::sregex_iterator at(text.begin(), text.end(), line), end; at != end; ++at) {
        constants[(*at)[1]] = (*at)[2];
    }
    return constants;
}

class RecordingBinder : public protocol::Binder {
  public:
    void bind(std::string_view module, std::string_view command, protocol::Handler) override {
        EXPECT_TRUE(bound.emplace(module, command).second) << module << "/" << command << " twice";
    }
    std::set<std::pair<std::string, std::string>> bound;
};

// A request the header names but no command serves fails in the page as an
// unknown request; the program binds every one through bindCommands alone.
TEST(BoundRequests, EveryRequestThePagesMayNameIsBoundOnce) {
    const auto constants = contractConstants();
    ASSERT_FALSE(constants.empty()) << "read nothing from " << MARKHAVEN_CONTRACTS_HEADER;

    std::set<std::string> listed;
    std::set<std::pair<std::string, std::string>> expected;
    for (const auto& [module, command] : kRequests) {
        ASSERT_TRUE(constants.contains(module)) << module;
        ASSERT_TRUE(constants.contains(command)) << command;
        listed.insert(module);
        listed.insert(command);
        expected.emplace(constants.at(module), constants.at(command));
    }
    for (const auto& [name, value] : constants) {
        if (name.ends_with("Module") || name.ends_with("Command")) {
            EXPECT_TRUE(listed.contains(name)) << name << " is named but not listed here";
        }
    }

    storage::WriteScope scope;
    NoSaveDialog saveDialog;
    NoOpenDialog openDialog;
    HeldPrintDialog printDialog;
    protocol::InlineBackground background;
    protocol::ReadQueue reads{background, 2};
    ProfileBook book{"/nonexistent/profile", std::nullopt};
    DraftStatus draftStatus;
    Services services{scope,      saveDialog,  background, reads,
                      openDialog, printDialog, book,       draftStatus};
    RecordingBinder binder;
    bindCommands(binder, services);
    EXPECT_EQ(binder.bound, expected);
}

}  // namespace
}  // namespace markhaven::services
