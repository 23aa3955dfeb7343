/*
 * Reads word lists in several package formats into SourceEntry records. WordSource::Read picks a
 * reader by the format name: FreeDict and hunspell-forms take two files together, the other
 * formats go file by file and are appended in order. Most readers pass their candidates to
 * addWord, which drops empty and overlong words; readSkk builds its entries itself because they
 * carry written forms and a name mark. Failures come back as nullopt with a message in `error`,
 * which must therefore point to a string. Case is kept and duplicates are not removed.
 */
#include "tools/orvanta-content/WordSource.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unicode/ucnv.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "game/core/util/WordText.h"

extern char** environ;

namespace content {
namespace {
using quelt::utils::WordText;

using LineFn = std::function<void(std::string_view)>;

// Calls `fn` for each line without its line end and trailing blanks. Empty lines are passed on
// too, and a last line needs no newline: "a\r\n\nb" gives "a", "" and "b". The views point into
// `text`, so a callback must copy what it wants to keep.
void forEachLine(std::string_view text, const LineFn& fn) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        fn(line);
        start = end + 1;
    }
}

std::optional<std::string> readBytes(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<std::string> toUtf8(std::string bytes, const std::string& encoding, std::string* error) {
    if (encoding == "utf-8") return bytes;
    // Latin-1 bytes equal their code points, so those from 0x80 up become two UTF-8 bytes: 0xE9
    // turns into 0xC3 0xA9. The extra eighth reserved above the input size is only a guess at that
    // growth; the string can still grow.
    if (encoding == "latin1") {
        std::string out;
        out.reserve(bytes.size() + bytes.size() / 8);
        for (unsigned char c : bytes) {
            if (c < 0x80) {
                out.push_back(char(c));
            } else {
                out.push_back(char(0xc0 | (c >> 6)));
                out.push_back(char(0x80 | (c & 0x3f)));
            }
        }
        return out;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The buffer is sized for growth during conversion and trimmed afterwards to the length ICU
    // returns. A result that did not fit would come back as a failure status, not as cut text.
    std::string out(bytes.size() * 3 + 16, '\0');
    int32_t n = ucnv_convert("UTF-8", encoding.c_str(), out.data(), int32_t(out.size()), bytes.data(),
                             int32_t(bytes.size()), &status);
    if (U_FAILURE(status)) {
        *error = "cannot convert from " + encoding + ": " + u_errorName(status);
        return std::nullopt;
    }
    out.resize(size_t(n));
    return out;
}

std::optional<std::string> readText(const WordSourceConfig& source, size_t file, std::string* error) {
    auto bytes = readBytes(source.files.at(file), error);
    if (!bytes) return std::nullopt;
    return toUtf8(std::move(*bytes), source.encoding, error);
}

// Lines longer than this many bytes cannot hold a word short enough to matter.
size_t byteLimit(size_t maxLength) {
    // UTF-8 needs at most four bytes per code point, so a limit of 8 letters allows 32 bytes.
    return maxLength * 4;
}

// Code points counted on the bytes, so the many long words are dropped before decoding.
size_t codePointCount(std::string_view utf8) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted: "né" is three bytes but two
    // code points.
    for (unsigned char c : utf8) n += (c & 0xc0) != 0x80;
    return n;
}

void addWord(std::vector<SourceEntry>& out, std::string_view word, size_t maxLength) {
    // The checks run from cheap to costly: byte length first, then the count over the bytes, and
    // decoding only for words that pass both. The decoded length is tested once more, as it is the
    // one the caller's limit is about.
    if (word.empty() || word.size() > byteLimit(maxLength) || codePointCount(word) > maxLength) return;
    auto cps = WordText::ToCodePoints(word);
    if (cps.size() > maxLength) return;
    out.push_back({std::move(cps), {}, false});
}

std::vector<SourceEntry> readLines(std::string_view text, size_t maxLength) {
    std::vector<SourceEntry> out;
    forEachLine(text, [&](std::string_view line) { addWord(out, line, maxLength); });
    return out;
}

// A hunspell word ends at its flags ("/") or its morphological fields (tab).
std::string_view hunspellWord(std::string_view line) {
    // "walk/DGS" is cut to "walk"; a line with neither mark is the word itself.
    size_t end = line.find_first_of("/\t");
    return end == std::string_view::npos ? line : line.substr(0, end);
}

std::vector<SourceEntry> readHunspellLines(std::string_view text, size_t maxLength, bool skipCount) {
    std::vector<SourceEntry> out;
    // A .dic file opens with its number of entries, which would otherwise come in as a word. The
    // output of the forms tool is read from its first line, so its caller passes false.
    bool first = skipCount;
    forEachLine(text, [&](std::string_view line) {
        if (first) {
            first = false;
            return;
        }
        addWord(out, hunspellWord(line), maxLength);
    });
    return out;
}

// Runs a program without a shell and returns what it wrote to standard output.
std::optional<std::string> runProgram(const std::vector<std::string>& argv, std::string* error) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        *error = "cannot create a pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the write end of the pipe and the read end is closed.
    // Its error output goes to /dev/null, so only a failed exit tells that something went wrong.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The pointers refer to the strings in `argv`, which must stay unchanged until the spawn is
    // done; the list has to end with a null pointer.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program. It returns the
    // error number itself, which is why the message below uses rc and not errno.
    int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end before reading: while it stays open, read never
    // reports the end of the data and the loop would hang.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        *error = "cannot run " + argv[0] + ": " + std::strerror(rc);
        return std::nullopt;
    }
    std::string out;
    std::array<char, 1 << 16> buffer;
    ssize_t n;
    // The pipe is drained before waitpid, because a child blocked on a full pipe would never exit.
    // A read interrupted by a signal is tried again.
    while ((n = read(pipeFds[0], buffer.data(), buffer.size())) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        out.append(buffer.data(), size_t(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal and a non-zero exit code both count as failure, and any output already
    // collected is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *error = argv[0] + " failed";
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> readGzip(const std::string& path, std::string* error) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::string out;
    std::array<char, 1 << 16> buffer;
    int n;
    while ((n = gzread(file, buffer.data(), unsigned(buffer.size()))) > 0)
        out.append(buffer.data(), size_t(n));
    // gzread ends with 0 at the end of the data and with a negative value on an error; in the
    // second case the part already unpacked is not returned.
    bool ok = n == 0;
    gzclose(file);
    if (!ok) {
        *error = "cannot decompress " + path;
        return std::nullopt;
    }
    return out;
}

// dictd numbers: Base64 digits, most significant first.
std::optional<size_t> dictNumber(std::string_view s) {
    static constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Each digit shifts the value by 64: "Cb" is 2 * 64 + 27 = 155. An empty string gives 0, and a
    // character outside the alphabet gives no number.
    size_t value = 0;
    for (char c : s) {
        size_t d = digits.find(c);
        if (d == std::string_view::npos) return std::nullopt;
        value = value * 64 + d;
    }
    return value;
}

// Entries that are not words of the language's own: names, abbreviations, word parts.
bool skippedPartOfSpeech(std::string_view pos) {
    // The whole mark must match, so a longer mark that merely contains one of these is kept.
    for (std::string_view p : {"pn", "abbreviation", "prefix", "suffix"})
        if (pos == p) return true;
    return false;
}

// FreeDict: the index gives each entry's place; the entry's first line is
// "headword /pronunciation/ <part of speech>", with the headword's own capitals.
std::optional<std::vector<SourceEntry>> readFreedict(const WordSourceConfig& source, size_t maxLength,
                                                     std::string* error) {
    // The first file is the index and the second the compressed dictionary. Offsets in the index
    // count bytes of the unpacked text, so the body is unpacked whole before the entries are
    // visited.
    auto index = readBytes(source.files.at(0), error);
    if (!index) return std::nullopt;
    auto body = readGzip(source.files.at(1), error);
    if (!body) return std::nullopt;
    std::vector<SourceEntry> out;
    forEachLine(*index, [&](std::string_view line) {
        size_t t1 = line.find('\t');
        // An index line is "headword, tab, offset, tab, length"; lines with fewer than two tabs
        // are skipped. The headword here is ignored in favour of the one in the body.
        size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) return;
        auto offset = dictNumber(line.substr(t1 + 1, t2 - t1 - 1));
        auto length = dictNumber(line.substr(t2 + 1));
        // substr throws for a start past the end, so the offset is checked first; a length that
        // runs too far is simply cut at the end of the body.
        if (!offset || !length || *offset >= body->size()) return;
        std::string_view entry = std::string_view(*body).substr(*offset, *length);
        std::string_view head = entry.substr(0, entry.find('\n'));
        // The part of speech is the last "<...>" of the first line, hence the search from the
        // back. An entry without one is skipped.
        size_t open = head.rfind('<');
        size_t close = head.rfind('>');
        if (open == std::string_view::npos || close < open) return;
        if (skippedPartOfSpeech(head.substr(open + 1, close - open - 1))) return;
        // "house /haʊs/ <n>" ends at " /" and gives "house"; with no pronunciation the headword
        // ends before " <".
        size_t end = head.find(" /");
        if (end == std::string_view::npos) end = head.find(" <");
        addWord(out, head.substr(0, end), maxLength);
    });
    return out;
}

bool isNameNote(std::string_view note) {
    // These marks mean surname, personal name and place name; finding one anywhere in the note is
    // enough.
    for (std::string_view mark : {"姓", "人名", "地名"})
        if (note.find(mark) != std::string_view::npos) return true;
    return false;
}

// SKK: "reading /form;note/form/" lines; only the entries without okurigana (after the
// "okuri-nasi" marker) are whole words.
std::vector<SourceEntry> readSkk(std::string_view text, size_t maxLength) {
    std::vector<SourceEntry> out;
    // Stays false until the marker line is met, so entries before it are ignored and a file
    // without the marker yields nothing.
    bool wholeWords = false;
    forEachLine(text, [&](std::string_view line) {
        if (line.starts_with(";;")) {
            if (line.find("okuri-nasi") != std::string_view::npos) wholeWords = true;
            return;
        }
        size_t space = line.find(" /");
        if (!wholeWords || space == std::string_view::npos || space > byteLimit(maxLength)) return;
        auto reading = WordText::ToCodePoints(line.substr(0, space));
        if (reading.size() > maxLength) return;
        // The entry starts out as a name, and one form without a name note clears the flag. A
        // reading is thus a name only when every form kept for it is marked as one.
        SourceEntry entry{std::move(reading), {}, true};
        // Skips the " /" and leaves the forms: "あい /愛;love/藍/" gives the senses 愛 and 藍, with
        // "love" used only as a note.
        std::string_view rest = line.substr(space + 2);
        while (!rest.empty()) {
            size_t slash = rest.find('/');
            std::string_view form = rest.substr(0, slash);
            size_t semi = form.find(';');
            std::string_view note =
                semi == std::string_view::npos ? std::string_view() : form.substr(semi + 1);
            // Empty pieces, such as the one after a closing slash, and bracketed pieces are
            // neither senses nor evidence against a name.
            if (!form.empty() && !form.starts_with('[')) {
                entry.senses.emplace_back(form.substr(0, semi));
                if (!isNameNote(note)) entry.isName = false;
            }
            if (slash == std::string_view::npos) break;
            rest = rest.substr(slash + 1);
        }
        // A reading left with no written form is dropped.
        if (!entry.senses.empty()) out.push_back(std::move(entry));
    });
    return out;
}
// npm data: a JSON array of words, or of {"word", "count"} records (kept most frequent first).
std::optional<std::vector<SourceEntry>> readJsonWords(std::string_view text, bool counted, size_t maxLength,
                                                      std::string* error) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check reports together with valid JSON that is not an array.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        *error = "not a JSON array of words";
        return std::nullopt;
    }
    std::vector<std::pair<long long, std::string>> words;
    for (const auto& item : j) {
        // Counts are negated so that an ascending sort puts the most frequent first: 500 and 20
        // become -500 and -20. A record without a count gets 0 and follows those with positive
        // counts; items of another shape are skipped.
        if (counted && item.is_object() && item.contains("word") && item["word"].is_string())
            words.emplace_back(-item.value("count", 0ll), item["word"].get<std::string>());
        else if (!counted && item.is_string())
            words.emplace_back(0, item.get<std::string>());
    }
    // Stability keeps the file's order among equal counts. In the plain format every key is 0, so
    // the sort changes nothing.
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SourceEntry> out;
    for (const auto& w : words) addWord(out, w.second, maxLength);
    return out;
}
}  // namespace

std::optional<std::vector<SourceEntry>> WordSource::Read(const WordSourceConfig& source, size_t maxLength,
                                                         std::string* error) {
    if (source.files.empty()) {
        *error = "word source without files";
        return std::nullopt;
    }
    if (source.format == "freedict") {
        if (source.files.size() < 2) {
            *error = "a FreeDict source needs its index and its dictionary";
            return std::nullopt;
        }
        return readFreedict(source, maxLength, error);
    }
    if (source.format == "hunspell-forms") {
        if (source.files.size() < 2 || source.tool.empty()) {
            *error = "a hunspell-forms source needs its .dic, its .aff and unmunch";
            return std::nullopt;
        }
        auto text = runProgram({source.tool, source.files[0], source.files[1]}, error);
        if (!text) return std::nullopt;
        return readHunspellLines(*text, maxLength, false);
    }
    // The one-file formats read each of their files in turn.
    std::vector<SourceEntry> out;
    // Entries keep the order of the files and, within a file, the order its reader gives, so a
    // counted source with several files is sorted per file and not as a whole.
    for (size_t file = 0; file < source.files.size(); ++file) {
        std::optional<std::vector<SourceEntry>> entries;
        if (source.format == "lines" || source.format == "hunspell-stems" || source.format == "skk" ||
            source.format == "string-array" || source.format == "counted-words") {
            auto text = readText(source, file, error);
            if (!text) return std::nullopt;
            if (source.format == "lines")
                entries = readLines(*text, maxLength);
            else if (source.format == "hunspell-stems")
                entries = readHunspellLines(*text, maxLength, true);
            else if (source.format == "skk")
                entries = readSkk(*text, maxLength);
            else
                entries = readJsonWords(*text, source.format == "counted-words", maxLength, error);
        } else {
            *error = "unknown word-source format '" + source.format + "'";
        }
        // One failing file fails the whole source. An unknown format also ends here, since it sets
        // the message but leaves `entries` unset.
        if (!entries) return std::nullopt;
        out.insert(out.end(), std::make_move_iterator(entries->begin()),
                   std::make_move_iterator(entries->end()));
    }
    return out;
}

}  // namespace content
