#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "contracts/page_contracts.hpp"
#include "protocol/arguments.hpp"
#include "services/book_answers.hpp"
#include "services/commands.hpp"
#include "services/kept_file_commands.hpp"

// The term book's own requests: the tests of every class, a new one, which
// one the score page shows, its heading, the versions 替换 and 丢弃 kept, and
// a class's term.
namespace markhaven::services {
namespace {

using nlohmann::json;

// A heading's texts are the teacher's words: a line each.
constexpr std::size_t kLongestHeadingText = 200;

std::int64_t readId(const json& args, std::string_view name) {
    const auto found = args.find(name);
    if (found == args.end() || found->is_null()) {
        throw protocol::BadRequest("missing argument: " + std::string(name));
    }
    if (!found->is_number_unsigned() || found->get<std::uint64_t>() == 0 ||
        found->get<std::uint64_t>() > INT64_MAX) {
        throw protocol::BadRequest("argument " + std::string(name) +
                                   " must be a whole number from 1");
    }
    return found->get<std::int64_t>();
}

std::string readHeadingText(const json& args, std::string_view name) {
    std::string text = protocol::readOptionalText(args, name).value_or("");
    if (text.size() > kLongestHeadingText || text.find('\0') != std::string::npos) {
        throw protocol::BadRequest("argument " + std::string(name) +
                                   " must be one line of at most " +
                                   std::to_string(kLongestHeadingText) + " bytes");
    }
    return text;
}

std::optional<double> readMark(const json& args, std::string_view name) {
    const auto found = args.find(name);
    if (found == args.end() || found->is_null()) {
        return std::nullopt;
    }
    if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < 0) {
        throw protocol::BadRequest("argument " + std::string(name) +
                                   " must be a number from 0, or null");
    }
    return found->get<double>();
}

storage::TestHeading readHeading(const json& args) {
    return {readHeadingText(args, "subject"), readHeadingText(args, "name"),
            readHeadingText(args, "date"), readMark(args, "fullMark"),
            readMark(args, "excellentLine")};
}

json scoresAnswer(ProfileBook& profile, const storage::TestScores& scores) {
    return draftJson(scores, profile.book().currentTest());
}

void bookTestsCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {});
    answerFromBook(services, responder, [](ProfileBook& profile) {
        const storage::BookContents book = profile.book().contents();
        json classes = json::array();
        for (const auto& group : book.classes) {
            classes.push_back({{"id", group.id}, {"name", group.name}});
        }
        json tests = json::array();
        for (const auto& test : book.tests) {
            tests.push_back(testJson(test));
        }
        return json{{"classes", std::move(classes)},
                    {"tests", std::move(tests)},
                    {"current", book.current ? json(*book.current) : json(nullptr)}};
    });
}

void bookNewTestCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(
        args, {"classId", "className", "subject", "name", "date", "fullMark", "excellentLine"});
    const bool inClass = args.contains("classId") && !args["classId"].is_null();
    const std::optional<std::int64_t> classId =
        inClass ? std::optional(readId(args, "classId")) : std::nullopt;
    const std::string className = inClass ? "" : readHeadingText(args, "className");
    if (!inClass && className.empty()) {
        throw protocol::BadRequest("a new test needs classId, or className for a new class");
    }
    const storage::TestHeading heading = readHeading(args);
    const std::uint64_t change = services.book.nextChange();
    answerFromBook(services, responder, [=](ProfileBook& profile) {
        try {
            return testJson(profile.book().newTest(change, classId, className, heading));
        } catch (const storage::BookError& error) {
            throw RefusedByBook{"the test could not be made: " + error.problem().detail};
        }
    });
}

void bookCurrentTestCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {});
    answerFromBook(services, responder, [](ProfileBook& profile) {
        return testJson(profile.book().currentOrNewTest());
    });
}

void bookOpenTestCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {"testId"});
    const std::int64_t testId = readId(args, "testId");
    const std::uint64_t change = services.book.nextChange();
    answerFromBook(services, responder, [=](ProfileBook& profile) {
        const auto scores = profile.book().openTest(change, testId);
        if (!scores) {
            throw RefusedByBook{"there is no test " + std::to_string(testId)};
        }
        return scoresAnswer(profile, *scores);
    });
}

void bookSetHeadingCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(
        args, {"testId", "className", "subject", "name", "date", "fullMark", "excellentLine"});
    const std::int64_t testId = readId(args, "testId");
    const storage::TestHeading heading = readHeading(args);
    // An empty class name leaves the class's name as it is.
    std::optional<std::string> className = readHeadingText(args, "className");
    if (className->empty()) {
        className.reset();
    }
    answerFromBook(services, responder, [=](ProfileBook& profile) {
        if (!profile.book().setHeading(testId, heading, className)) {
            throw RefusedByBook{"there is no test " + std::to_string(testId)};
        }
        return json(nullptr);
    });
}

void bookVersionsCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {"testId"});
    const std::int64_t testId = readId(args, "testId");
    answerFromBook(services, responder, [=](ProfileBook& profile) {
        json versions = json::array();
        for (const auto& version : profile.book().versions(testId)) {
            versions.push_back({{"id", version.id},
                                {"keptAt", version.keptAt},
                                {"reason", version.reason},
                                {"count", version.count},
                                {"exported", version.exported}});
        }
        return versions;
    });
}

void bookRestoreVersionCommand(Services& services, const json& args,
                               protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {"versionId"});
    const std::int64_t versionId = readId(args, "versionId");
    const std::uint64_t change = services.book.nextChange();
    answerFromBook(services, responder, [=](ProfileBook& profile) {
        const auto scores = profile.book().restoreVersion(change, versionId);
        if (!scores) {
            throw RefusedByBook{"the current test has no version " + std::to_string(versionId)};
        }
        return scoresAnswer(profile, *scores);
    });
}

void bookTermCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {"classId"});
    const std::int64_t classId = readId(args, "classId");
    answerFromBook(services, responder, [=](ProfileBook& profile) {
        const auto term = profile.book().term(classId);
        if (!term) {
            throw RefusedByBook{std::string(contracts::bookNoSuchClassFailure)};
        }
        json students = json::array();
        for (const auto& [number, name] : term->students) {
            students.push_back({number, name});
        }
        json tests = json::array();
        for (const storage::TermTest& test : term->tests) {
            tests.push_back({{"id", test.id},
                             {"subject", test.heading.subject},
                             {"name", test.heading.name},
                             {"date", test.heading.date},
                             {"fullMark", markJson(test.heading.fullMark)},
                             {"excellentLine", markJson(test.heading.excellentLine)},
                             {"records", recordsJson(test.records)}});
        }
        return json{{"class", {{"id", term->group.id}, {"name", term->group.name}}},
                    {"students", std::move(students)},
                    {"tests", std::move(tests)}};
    });
}

}  // namespace

void bindBookCommands(protocol::Binder& binder, Services& services) {
    bindModule(binder, services, contracts::bookModule,
               {{contracts::bookTestsCommand, bookTestsCommand},
                {contracts::bookNewTestCommand, bookNewTestCommand},
                {contracts::bookCurrentTestCommand, bookCurrentTestCommand},
                {contracts::bookOpenTestCommand, bookOpenTestCommand},
                {contracts::bookSetHeadingCommand, bookSetHeadingCommand},
                {contracts::bookVersionsCommand, bookVersionsCommand},
                {contracts::bookRestoreVersionCommand, bookRestoreVersionCommand},
                {contracts::bookTermCommand, bookTermCommand}});
    bindBookBackupCommands(binder, services);
}

}  // namespace markhaven::services
