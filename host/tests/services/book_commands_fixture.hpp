#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bound_dispatcher.hpp"
#include "held_print_dialog.hpp"
#include "inline_background.hpp"
#include "protocol/dispatcher.hpp"
#include "test_files.hpp"
#include "unasked_dialogs.hpp"

// The book's requests through the dispatcher, over a profile folder of the
// test's own, with the work done inline.
namespace markhaven::services {

class BookCommandsTest : public testing::Test {
  protected:
    ~BookCommandsTest() override { std::filesystem::remove_all(root_); }

    Reply ask(const std::string& module, const std::string& command, const nlohmann::json& args) {
        std::vector<Reply> replies;
        dispatcher_.dispatch(
            nlohmann::json{{"module", module}, {"command", command}, {"args", args}}.dump(),
            Responder([&](Reply reply) { replies.push_back(reply); }));
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? Reply{false, "no answer"} : replies[0];
    }

    nlohmann::json answer(const std::string& module, const std::string& command,
                          const nlohmann::json& args) {
        const Reply reply = ask(module, command, args);
        EXPECT_TRUE(reply.succeeded) << command << ": " << reply.text;
        return reply.succeeded ? nlohmann::json::parse(reply.text) : nlohmann::json();
    }

    nlohmann::json book(const std::string& command, const nlohmann::json& args) {
        return answer("Book", command, args);
    }

    void keep(const nlohmann::json& records, bool exported) {
        answer("Draft", "keep",
               {{"draft", {{"records", records}, {"changedAt", 1}, {"exported", exported}}}});
    }

    const std::filesystem::path root_ = makeTemporaryFolder("markhaven-book-commands");
    ProfileBook profile_{(root_ / "profile").string(), std::nullopt};
    DraftStatus status_;
    WriteScope scope_;
    NoSaveDialog dialog_;
    NoOpenDialog openDialog_;
    HeldPrintDialog printDialog_;
    InlineBackground background_;
    ReadQueue reads_{background_, 2};
    BoundDispatcher dispatcher_{
        {scope_, dialog_, background_, reads_, openDialog_, printDialog_, profile_, status_}};
};

}  // namespace markhaven::services
