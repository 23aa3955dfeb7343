#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <array>
#include <climits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Prefs";
// Another process holding the file (a second instance of the game) is waited for at start; a commit
// runs inside a frame, so it waits only briefly and is retried by the next one.
constexpr int kOpenBusyMs = 1000;
constexpr int kCommitBusyMs = 100;

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// A failed SQLite call: its result code and message.
struct SqlError {
    int code = SQLITE_ERROR;
    std::string message;
};

SqlError errorOf(sqlite3* db, int rc) {
    return {rc & 0xff, std::string(sqlite3_errstr(rc)) + (db ? std::string(": ") + sqlite3_errmsg(db) : "")};
}

// Only these say the file itself is damaged. Anything else (cannot open, permission, busy, full
// disk, out of memory, no file handles) may be fine next time, so the file is kept.
bool fileCorrupt(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::optional<SqlError> prepare(sqlite3* db, const char* sql, StmtPtr& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return errorOf(db, rc);
    return std::nullopt;
}

// Runs a statement to its end; `row` sees each result row.
template <class Row>
std::optional<SqlError> run(sqlite3* db, sqlite3_stmt* stmt, Row row) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) return errorOf(db, rc);
    return std::nullopt;
}

std::optional<SqlError> run(sqlite3* db, sqlite3_stmt* stmt) {
    return run(db, stmt, [](sqlite3_stmt*) {});
}

// A statement with no parameters, run once; the first column of its first row lands in `firstText`.
std::optional<SqlError> exec(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    StmtPtr stmt;
    if (auto e = prepare(db, sql, stmt)) return e;
    return run(db, stmt.get(), [&](sqlite3_stmt* s) {
        if (firstText && firstText->empty()) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            *firstText = text ? text : "";
        }
    });
}

std::string_view columnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : "";
}

void bindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* s, int index, const std::variant<int, float, std::string>& value) {
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(s, index, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(s, index, *f);
    else
        bindText(s, index, std::get<std::string>(value));
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

// "prefs.sqlite.bad", or "prefs.sqlite.2.bad" and on when earlier ones are kept already.
std::filesystem::path freeBadPath(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path candidate = withSuffix(file, ".bad");
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        std::string suffix = ".";
        suffix += std::to_string(n);
        suffix += ".bad";
        candidate = withSuffix(file, suffix);
    }
    return candidate;
}

// Moves the file and its journal aside, so that the pair can still be opened for a look later and
// the journal is never replayed into the new store.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& bad) {
    std::error_code ec;
    std::filesystem::rename(file, bad, ec);
    if (ec) return false;
    for (std::string_view journal : {"-wal", "-journal"}) {
        std::error_code journalEc;
        if (std::filesystem::exists(withSuffix(file, journal), journalEc))
            std::filesystem::rename(withSuffix(file, journal), withSuffix(bad, journal), journalEc);
    }
    std::filesystem::remove(withSuffix(file, "-shm"), ec);
    return true;
}

using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// The column has no declared type, so each value keeps the storage class it was written with.
// Rows read before a failure stay in `values`.
std::optional<SqlError> readRows(sqlite3* db, const char* sql, Values& values) {
    StmtPtr select;
    if (auto e = prepare(db, sql, select)) return e;
    return run(db, select.get(), [&](sqlite3_stmt* s) {
        std::string key(columnText(s, 0));
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(s, 1);
                if (v >= INT_MIN && v <= INT_MAX) values.emplace(std::move(key), static_cast<int>(v));
                break;
            }
            case SQLITE_FLOAT:
                values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 1)));
                break;
            case SQLITE_TEXT:
                values.emplace(std::move(key), std::string(columnText(s, 1)));
                break;
            default:
                break;  // not written by us
        }
    });
}

// "file:" address of a path, for the URI parameters below.
std::string fileUri(const std::filesystem::path& file, std::string_view parameters) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    uri += parameters;
    return uri;
}

// Reads the rows of a store without writing anything. A plain read-only open still needs to create
// the journal's side files; where that fails (read-only folder, no file handles, a "-wal" that is
// not a file) the file is read as it stands on disk.
std::optional<SqlError> readStore(const std::filesystem::path& file, Values& values) {
    std::optional<SqlError> error;
    for (std::string_view parameters : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = fileUri(file, parameters);
        int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) {
            error = errorOf(raw, rc);
            continue;
        }
        sqlite3_busy_timeout(raw, kOpenBusyMs);
        Values read;
        error = readRows(raw, "SELECT key, value FROM prefs ORDER BY key", read);
        if (error && fileCorrupt(error->code)) {
            // Past a damaged page, the rows after it may still read from the other end.
            readRows(raw, "SELECT key, value FROM prefs ORDER BY key DESC", read);
        }
        if (!read.empty() || !error) {
            values.merge(read);
            return error;
        }
    }
    return error;
}

}  // namespace

struct Prefs::Database {
    DbPtr db;
    StmtPtr begin, commit, rollback, upsert, remove, removeAll;

    // Opens (or creates) the store and reads every value into `values`.
    static std::unique_ptr<Database> open(const std::filesystem::path& file,
                                          std::map<std::string, Value, std::less<>>& values, SqlError& error);

private:
    std::optional<SqlError> configure();
    std::optional<SqlError> load(std::map<std::string, Value, std::less<>>& values);
    std::optional<SqlError> prepareStatements();
};

std::unique_ptr<Prefs::Database> Prefs::Database::open(const std::filesystem::path& file,
                                                       std::map<std::string, Value, std::less<>>& values,
                                                       SqlError& error) {
    auto store = std::make_unique<Database>();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db.reset(raw);
    if (rc != SQLITE_OK) {
        error = errorOf(raw, rc);
        return nullptr;
    }
    std::map<std::string, Value, std::less<>> loaded;
    if (auto e = store->configure(); e || (e = store->load(loaded)) || (e = store->prepareStatements())) {
        error = *e;
        return nullptr;
    }
    sqlite3_busy_timeout(store->db.get(), kCommitBusyMs);
    values = std::move(loaded);
    return store;
}

std::optional<SqlError> Prefs::Database::configure() {
    sqlite3* d = db.get();
    sqlite3_busy_timeout(d, kOpenBusyMs);
    // WAL: a commit appends to the log and a killed process leaves either the old or the new state.
    // synchronous=NORMAL skips the sync per commit (this runs every frame that changed something);
    // that keeps the file consistent even on power loss, at the price of the latest commits.
    std::string mode;
    if (auto e = exec(d, "PRAGMA journal_mode=WAL", &mode)) return e;
    const char* sync = "PRAGMA synchronous=NORMAL";
    if (mode != "wal") {
        Log::warning(kTag,
                     "write-ahead log unavailable (journal mode '" + mode + "'), using a rollback journal");
        sync = "PRAGMA synchronous=FULL";
    }
    if (auto e = exec(d, sync)) return e;
    if (auto e =
            exec(d, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
        return e;
    std::string check;
    if (auto e = exec(d, "PRAGMA quick_check", &check)) return e;
    if (check != "ok") return SqlError{SQLITE_CORRUPT, "integrity check: " + check};
    return std::nullopt;
}

std::optional<SqlError> Prefs::Database::load(std::map<std::string, Value, std::less<>>& values) {
    return readRows(db.get(), "SELECT key, value FROM prefs", values);
}

std::optional<SqlError> Prefs::Database::prepareStatements() {
    sqlite3* d = db.get();
    const std::pair<StmtPtr*, const char*> statements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&upsert, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements)
        if (auto e = prepare(d, sql, *stmt)) return e;
    return std::nullopt;
}

Prefs::Prefs(std::filesystem::path file, Access access) : file_(std::move(file)) {
    open(access);
}

Prefs::~Prefs() {
    commit();
}

void Prefs::open(Access access) {
    std::error_code ec;
    if (access == Access::ReadOnly) {
        loadWithoutSaving("another copy of the game owns it");
        return;
    }
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    SqlError error;
    db_ = Database::open(file_, values_, error);
    if (db_) return;
    if (!std::filesystem::exists(file_, ec)) {
        Log::error(kTag, "cannot create " + file_.string() + " (" + error.message +
                             "); preferences kept in memory only, progress is not being saved");
        return;
    }
    db_.reset();
    if (fileCorrupt(error.code))
        openAfterCorruption(error.message);
    else
        loadWithoutSaving(error.message);
}

// The damaged pair is kept for a look later; its readable rows start the new store.
void Prefs::openAfterCorruption(const std::string& reason) {
    const auto bad = freeBadPath(file_);
    if (!moveAside(file_, bad)) {
        loadWithoutSaving(reason + "; it could not be moved aside");
        return;
    }
    Values carried;
    readStore(bad, carried);
    SqlError error;
    values_.clear();
    db_ = Database::open(file_, values_, error);
    Log::warning(kTag, "damaged store " + file_.string() + " (" + reason + ") moved to " + bad.string() +
                           "; " + std::to_string(carried.size()) +
                           " readable entries carried into a new one");
    for (auto& [key, value] : carried) touched_.insert(key);
    values_ = std::move(carried);
    if (!db_)
        Log::error(kTag, "cannot create " + file_.string() + " (" + error.message +
                             "); preferences kept in memory only, progress is not being saved");
    commit();
}

void Prefs::loadWithoutSaving(const std::string& reason) {
    values_.clear();
    auto error = readStore(file_, values_);
    std::string what = "cannot write " + file_.string() + " (" + reason + "); ";
    if (error)
        what += std::to_string(values_.size()) + " entries could be read (" + error->message + ")";
    else
        what += "its " + std::to_string(values_.size()) + " entries were read";
    Log::error(kTag, what + "; progress is not being saved");
}

template <class T>
const T* Prefs::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Prefs::GetInt(std::string_view key, int dflt) const {
    const int* v = find<int>(key);
    return v ? *v : dflt;
}

float Prefs::GetFloat(std::string_view key, float dflt) const {
    const float* v = find<float>(key);
    return v ? *v : dflt;
}

std::string Prefs::GetString(std::string_view key, std::string_view dflt) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(dflt);
}

void Prefs::SetInt(std::string_view key, int value) {
    set(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    set(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) return;  // an unchanged value costs no write
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    touched_.emplace(key);
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    touched_.emplace(key);
}

void Prefs::DeleteAll() {
    values_.clear();
    touched_.clear();
    clearAll_ = true;
}

void Prefs::Save() {
    commit();
}

void Prefs::commit() {
    if (!dirty()) return;
    if (db_ && !write()) return;  // kept pending: the next commit tries again
    touched_.clear();
    clearAll_ = false;
}

// One transaction with every change since the last commit.
bool Prefs::write() {
    sqlite3* d = db_->db.get();
    auto writeAll = [&]() -> std::optional<SqlError> {
        if (auto e = run(d, db_->begin.get())) return e;
        if (clearAll_)
            if (auto e = run(d, db_->removeAll.get())) return e;
        for (const std::string& key : touched_) {
            auto it = values_.find(key);
            sqlite3_stmt* s = it == values_.end() ? db_->remove.get() : db_->upsert.get();
            bindText(s, 1, key);
            if (it != values_.end()) bindValue(s, 2, it->second);
            if (auto e = run(d, s)) return e;
        }
        return run(d, db_->commit.get());
    };
    auto error = writeAll();
    if (!error) {
        if (failing_) Log::info(kTag, "writing preferences works again");
        failing_ = false;
        return true;
    }
    if (!sqlite3_get_autocommit(d)) run(d, db_->rollback.get());
    if (!failing_)
        Log::error(kTag, "commit failed (" + error->message + "); progress is not being saved, will retry");
    failing_ = true;
    return false;
}

std::map<std::string, std::string> Prefs::Snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : values_)
        out[key] = std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return "s:" + v;
                else
                    return "n:" + std::to_string(v);
            },
            value);
    return out;
}

}  // namespace engine
