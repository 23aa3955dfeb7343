/*
 * Checks a key-value store kept in an SQLite file: typed reads and writes, when changes reach the
 * file, and what survives damage, lock contention, missing write access and a killed process. The
 * tests work on a store in a temporary folder, usually write it through one Prefs, and then open a
 * second Prefs on the same path, since only that shows what is really on disk. Closing a Prefs
 * commits its pending changes, so many inner blocks exist just to end its lifetime. Tests that
 * lower process limits, drop privileges or kill a writer do so in a forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <chrono>
#include <climits>
#include <cmath>

#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/files/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Prefs;
using testing_support::LogCapture;
using testing_support::TempDir;

// These defaults double as markers for "not this type", so no test case may store one of them.
// -1.25 is exact in binary, which makes comparing it with == reliable.
constexpr float kNoFloat = -1.25f;
constexpr int kNoInt = -99;
constexpr const char* kNoString = "none";

// What each getter gives for a key, with defaults that no stored value uses.
struct Reading {
    int asInt;
    float asFloat;
    std::string asString;
    // Tells a key stored under another type, where a getter also gives its default, from a key
    // that is absent.
    bool present;
    bool operator==(const Reading&) const = default;
};

// Asks for the key as all three types at once, so a value that leaks into the wrong getter shows
// up as a field that differs from its marker.
Reading read(const Prefs& p, const std::string& key) {
    return {p.GetInt(key, kNoInt), p.GetFloat(key, kNoFloat), p.GetString(key, kNoString), p.HasKey(key)};
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a Reading in
// failure messages.
void PrintTo(const Reading& r, std::ostream* os) {
    *os << "{" << r.asInt << ", " << r.asFloat << ", \"" << r.asString << "\", " << r.present << "}";
}

void writeGarbage(const std::filesystem::path& file, std::size_t offset, std::size_t size) {
    // Opening with in and out keeps the existing bytes around the damaged range but fails when the
    // file is absent; the second open, with out alone, then creates it.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) f.open(file, std::ios::binary | std::ios::out);
    f.seekp(static_cast<std::streamoff>(offset));
    // The fixed seed makes the damage the same on each run.
    std::mt19937 rng(7);
    for (std::size_t i = 0; i < size; ++i) f.put(static_cast<char>(rng()));
}

TEST(Prefs, EachTypeReadsBackAndOtherTypesReadAsTheDefault) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    struct Case {
        std::string key;
        Reading expected;
    };
    // The explicit length keeps the bytes after the embedded NUL; the literal alone would end at
    // "nul".
    const std::string tricky = std::string("nul\0inside ünï ", 15);
    const Case cases[] = {
        {"int", {42, kNoFloat, kNoString, true}},
        {"intMin", {INT_MIN, kNoFloat, kNoString, true}},
        {"intMax", {INT_MAX, kNoFloat, kNoString, true}},
        {"zero", {0, kNoFloat, kNoString, true}},
        {"float", {kNoInt, 1.5f, kNoString, true}},
        {"floatWhole", {kNoInt, 3.0f, kNoString, true}},  // still a float after a restart
        {"floatTiny", {kNoInt, std::numeric_limits<float>::denorm_min(), kNoString, true}},
        {"floatInf", {kNoInt, std::numeric_limits<float>::infinity(), kNoString, true}},
        {"string", {kNoInt, kNoFloat, "héllo", true}},
        {"empty", {kNoInt, kNoFloat, "", true}},
        {"tricky", {kNoInt, kNoFloat, tricky, true}},
        {"'); DROP TABLE prefs; --", {kNoInt, kNoFloat, "quoted", true}},
        {"", {7, kNoFloat, kNoString, true}},
        {"missing", {kNoInt, kNoFloat, kNoString, false}},
    };
    {
        Prefs p(file);
        for (const auto& c : cases) {
            if (!c.expected.present) continue;
            // The first field that differs from its marker picks the setter. "zero" has 0, not
            // -99, and goes to SetInt; "empty" has both number markers and falls through to
            // SetString with "".
            if (c.expected.asInt != kNoInt)
                p.SetInt(c.key, c.expected.asInt);
            else if (c.expected.asFloat != kNoFloat)
                p.SetFloat(c.key, c.expected.asFloat);
            else
                p.SetString(c.key, c.expected.asString);
        }
        // This pass reads changes that are not yet saved, so getters must see pending values; the
        // pass after reopening sees only what the file kept.
        for (const auto& c : cases) EXPECT_EQ(read(p, c.key), c.expected) << "before a restart: " << c.key;
        p.Save();
    }
    Prefs reopened(file);
    for (const auto& c : cases) EXPECT_EQ(read(reopened, c.key), c.expected) << "after a restart: " << c.key;
}

// A key holds one value of one type: after SetString the earlier integer is gone, and GetInt gives
// the caller's default of 5 rather than 1 or a conversion of "x".
TEST(Prefs, ASetReplacesTheTypeOfAKey) {
    TempDir dir;
    Prefs p(dir / "prefs.sqlite");
    p.SetInt("a", 1);
    p.SetString("a", "x");
    EXPECT_EQ(p.GetInt("a", 5), 5);
    EXPECT_EQ(p.GetString("a"), "x");
    p.SetFloat("a", 2.5f);
    EXPECT_EQ(p.GetString("a", "d"), "d");
    EXPECT_EQ(p.GetFloat("a"), 2.5f);
}

TEST(Prefs, DeletesAndCommitsReachTheFileOnlyWhenCommitted) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    Prefs p(file);
    EXPECT_FALSE(p.dirty());
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.SetString("c", "three");
    EXPECT_TRUE(p.dirty());
    // A second store on the same path sees committed data only, while p still holds its three
    // changes in memory.
    EXPECT_FALSE(Prefs(file).HasKey("a")) << "nothing is written before a commit";
    p.commit();
    EXPECT_FALSE(p.dirty());

    // Dirty means that the content differs, not that a setter was called: storing an equal value
    // or deleting an absent key leaves nothing to commit.
    p.SetInt("a", 1);  // unchanged: nothing to write
    p.DeleteKey("missing");
    EXPECT_FALSE(p.dirty());

    p.DeleteKey("b");
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_EQ(p.GetInt("b", 9), 9);
    EXPECT_TRUE(p.dirty());
    p.commit();
    {
        Prefs other(file);
        EXPECT_EQ(read(other, "a"), (Reading{1, kNoFloat, kNoString, true}));
        EXPECT_FALSE(other.HasKey("b"));
        EXPECT_EQ(other.GetString("c"), "three");
    }

    p.DeleteAll();
    // The order within one batch counts. If the commit applied the clearing after the set, "d"
    // would be lost as well.
    p.SetInt("d", 4);  // after a DeleteAll in the same frame
    EXPECT_FALSE(p.HasKey("a"));
    p.commit();
    Prefs other(file);
    for (const char* gone : {"a", "b", "c"}) EXPECT_FALSE(other.HasKey(gone)) << gone;
    EXPECT_EQ(other.GetInt("d"), 4);
}

// The temporary Prefs is destroyed at the end of its statement without a commit call, so the value
// can reach the file only through the closing of the store.
TEST(Prefs, PendingChangesAreCommittedWhenTheStoreCloses) {
    TempDir dir;
    { Prefs(dir / "prefs.sqlite").SetInt("late", 3); }
    EXPECT_EQ(Prefs(dir / "prefs.sqlite").GetInt("late"), 3);
}

TEST(Prefs, AFailedCommitKeepsItsChangesForTheNextOne) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    Prefs p(file);
    p.SetInt("a", 1);
    p.commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the commit
    // below meets a lock held by another connection.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
              SQLITE_OK);  // holds the writer lock
    p.SetInt("a", 2);
    {
        LogCapture log;
        p.commit();
        EXPECT_TRUE(log.contains("Prefs: commit failed"));
    }
    // The store must stay dirty after the failure; otherwise the later commit would find nothing
    // to do and the value 2 would be lost.
    EXPECT_TRUE(p.dirty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    p.commit();
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(Prefs(file).GetInt("a"), 2);
}

TEST(Prefs, ACorruptFileIsMovedAsideAndANewStoreStarts) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    // No file exists yet, so this creates one of 3000 random bytes without a valid SQLite header.
    writeGarbage(file, 0, 3000);
    const auto garbage = engine::readFile(file);
    {
        LogCapture log;
        Prefs p(file);
        EXPECT_TRUE(log.contains("Prefs: ")) << "the move is logged";
        EXPECT_TRUE(log.contains("prefs.sqlite.bad"));
        EXPECT_FALSE(p.HasKey("anything"));
        p.SetInt("fresh", 1);
        p.Save();
    }
    EXPECT_EQ(engine::readFile(dir / "prefs.sqlite.bad"), garbage) << "the bad file is kept as it was";
    EXPECT_EQ(Prefs(file).GetInt("fresh"), 1);

    // Damage past a valid header: the pages of a real store.
    {
        Prefs p(file);
        for (int i = 0; i < 500; ++i) p.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    // Skips the first 4096 bytes, which hold the SQLite header, and ruins the next 8192. The file
    // still looks like a database at its start, so the damage has to be found further in.
    writeGarbage(file, 4096, 8192);
    {
        LogCapture log;
        Prefs p(file);
        // The name prefs.sqlite.bad is already taken by the first round, so the second bad file
        // gets a number instead of replacing it.
        EXPECT_TRUE(log.contains("prefs.sqlite.2.bad"));
        EXPECT_FALSE(p.HasKey("fresh"));
        p.SetInt("again", 2);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite.bad")) << "an earlier bad file is kept too";
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite.2.bad"));
    EXPECT_EQ(Prefs(file).GetInt("again"), 2);
}

TEST(Prefs, WorksInMemoryWhenNoFileCanBeUsed) {
    TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "plain", "a file, not a folder"));
    LogCapture log;
    // The parent of this path is a regular file, so the database can be neither opened nor created
    // there. Setting, committing and reading must still work for the life of the object.
    Prefs p(dir / "plain" / "prefs.sqlite");
    EXPECT_TRUE(log.contains("Prefs: "));
    p.SetInt("a", 1);
    p.commit();
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_EQ(engine::readFile(dir / "plain"), "a file, not a folder");
}

// --- A store that cannot be written is read, kept and never thrown away ---

void writeStore(const std::filesystem::path& file, int coins) {
    // Both values are committed when p goes out of scope, so the file is complete and closed once
    // this returns.
    Prefs p(file);
    p.SetInt("Totalcoin", coins);
    p.SetString("FinishWord", "1,0,2");
}

// Runs `check` in a child process (limits and identities stay there); true when it returned true.
bool inChild(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    // _exit skips destructors and exit handlers, so the child neither cleans up objects it shares
    // by copy with the parent nor runs on into the remaining tests.
    if (child == 0) ::_exit(check() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that dies from a signal counts as a failure too, not just one whose check returned
    // false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Leaves exactly one free file descriptor.
void limitToOneMoreFile() {
    std::set<int> open;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') open.insert(std::atoi(e->d_name));
        ::closedir(d);
    }
    int limit = 0, free = 0;
    while (free < 2) free += open.count(limit++) ? 0 : 1;  // the directory's own fd is closed by now
    // Both the soft and the hard limit are lowered, which suits only a child process: without
    // privileges the hard limit cannot be raised again.
    rlimit r{rlim_t(limit - 1), rlim_t(limit - 1)};
    ::setrlimit(RLIMIT_NOFILE, &r);
}

// As root the folder's mode stops nobody; the unprivileged user it does.
void becomeUnprivileged() {
    // The group has to change first, because after setuid the process no longer has the right to
    // change it.
    if (::geteuid() == 0) {
        (void)!::setgid(65534);
        (void)!::setuid(65534);
    }
}

// What a store that cannot be written gives: the stored progress, not a new player.
bool readsTheStoredProgress(const std::filesystem::path& file) {
    LogCapture log;
    Prefs p(file);
    p.SetInt("Totalcoin", 1);
    p.commit();
    // p shows its own unsaved 1, while a separate read-only store must still find 4242 in the
    // file. The log must also tell that the change will not last.
    return p.GetInt("Totalcoin") == 1 && Prefs(file, Prefs::Access::ReadOnly).GetInt("Totalcoin") == 4242 &&
           log.contains("progress is not being saved");
}

TEST(Prefs, AStoreThatCannotBeWrittenIsReadAndKept) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& dir)> breakIt;  // in the parent
        std::function<void()> limit;                                    // in the child
    };
    const Case cases[] = {
        {"its -wal is a directory",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directory(dir / "prefs.sqlite-wal");
         },
         [] {}},
        {"the data folder is read-only",
         [](const std::filesystem::path& dir) {
             ::chmod(dir.parent_path().c_str(), 0755);
             ::chmod(dir.c_str(), 0555);
         },
         becomeUnprivileged},
        {"too few file handles", [](const std::filesystem::path&) {}, limitToOneMoreFile},
    };
    // Damage to the folder is done in the parent and undone after the child ends. Limits and the
    // dropped identity cannot be undone, so they are applied only inside the child.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const auto dir = tmp / "data";
        std::filesystem::create_directory(dir);
        const auto file = dir / "prefs.sqlite";
        writeStore(file, 4242);
        // Comparing the whole file byte by byte also catches a write that leaves the stored values
        // alone.
        const auto before = engine::readFile(file);
        c.breakIt(dir);
        EXPECT_TRUE(inChild([&] {
            c.limit();
            return readsTheStoredProgress(file);
        }));
        ::chmod(dir.c_str(), 0755);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.bad"))
            << "a healthy store is never moved aside";
        EXPECT_EQ(engine::readFile(file), before) << "nothing was written to it";
        // Clears what the first case put there before the store is opened again; for the other
        // cases remove_all accepts that the path may be absent.
        std::filesystem::remove_all(dir / "prefs.sqlite-wal");
        EXPECT_EQ(Prefs(file).GetInt("Totalcoin"), 4242);
    }
}

TEST(Prefs, AFullDiskAtStartStillLoadsTheProgressAndSaysItIsNotSaved) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    writeStore(file, 4242);
    EXPECT_TRUE(inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);  // writes then fail with EFBIG, as on a full disk
        // A limit of zero makes writes to regular files fail while reads still work. The signal is
        // ignored first because its default action would end the child.
        rlimit r{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &r);
        LogCapture log;
        Prefs p(file);
        if (p.GetInt("Totalcoin") != 4242) return false;
        p.SetInt("Totalcoin", 4000);
        p.commit();
        return p.GetInt("Totalcoin") == 4000 && log.contains("progress is not being saved");
    }));
    EXPECT_EQ(Prefs(file).GetInt("Totalcoin"), 4242);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.bad"));
}

TEST(Prefs, TheReadableRowsOfADamagedStoreAreCarriedIntoTheNewOne) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        Prefs p(file);
        p.SetInt("Totalcoin", 4242);  // sorts before the filler
        // Starting at 1000 gives all keys four digits, so their text order is also their numeric
        // order, key1000 to key1499, between "Totalcoin" and "zz_latest".
        for (int i = 0; i < 500; ++i) p.SetString("key" + std::to_string(1000 + i), std::string(100, 'v'));
        p.SetInt("zz_latest", 37);  // and this after it
    }
    writeGarbage(file, 4096 * 6, 4096);  // one page of rows in the middle
    {
        LogCapture log;
        Prefs p(file);
        EXPECT_TRUE(log.contains("prefs.sqlite.bad"));
        EXPECT_EQ(p.GetInt("Totalcoin"), 4242);
        EXPECT_EQ(p.GetInt("zz_latest"), 37);
        // Whether key1250 was on the ruined page is left open: it may read as "lost" or as its
        // full 100 characters, but not as something longer.
        EXPECT_LT(p.GetString("key1250", "lost").size(), 101u);
    }
    Prefs again(file);
    EXPECT_EQ(again.GetInt("Totalcoin"), 4242) << "carried rows are saved in the new store";
    EXPECT_EQ(again.GetInt("zz_latest"), 37);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite.bad"));
}

// Each commit writes one counter to k0..k9 and a blob that spans several pages.
std::string blobFor(int n) {
    // The letter repeats every 26 batches, so the number at the end keeps them apart: 1 and 27
    // both fill with 'b' but end in "1" and "27".
    return std::string(20000, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

[[noreturn]] void runWriter(const std::filesystem::path& file, int readyFd) {
    Prefs p(file);
    // Continues after the last committed counter, so each round on the same file must end higher
    // than the one before.
    for (int n = p.GetInt("k0", 0) + 1;; ++n) {
        for (int k = 0; k < 10; ++k) p.SetInt("k" + std::to_string(k), n);
        p.SetString("blob", blobFor(n));
        p.commit();
        // Reports once, after the first commit, so the parent never kills a writer that has stored
        // nothing in this round.
        if (readyFd >= 0) {
            (void)!::write(readyFd, "x", 1);
            ::close(readyFd);
            readyFd = -1;
        }
    }
}

TEST(Prefs, AKilledWriterLeavesTheLastCommitWhole) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    int previous = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            runWriter(file, ready[1]);
        }
        ::close(ready[1]);
        char byte;
        // Gives 1 when the byte arrives and 0 if the child ends without sending it. The end of the
        // pipe is seen only because the parent has closed its own write end.
        const bool started = ::read(ready[0], &byte, 1) == 1;  // after the writer's first commit
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checked only after the child has been killed and reaped, so a failed start leaves no
        // process behind.
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer only stops when killed";

        Prefs p(file);
        const int counter = p.GetInt("k0", -1);
        // The ten counters and the blob were set in one commit, so a mix of two batches would mean
        // that the commit was torn by the kill.
        for (int k = 1; k < 10; ++k) EXPECT_EQ(p.GetInt("k" + std::to_string(k), -1), counter) << "k" << k;
        // A plain comparison keeps two strings of 20,000 characters out of the failure message.
        EXPECT_TRUE(p.GetString("blob") == blobFor(counter)) << "the blob of batch " << counter;
        EXPECT_GT(counter, previous) << "the committed batches were kept";
        previous = counter;
    }
}

}  // namespace
