#include "services/class_list_commands.hpp"

#include <memory>
#include <string>

#include "contracts/page_contracts.hpp"
#include "protocol/arguments.hpp"
#include "services/kept_file_commands.hpp"
#include "storage/class_list.hpp"

// The class list of the class whose test the score page shows, kept in the
// term book.
namespace markhaven::services {
namespace {

using nlohmann::json;

}  // namespace

storage::ClassRoll classRollOf(const json& list) {
    storage::ClassRoll roll;
    for (const json& student : list.at(contracts::classListStudentsMember)) {
        roll.students.emplace_back(student[0].get<std::string>(), student[1].get<std::string>());
    }
    const auto text = [&](std::string_view member) -> std::optional<std::string> {
        const auto found = list.find(member);
        return found != list.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                         : std::nullopt;
    };
    roll.source = text(contracts::classListSourceMember);
    roll.sheet = text(contracts::classListSheetMember);
    return roll;
}

namespace {

json listOfRoll(const storage::ClassRoll& roll) {
    json students = json::array();
    for (const auto& [number, name] : roll.students) {
        students.push_back({number, name});
    }
    json list;
    list[std::string(contracts::classListStudentsMember)] = std::move(students);
    list[std::string(contracts::classListSourceMember)] = roll.source ? json(*roll.source) : json();
    list[std::string(contracts::classListSheetMember)] = roll.sheet ? json(*roll.sheet) : json();
    return list;
}

// Runs `change` on the book on a worker thread; answers null or why it failed.
template <typename Change>
void changeRoll(ProfileBook& book, Background& background, Responder& responder,
                std::string_view failing, Change change) {
    answerAfter(
        background,
        [&book, failing, change = std::move(change)]() -> std::optional<std::string> {
            try {
                change(book.book());
            } catch (const storage::BookError& error) {
                return std::string(failing) + error.problem().detail;
            }
            return std::nullopt;
        },
        responder);
}

}  // namespace

void bindClassListCommands(Binder& binder, ProfileBook& book, Background& background) {
    binder.bind(contracts::classListModule, contracts::keepClassListCommand,
                [&book, &background](const json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {"list"});
                    const json& list = readObject(args, "list");
                    if (const auto problem = classListProblem(list)) {
                        throw BadRequest("the class list is not valid: " + *problem);
                    }
                    changeRoll(
                        book, background, responder, "the class list could not be kept: ",
                        [change = book.nextRollChange(), roll = classRollOf(list)](
                            storage::TermBook& termBook) { termBook.keepClassRoll(change, roll); });
                });
    binder.bind(contracts::classListModule, contracts::loadClassListCommand,
                [&book, &background](const json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {});
                    auto waiting = std::make_shared<Responder>(std::move(responder));
                    auto loaded = std::make_shared<json>();
                    auto failure = std::make_shared<std::optional<std::string>>();
                    background.run(
                        [&book, loaded, failure] {
                            try {
                                const auto roll = book.book().classRoll();
                                *loaded = roll ? listOfRoll(*roll) : json();
                            } catch (const storage::BookError& error) {
                                *failure =
                                    "the class list could not be read: " + error.problem().detail;
                            }
                        },
                        [waiting, loaded, failure] {
                            if (*failure) {
                                waiting->fail(std::move(**failure));
                            } else {
                                waiting->succeed(*loaded);
                            }
                        });
                });
    binder.bind(contracts::classListModule, contracts::discardClassListCommand,
                [&book, &background](const json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {});
                    changeRoll(book, background, responder, "the class list could not be removed: ",
                               [change = book.nextRollChange()](storage::TermBook& termBook) {
                                   termBook.removeClassRoll(change);
                               });
                });
}

}  // namespace markhaven::services
