#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book_commands_fixture.hpp"
#include "book_rows.hpp"
#include "storage/book_backup.hpp"
#include "storage/file_identity.hpp"
#include "storage/schema.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BookBackupCommandsTest : public BookCommandsTest {
  protected:
    // A path the teacher chose in the save dialog, or the open one.
    std::string chosen(const fs::path& path, storage::Access access) {
        EXPECT_TRUE(scope_.allowFile(path.string(), access, storage::identityOf(path.string())));
        return path.string();
    }

    std::string bookPath() const { return (root_ / "profile" / "markhaven.sqlite").string(); }
    std::vector<std::string> bookRows() const { return storage::rowsOfBook(bookPath()); }

    // The copies kept aside in the profile folder.
    std::vector<std::string> asides() const {
        std::vector<std::string> names;
        for (const std::string& name : storage::entriesOf(root_ / "profile")) {
            if (name.starts_with("markhaven.sqlite.before-")) {
                names.push_back(name);
            }
        }
        return names;
    }

    json backupTo(const fs::path& path) {
        return book("backup", {{"path", chosen(path, storage::Access::Write)}});
    }

    json loaded() { return answer("Draft", "load", json::object())["records"]; }
};

// Pairs as the bridge carries them: [[a, b], …].
json pairs(const std::vector<std::pair<std::string, std::string>>& items) {
    json list = json::array();
    for (const auto& [first, second] : items) {
        list.push_back(json::array({first, second}));
    }
    return list;
}

TEST_F(BookBackupCommandsTest, RefusesWhatDoesNotFitWithTheReason) {
    const std::string unchosen = (root_ / "x.sqlite").string();
    const std::string written = chosen(root_ / "saved.sqlite", storage::Access::Write);
    const std::string log =
        chosen(root_ / "profile" / "markhaven.sqlite-wal", storage::Access::Write);
    const struct {
        std::string command;
        json args;
        std::string failure;
    } cases[] = {
        {"term", json::object(), "missing argument: classId"},
        {"term", {{"classId", "1"}}, "argument classId must be a whole number from 1"},
        {"term", {{"classId", 8}}, "no such class"},
        {"term", {{"classId", 1}, {"all", true}}, "unknown argument: all"},
        {"backup", json::object(), "missing argument: path"},
        {"backup", {{"path", 7}}, "argument path must be text"},
        {"backup", {{"path", unchosen}}, "path not allowed on the configured scope: " + unchosen},
        {"backup", {{"path", log}}, "path: " + log + ": the term book's own file"},
        {"restore", {{"path", unchosen}}, "path not allowed on the configured scope: " + unchosen},
        {"restore",
         {{"path", written}},
         "path not allowed on the configured scope: " + written + ""},
        {"restore", {{"path", written}, {"now", true}}, "unknown argument: now"},
        {"undoRestore", json::object(), "no restore to undo"},
        {"undoRestore", {{"path", written}}, "unknown argument: path"},
        {"backupState", {{"path", written}}, "unknown argument: path"},
    };
    for (const auto& [command, args, failure] : cases) {
        const protocol::Reply reply = ask("Book", command, args);
        EXPECT_FALSE(reply.succeeded) << command << " " << args;
        EXPECT_EQ(reply.text, failure) << command << " " << args;
    }
    EXPECT_FALSE(fs::exists(written)) << "nothing was written";
}

// The term as the term table reads it: the list, each test by date with its
// own full mark, absences as their word, and a listed student with no score.
TEST_F(BookBackupCommandsTest, TheTermAnswersTheListAndEveryTestOfTheClass) {
    profile_.book().keepClassRoll(profile_.nextRollChange(),
                                  {{{"1", "李雷"}, {"2", "韩梅梅"}, {"3", "王芳"}}, {}, {}});
    keep(json::array({{"1", "90"}, {"2", "缺考"}}), true);
    const json first = book("tests", json::object());
    const auto classId = first["classes"][0]["id"];
    const auto firstId = first["current"];
    book("setHeading",
         {{"testId", firstId}, {"name", "期中"}, {"date", "2027-03-01"}, {"fullMark", 100}});
    const json second = book("newTest", {{"classId", classId},
                                         {"subject", "数学"},
                                         {"name", "月考"},
                                         {"date", "2027-02-01"},
                                         {"fullMark", 150},
                                         {"excellentLine", 135}});
    keep(json::array({{"2", "140"}, {"1", "免考"}, {"9", "12"}}), true);

    EXPECT_EQ(book("term", {{"classId", classId}}),
              (json{{"class", {{"id", classId}, {"name", "我的班级"}}},
                    {"students", pairs({{"1", "李雷"}, {"2", "韩梅梅"}, {"3", "王芳"}})},
                    {"tests",
                     {{{"id", second["id"]},
                       {"subject", "数学"},
                       {"name", "月考"},
                       {"date", "2027-02-01"},
                       {"fullMark", 150.0},
                       {"excellentLine", 135.0},
                       {"records", pairs({{"2", "140"}, {"1", "免考"}, {"9", "12"}})}},
                      {{"id", firstId},
                       {"subject", ""},
                       {"name", "期中"},
                       {"date", "2027-03-01"},
                       {"fullMark", 100.0},
                       {"excellentLine", nullptr},
                       {"records", pairs({{"1", "90"}, {"2", "缺考"}})}}}}}));
}

// Backup, change, restore: the book is the one backed up, the one replaced is
// kept aside, and the undo brings it back, keeping the restored one aside.
TEST_F(BookBackupCommandsTest, ABackupComesBackAndItsRestoreCanBeUndone) {
    EXPECT_EQ(book("backupState", json::object()),
              (json{{"lastBackupAt", nullptr}, {"unsavedSince", nullptr}, {"tests", 0}}));
    keep(json::array({{"1", "90"}, {"2", "缺考"}}), true);
    EXPECT_EQ(book("backupState", json::object())["unsavedSince"], 1)
        << "the scores' change, never backed up";
    const fs::path target = root_ / "成绩备份.sqlite";
    const json made = backupTo(target);
    EXPECT_EQ(made["tests"], 1);
    EXPECT_EQ(made["bytes"], fs::file_size(target));
    EXPECT_EQ(storage::modeOf(target), 0600u);
    EXPECT_EQ(book("backupState", json::object()),
              (json{{"lastBackupAt", made["at"]}, {"unsavedSince", nullptr}, {"tests", 1}}));
    const auto backedUp = bookRows();

    keep(json::array({{"1", "95"}, {"3", "70"}}), false);
    const auto shownBefore = book("newTest", {{"className", "三年一班"}})["id"];
    const auto changed = bookRows();

    const json restored = book("restore", {{"path", chosen(target, storage::Access::Read)}});
    EXPECT_EQ(restored["classes"], 1);
    EXPECT_EQ(restored["tests"], 1);
    EXPECT_EQ(bookRows(), backedUp);
    EXPECT_EQ(loaded(), json::array({{"1", "90"}, {"2", "缺考"}}));
    ASSERT_EQ(asides(), std::vector<std::string>{restored["aside"].get<std::string>()});
    EXPECT_TRUE(
        restored["aside"].get<std::string>().starts_with("markhaven.sqlite.before-restore-"));
    EXPECT_EQ(storage::modeOf(root_ / "profile" / restored["aside"].get<std::string>()), 0600u);
    EXPECT_EQ(
        storage::rowsOfBook((root_ / "profile" / restored["aside"].get<std::string>()).string()),
        changed);

    const json undone = book("undoRestore", json::object());
    EXPECT_EQ(undone["tests"], 2);
    EXPECT_EQ(bookRows(), changed);
    EXPECT_EQ(book("tests", json::object())["current"], shownBefore)
        << "the test shown before the restore is shown again";
    EXPECT_EQ(asides().size(), 2u) << "the restored book is kept aside too";
    EXPECT_TRUE(undone["aside"].get<std::string>().starts_with("markhaven.sqlite.before-undo-"));
    EXPECT_EQ(ask("Book", "undoRestore", json::object()).text, "no restore to undo");
}

// What is no Markhaven book, or no sound one, is refused and changes nothing:
// the book holds what it held and nothing is kept aside.
TEST_F(BookBackupCommandsTest, AFileThatIsNoSoundBookIsRefusedAndChangesNothing) {
    keep(json::array({{"1", "90"}}), true);
    const fs::path sound = root_ / "sound.sqlite";
    backupTo(sound);
    const std::string image = storage::contentsOf(sound);
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
        return root_ / name;
    };
    const auto database = [&](const std::string& name, auto fill) {
        {
            storage::Database made =
                storage::Database::open((root_ / name).string(), storage::Database::Mode::Create);
            fill(made);
        }
        return root_ / name;
    };
    const fs::path fifo = root_ / "fifo.sqlite";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = root_ / "link.sqlite";
    fs::create_symlink(sound, link);
    const fs::path large = root_ / "large.sqlite";
    write("large.sqlite", image);
    fs::resize_file(large, (64u << 20) + 1);

    const struct {
        fs::path file;
        std::string failure;
    } cases[] = {
        {database("foreign.sqlite",
                  [](storage::Database& made) {
                      made.run("CREATE TABLE orders (id INTEGER PRIMARY KEY, item TEXT)");
                  }),
         "not a Markhaven book"},
        {database("look-alike.sqlite",
                  [](storage::Database& made) {
                      made.run("PRAGMA user_version = 2");
                      made.run("CREATE TABLE classes (id INTEGER PRIMARY KEY)");
                      made.run("CREATE TABLE tests (id INTEGER PRIMARY KEY)");
                  }),
         "not a Markhaven book"},
        {write("notes.sqlite", "学号,成绩\n1,90\n"), "not a Markhaven book"},
        {write("empty.sqlite", ""), "not a Markhaven book"},
        {write("truncated.sqlite", image.substr(0, image.size() / 2)), "the backup is damaged"},
        {write("scrambled.sqlite",
               image.substr(0, 4096) + std::string(image.size() - 4096, '\x5a')),
         "the backup is damaged"},
        {database("newer.sqlite",
                  [](storage::Database& made) {
                      storage::migrate(made);
                      made.run("PRAGMA user_version = 99");
                  }),
         "the backup is from a newer Markhaven"},
        {fifo, "path: " + fifo.string() + ": not a regular file"},
        {link, "path: " + link.string() + ": not a regular file"},
        {large, "path: " + large.string() + ": the file is larger than 64 MiB"},
        {root_ / "gone.sqlite",
         "path: " + (root_ / "gone.sqlite").string() + ": No such file or directory (os error 2)"},
    };
    const auto before = bookRows();
    for (const auto& [file, failure] : cases) {
        const protocol::Reply reply =
            ask("Book", "restore", {{"path", chosen(file, storage::Access::Read)}});
        EXPECT_FALSE(reply.succeeded) << file;
        EXPECT_EQ(reply.text, failure) << file;
        EXPECT_EQ(bookRows(), before) << file;
        EXPECT_TRUE(asides().empty()) << file;
    }
    EXPECT_EQ(ask("Book", "undoRestore", json::object()).text, "no restore to undo");
}

// A file swapped for another after the dialog chose it is not used.
TEST_F(BookBackupCommandsTest, AFileSwappedSinceTheDialogIsNotUsed) {
    const fs::path target = root_ / "backup.sqlite";
    backupTo(target);
    const std::string restorePath = chosen(target, storage::Access::Read);
    const std::string backupPath = chosen(root_ / "other.sqlite", storage::Access::Write);
    fs::rename(target, root_ / "moved.sqlite");
    backupTo(root_ / "moved.sqlite");
    fs::rename(root_ / "moved.sqlite", target);
    std::ofstream(root_ / "other.sqlite") << "someone else's";
    EXPECT_EQ(ask("Book", "restore", {{"path", restorePath}}).text,
              "path: " + target.string() + ": not the file that was chosen");
    EXPECT_EQ(ask("Book", "backup", {{"path", backupPath}}).text,
              "path: " + backupPath + ": not the file that was chosen");
    EXPECT_EQ(storage::contentsOf(root_ / "other.sqlite"), "someone else's");
}

// A backup that cannot be written (a read-only folder, a full disk) fails
// with the system's words and leaves no file, whole or partial.
TEST_F(BookBackupCommandsTest, ABackupThatCannotBeWrittenLeavesNoFile) {
    keep(json::array({{"1", "90"}}), true);
    const struct {
        std::string name;
        unsigned long flags;
        std::string failure;
    } cases[] = {
        {"read-only", MS_RDONLY, "Read-only file system (os error 30)"},
        {"full", 0, "No space left on device (os error 28)"},
    };
    for (const auto& [name, flags, failure] : cases) {
        const fs::path mounted = root_ / name;
        fs::create_directory(mounted);
        if (mount("tmpfs", mounted.c_str(), "tmpfs", flags, "size=8k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        const std::string target = chosen(mounted / "backup.sqlite", storage::Access::Write);
        const protocol::Reply reply = ask("Book", "backup", {{"path", target}});
        EXPECT_FALSE(reply.succeeded) << name;
        EXPECT_EQ(reply.text, "path: " + target + ": " + failure) << name;
        EXPECT_TRUE(storage::entriesOf(mounted).empty()) << name;
        umount(mounted.c_str());
        EXPECT_EQ(book("backupState", json::object())["lastBackupAt"], nullptr) << name;
    }
}

}  // namespace
}  // namespace markhaven::services
