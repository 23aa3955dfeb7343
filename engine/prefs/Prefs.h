#pragma once
// The key-value preference store of ints, floats and strings, kept in memory and written to an
// SQLite file ("prefs.sqlite" in the data folder). The engine calls commit() at the end of every
// frame that changed something, on pause and on quit; each commit is one transaction, so killing
// the process at any moment leaves the file as it was after the last commit.
//
// Only a file SQLite reports as corrupt or as no database is moved aside (".bad" suffix); the rows
// that still read are carried into the new store. Any other failure (permissions, a read-only or
// full disk, no free file handles) keeps the file: the game runs on what could be read and saves
// nothing, and says so in the log. With no file at all the store still works, in memory only.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Prefs {
public:
    // ReadOnly loads the file and never writes it: another copy of the game owns it.
    enum class Access { ReadWrite, ReadOnly };

    explicit Prefs(std::filesystem::path file, Access access = Access::ReadWrite);
    ~Prefs();  // commits what is still pending
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A key that is missing or holds another type reads as the default.
    int GetInt(std::string_view key, int dflt = 0) const;
    float GetFloat(std::string_view key, float dflt = 0) const;
    std::string GetString(std::string_view key, std::string_view dflt = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Save();  // commits at once

    bool dirty() const { return clearAll_ || !touched_.empty(); }
    // Every key with its value written as text, for tests and diagnostics.
    std::map<std::string, std::string> Snapshot() const;
    void commit();
    // False when changes stay in memory: the file could not be opened for writing.
    bool saving() const { return db_ != nullptr; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Database;

    void set(std::string_view key, Value value);
    template <class T>
    const T* find(std::string_view key) const;
    void open(Access access);
    void openAfterCorruption(const std::string& reason);
    void loadWithoutSaving(const std::string& reason);
    bool write();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> touched_;  // keys set or deleted since the last commit
    bool clearAll_ = false;
    bool failing_ = false;  // the last commit failed; said once, retried on every commit
    std::unique_ptr<Database> db_;
};

}  // namespace engine
